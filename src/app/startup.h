#pragma once

#include <QString>

class TsplashForm;

namespace app {

// Start-up up to the message loop: splash, data module and connection, every window, input
// method. Returns false (after showing the database error) when the database cannot be opened;
// then no window of the system exists.
bool startUp(const QString& databaseFile, const QString& settingsFile, bool showSplash = true);
// Shows the log-in window and runs the message loop until it closes.
int runMessageLoop();
// The message loop until the log-in window closes, then the windows and the data module go.
int runUntilClosed();
void shutDown();

} // namespace app
