#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QDateTime;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStatusBar;
class QTabWidget;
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
    // Status-bar panels after the fixed line: 0 the operator, 1 the company.
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;

    // ---- The board ----
    static constexpr int kMaxBoardViews = 91;
    int BoardMode = 1;              // 1 hand tags, 2 rooms
    QList<QListWidget*> BoardViews; // one list view per tab, in tab order, at most 91
    int BoardViewCount = 0;
    QListWidgetItem* SelectedBoardItem = nullptr;

    // After a window changed the state of a [手牌房间] row: the item's picture follows.
    // picture: 0 可供, 1 占用, 2 预订, 3 停用; any other value leaves the item without a picture.
    void SetBoardItemState(const QString& number, int picture);
    // The same by the state word ("可供", "占用", "预订", "停用"; another word: no picture).
    void SetBoardItemState(const QString& number, const QString& state);
    // Every tab of the current mode from [房间类型] and [手牌房间], and the counters.
    void RebuildBoard();
    // Reloads the items of the tab captioned caption when the board shows that kind.
    void RefreshBoardTab(const QString& caption, const QString& name, const QString& nature);
    // The same, the caption made from the type as the board captions its tabs.
    void RefreshBoardTab(const QString& name, const QString& nature);
    // A tab for a newly added type when its kind matches BoardMode.
    void AddBoardTab(const QString& name, const QString& nature);
    // The one way other windows bring the board up to date after changing types, hand tags or
    // rooms: every tab again with the counters, or the tab of one type reloaded (or added for a
    // new type) when the board shows its kind, the counters left to the next minute tick. A
    // database error is shown, not thrown.
    enum class BoardRefresh
    {
        Rebuild,
        TypeTab,
        NewTypeTab
    };
    void refreshBoard(BoardRefresh what, const QString& name = {}, const QString& nature = {});
    // The end of every minute tick: clears the selection, reloads every tab without a state
    // filter and recounts the counters.
    void ReloadBoardItems();

    // The type shown on tab i (kept beside its view; captions are not parsed back).
    QString boardTabName(int i) const;
    QString boardTabNature(int i) const;
    // Tab caption of a type in the current mode: "名称(性质)" for hand tags, the name for rooms.
    QString boardTabCaption(const QString& name, const QString& nature) const;
    // Moves the counter of a state word ("占用", "可供", "预订", "停用") by delta, as read from
    // its label; a label that holds no integer is left to the next recount.
    void MoveBoardCounter(const QString& state, int delta);

    // ---- Opening bills ----
    // Fills the registration window, with the tag (number, type name and nature) already chosen
    // when tag is not empty, and shows it.
    void PrepareRegistrationWindow(const QString& tag = {}, const QString& typeName = {},
                                   const QString& typeNature = {});
    void PrepareRoomOpeningWindow(const QString& room, const QString& typeName, const QString& typeNature,
                                  const QString& state, const QString& guestTags, int guestCount);
    // Fills the add-consumption window for an occupied hand tag and shows it modally.
    void PrepareAddConsumptionWindow(const QString& tag);
    // Shows the waiting reservations of a reserved tag or room to take up; false when they could
    // not be read, and the caller stops.
    bool OfferBookingsOfItem(const QString& number);

    // Picture index of a state word: 0 可供, 1 占用, 2 预订, 3 停用, -1 none.
    static int statePicture(const QString& state);
    // Picture index an item shows (-1 none).
    static int boardItemPicture(const QListWidgetItem* item);
    // Empties Label11..Label15 and Panel12 and opens the consumption grid empty.
    void clearInformationPanel();
    // Fills the information panel for the item numbered no, as a click in the current mode does.
    void showBoardItemInformation(const QString& no);
    // "60分钟30元", the billing method itself, or "不计费".
    static QString billingText(const QString& name, const QString& nature);
    // "2小时5分": whole minutes between from and to.
    static QString elapsedText(const QDateTime& from, const QDateTime& to);

    // ---- Controls ----
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;  // 顾客开单
    QToolButton* ToolButton4 = nullptr;  // 增加消费
    QToolButton* ToolButton3 = nullptr;  // 宾客结帐
    QToolButton* ToolButton9 = nullptr;  // 商品管理
    QToolButton* ToolButton7 = nullptr;  // 系统设置
    QToolButton* ToolButton6 = nullptr;  // 营业查询
    QToolButton* ToolButton10 = nullptr; // 财务管理
    QLabel* ClockLabel = nullptr;
    QLabel* Label1 = nullptr; // information header
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr; // counter header
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr; // total
    QLabel* Label23 = nullptr; // 占用
    QLabel* Label24 = nullptr; // 可供
    QLabel* Label25 = nullptr; // 预订
    QLabel* Label26 = nullptr; // 停用
    QLabel* Label30 = nullptr;
    QLineEdit* Edit1 = nullptr; // quick find
    QLabel* Image1 = nullptr;   // the banner; a press switches the mode
    QLabel* Image2 = nullptr;   // hand-tag banner, hidden
    QLabel* Image3 = nullptr;   // room banner, hidden
    QTabWidget* PageControl1 = nullptr;
    QLabel* Panel12 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // 显示全部
    QToolButton* SpeedButton2 = nullptr; // 过滤状态
    QTableView* DBGrid1 = nullptr;
    QLabel* Animate1 = nullptr; // the animated picture at the foot of the left panel
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr; // on the views while they show hand tags
    QMenu* PopupMenu2 = nullptr; // on the views while they show rooms
    QMenu* PopupMenu3 = nullptr; // state filters
    QAction* N48 = nullptr;
    QAction* N49 = nullptr;
    QAction* N50 = nullptr;
    QAction* N51 = nullptr;
    QAction* N53 = nullptr;

    // ---- Minute timer and reminders ----
    QTimer* Timer1 = nullptr; // 60,000 ms, enabled from creation
    void Timer1Timer();
    // What the log-in does after showing the window (the birthday list).
    void afterLogin();
    // The rest of the creation work: reminder list, shift rotation, first repricing.
    void startUpWork();

    // ---- Menus (items named as the handlers they call) ----
    QMenu* N1 = nullptr;    // 系统 (top-level items)
    QMenu* N4 = nullptr;    // 来宾登记
    QAction* N16 = nullptr; // 顾客开单
    QAction* N25 = nullptr; // PopupMenu1: 顾客开单
    QAction* N26 = nullptr; // PopupMenu1: 增加消费
    QAction* N35 = nullptr; // PopupMenu2: 开房间
    QAction* N27 = nullptr; // PopupMenu1: 宾客结帐
    QAction* N34 = nullptr; // PopupMenu1: 分拆结帐
    QAction* N5 = nullptr;  // 设置输入法
    QAction* N6 = nullptr;  // 操作手册
    QAction* N7 = nullptr;  // 退出系统
    QAction* N8 = nullptr;  // 版权信息
    QAction* N10 = nullptr; // 系统介绍
    QAction* N11 = nullptr; // 操作权限
    QAction* N43 = nullptr; // 您的公司名称、地址、电话设置
    QAction* N44 = nullptr; // 更改当前用户操作密码

    // 收银结算: the checkout tag chooser and the charged bills.
    QAction* N21 = nullptr; // 宾客结帐
    QAction* N23 = nullptr; // 已挂帐单结帐

    // ---- Front desk: tag status, swaps, registration changes, reservations, technicians, merge ----
    QMenu* GuestMenu = nullptr;          // 来宾登记
    QMenu* CashierMenu = nullptr;        // 收银结算
    QAction* N17 = nullptr;              // 更换房间
    QAction* N18 = nullptr;              // 修改登记
    QAction* N19 = nullptr;              // 手牌状态
    QAction* N20 = nullptr;              // 预订管理
    QAction* N22 = nullptr;              // 合并帐单
    QAction* N28 = nullptr;              // hand tags: 宾客预订
    QAction* N30 = nullptr;              // hand tags: 修改登记
    QAction* N31 = nullptr;              // hand tags: 更换手牌
    QAction* N32 = nullptr;              // hand tags: 手牌状态
    QAction* N29 = nullptr;              // hand tags: 消费明细
    QAction* N33 = nullptr;              // hand tags: 合并帐单
    QAction* N36 = nullptr;              // rooms: 退房间
    QAction* N37 = nullptr;              // rooms: 换房间
    QAction* N38 = nullptr;              // rooms: 房内宾客
    QAction* N39 = nullptr;              // rooms: 改变房态
    QAction* N40 = nullptr;              // rooms: 换服务生
    QAction* N41 = nullptr;              // rooms: 预订房间
    QToolButton* ToolButton2 = nullptr;  // 预订管理
    QToolButton* ToolButton12 = nullptr; // 技师管理
    QToolButton* ToolButton5 = nullptr;  // 会员管理
    QAction* N24 = nullptr;              // 代金券管理
    // The status window of an item, behind the gate 手牌状态 (the board's double-click on an item
    // out of service comes here).
    void OpenStatusWindow(const QString& number);

    // ---- Administration: shift handover, backup and restore, compaction and cleanup ----
    QToolButton* ToolButton11 = nullptr; // 换班登录
    QAction* N12 = nullptr;              // 数据备份
    QAction* N13 = nullptr;              // 数据恢复
    QAction* N14 = nullptr;              // 数据压缩
    QAction* N15 = nullptr;              // 数据清理
    // After the connection was opened on a restored (rebuildBoard) or compacted file: the
    // information panel cleared, the board rebuilt from the new file, the reminder list emptied.
    void FollowReplacedDatabase(bool rebuildBoard);
    // After the cleanup: every item free, the counters reset, the panel and reminders emptied.
    void FollowCleanup();
    // Gives every item of every tab the same picture.
    void SetEveryBoardItemPicture(int picture);

