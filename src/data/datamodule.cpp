#include "data/datamodule.h"

TzorvexDMForm* zorvexDMForm = nullptr;

TzorvexDMForm::TzorvexDMForm(QObject* parent) : QObject(parent)
{
}

TzorvexDMForm::~TzorvexDMForm()
{
    if (zorvexDMForm == this)
        zorvexDMForm = nullptr;
}

void TzorvexDMForm::openDatabase(const QString& databasePath, const QByteArray& password)
{
    closeDatabase();
    mainADOC.open(databasePath, password);
}

void TzorvexDMForm::closeDatabase()
{
    mainADOC.close();
}
