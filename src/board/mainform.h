#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;

// 前台主窗口: the front-desk main window with the board of hand tags and rooms.
class TmainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    static QString titleFor(const QString& companyName);
    // Status-bar panels: 0 the operator, 1 the company.
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;

    // ---- The board ----
    int BoardMode = 1; // 1 hand tags, 2 rooms
    QList<QListWidget*> BoardViews; // one list view per tab, at most 91
    int BoardViewCount = 0;
    QListWidgetItem* SelectedBoardItem = nullptr;

    // After a window changed the state of a [手牌房间] row: the item's picture follows.
    void SetBoardItemState(const QString& number, const QString& state);
    // Every tab of the current mode from [房间类型] and [手牌房间], and the counters.
    void RebuildBoard();
    // Reloads the items of the tab of one type when the board shows that kind.
    void RefreshBoardTab(const QString& caption, const QString& name, const QString& nature);
    // A tab for a newly added type when its kind matches BoardMode.
    void AddBoardTab(const QString& name, const QString& nature);
    // The end of every minute tick: clears the selection, reloads every tab without a state
    // filter and recounts the counters.
    void ReloadBoardItems();

    // ---- Minute timer and reminders ----
    QTimer* Timer1 = nullptr; // 60,000 ms, enabled from creation
    void Timer1Timer();
    // What the log-in does after showing the window (the birthday list).
    void afterLogin();

    // ---- Menus (items named as the handlers they call) ----
    QMenu* N1 = nullptr;    // 系统 (top-level items)
    QAction* N5 = nullptr;  // 设置输入法
    QAction* N6 = nullptr;  // 操作手册
    QAction* N7 = nullptr;  // 退出系统
    QAction* N8 = nullptr;  // 版权信息
    QAction* N10 = nullptr; // 系统介绍
    QAction* N11 = nullptr; // 操作权限
    QAction* N43 = nullptr; // 您的公司名称、地址、电话设置
    QAction* N44 = nullptr; // 更改当前用户操作密码

public slots:
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N10Click();
    void N11Click();
    void N43Click();
    void N44Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    // Asks before leaving; on OK backs up and closes the log-in window, which ends the program.
    bool confirmExit();
    QLabel* m_panels[2] = {nullptr, nullptr};
    bool m_leaving = false;
};