public slots:
    // Banner press at X: the left half shows hand tags, the right half rooms.
    void Image1MouseDown(int X);
    void NewListViewClick(QListWidget* view);
    void NewListViewDblClick(QListWidget* view);
    void Edit1KeyPress(int key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N48Click();
    void N49Click();
    void N50Click();
    void N51Click();
    void N53Click();
    void ToolButton1Click();
    void N16Click();
    void N25Click();
    void ToolButton4Click();
    void N26Click();
    void N35Click();
    void ToolButton9Click();
    void N27Click();
    void N34Click();
    void ToolButton3Click();
    void N21Click();
    void N23Click();
    void ToolButton6Click();
    void ToolButton10Click();
    void ToolButton7Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N10Click();
    void N11Click();
    void N43Click();
    void N44Click();
    void N17Click();
    void N18Click();
    void N19Click();
    void N20Click();
    void N22Click();
    void N28Click();
    void N29Click();
    void N30Click();
    void N31Click();
    void N32Click();
    void N33Click();
    void N36Click();
    void N37Click();
    void N38Click();
    void N39Click();
    void N40Click();
    void N41Click();
    void ToolButton2Click();
    void ToolButton12Click();
    void ToolButton11Click();
    void N12Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void ToolButton5Click();
    void N24Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoardCounts
    {
        int total = 0;
        int byPicture[4] = {0, 0, 0, 0};
    };
    struct BoardTabType
    {
        QString name;
        QString nature;
    };
    void createMenus();
    // A button of ToolBar1, put at its place among those the bar already holds, whichever
    // subsystem adds it first.
    QToolButton* addToolButton(const char* name, const QString& caption, const QIcon& icon,
                               void (TmainForm::*handler)());
    void createBoardControls();
    void createReceptionEntries();
    // The tool button and pop-up item 增加消费.
    void createConsumptionEntries();
    // The menu items, pop-up items and tool buttons of the front-desk launchers.
    void createDeskLaunchers();
    void fillStatusWindow(const QString& number);
    void createGoodsEntry();
    void createCheckoutEntries();
    void createChooserEntries();
    void createAdminEntries();
    void createMemberEntries();
    void applyModeCaptions();
    QString modeResetCaption() const;
    bool natureMatchesMode(const QString& nature) const;
    QListWidget* appendBoardTab(const QString& caption, const QString& name, const QString& nature);
    // Loads the [手牌房间] rows of a type into view, only those of state when it is not empty.
    void loadBoardItems(QListWidget* view, const QString& name, const QString& nature, const QString& state,
                        BoardCounts* counts);
    void writeCounters(const BoardCounts& counts);
    void showBoardFiltered(const QString& state);
    void openConsumptionGrid(const QString& bill, const QString& tag);
    void showHandTagInformation(const QString& no, bool fromFind);
    void showRoomInformation(const QString& no);
    QList<BoardTabType> m_tabTypes;
    // Asks before leaving; on OK backs up and closes the log-in window, which ends the program.
    bool confirmExit();
    QLabel* m_fixedPanel = nullptr;
    QLabel* m_panels[2] = {nullptr, nullptr};
    bool m_leaving = false;
};
