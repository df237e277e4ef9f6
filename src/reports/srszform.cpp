/*
 * Sets up the shared record dialog for income through constructor arguments alone.
 */
#include "reports/srszform.h"

TsrszForm::TsrszForm(QWidget* parent) : reports::RecordDialog(true, QStringLiteral("srszForm"), parent)
{
}
