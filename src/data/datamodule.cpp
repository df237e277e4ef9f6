#include "data/datamodule.h"

#include "data/schemaupgrade.h"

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
    // Before anything else reads the file: bring it to the schema this program expects.
    try {
        data::upgradeSchema(mainADOC);
    } catch (...) {
        mainADOC.close();
        throw;
    }
}

void TzorvexDMForm::closeDatabase()
{
    mainADOC.close();
}
