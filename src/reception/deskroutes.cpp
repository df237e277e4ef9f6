/*
 * Keeps one shared set of window routes, created unset on first use.
 */
#include "reception/deskroutes.h"

namespace reception {

DeskRoutes& deskRoutes()
{
    static DeskRoutes routes;
    return routes;
}

} // namespace reception
