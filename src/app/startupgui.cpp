/*
 * Brings the program up and takes it down in a fixed order. The settings file must yield a
 * password before the data module is created, and the database must be open before the windows
 * are. On either failure the splash is deleted before the message appears; on success it passes to
 * the log-in window. runUntilClosed joins the message loop and the teardown.
 */
#include "app/startup.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "app/splashform.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QApplication>

namespace app {

bool startUp(const QString& databaseFile, const QString& settingsFile, bool showSplash)
{
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("澜岳休闲洗浴管理系统"));

    TsplashForm* splash = nullptr;
    if (showSplash) {
        splash = new TsplashForm();
        splash->show();
        // No event loop is running yet: repaint draws at once, and processEvents lets the window
        // system show the splash before the long work starts.
        splash->repaint();
        QApplication::processEvents();
    }

    // Without a password the file cannot be opened; say what is wrong with the settings instead
    // of the database layer's "wrong key".
    const DatabaseKey key = readDatabaseKey(settingsFile);
    if (!key.problem.isEmpty()) {
        delete splash;
        ui::message(key.problem, ui::kHintCaption, QMessageBox::Critical);
        return false;
    }
    protectSettingsFile(settingsFile);

    auto* dm = new TzorvexDMForm(qApp);
    zorvexDMForm = dm;
    try {
        dm->openDatabase(databaseFile, key.password);
    } catch (const data::Error& failure) {
        delete splash;
        ui::showError(failure);
        delete dm;
        return false;
    }

    forms().createAll();
    forms().LoginForm->splash = splash;
    ApplyInputMethod(inputMethodName(settingsFile));
    return true;
}

int runMessageLoop()
{
    TLoginForm* login = forms().LoginForm;
    // Queued, so quit runs from the event loop after the code that emitted closed has returned.
    QObject::connect(login, &TLoginForm::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    login->show();
    return QApplication::exec();
}

int runUntilClosed()
{
    const int code = runMessageLoop();
    shutDown();
    return code;
}

void shutDown()
{
    // The windows use the data module through the global pointer, so they go first.
    forms().destroyAll();
    delete zorvexDMForm;
    zorvexDMForm = nullptr;
}

} // namespace app
