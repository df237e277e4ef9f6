// The minute timer of the main window and what the log-in does after showing it.
#include "board/mainform.h"

void TmainForm::Timer1Timer()
{
}

void TmainForm::afterLogin()
{
}
