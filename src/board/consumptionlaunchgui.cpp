#include "board/mainform.h"

// Filled by the add-consumption window's opener.
void TmainForm::PrepareAddConsumptionWindow(const QString& tag)
{
    Q_UNUSED(tag);
}
