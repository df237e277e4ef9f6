#pragma once

#include <QDialog>

class QTableView;

// 提醒窗口: the stay-on-top list of the reminders that fell due, at the bottom right of the main window.
class TtxckForm : public QDialog
{
    Q_OBJECT
public:
    explicit TtxckForm(QWidget* parent = nullptr);

    QTableView* DBGrid1 = nullptr;
};

// Lays out the reminder grid over the list as written and slides the reminder window up to the
// bottom right of the main window, not modal.
void ShowReminderWindow();
