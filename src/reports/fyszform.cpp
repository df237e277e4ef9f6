/*
 * Passes false to the shared record dialog, making it the expense entry.
 */
#include "reports/fyszform.h"

TfyszForm::TfyszForm(QWidget* parent) : reports::RecordDialog(false, QStringLiteral("fyszForm"), parent)
{
}
