/*
 * Builds the front-desk main window of a bathhouse system and handles leaving it. The constructor
 * lays out menus, tool bar, information panel, board tabs and consumption grid, then loads the
 * board and starts the minute timer, so anything that touches a control has to come after the
 * create step that makes it. BoardMode (1 for hand tags, otherwise rooms) is the shared state from
 * which the banner and captions are derived. Board loading runs inside ui::guarded, both at
 * start-up and when other windows call refreshBoard. Leaving goes through confirmExit, whether it
 * begins at the menu or the window frame, and m_leaving keeps the question from being asked twice.
 */
#include "board/mainform.h"

#include "app/backup.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "app/srfform.h"
#include "board/boardpictures.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reports/reportspictures.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <iterator>
#include <memory>

namespace {

// The banner reports where it was pressed; the mode follows the half.
class BannerLabel : public QLabel
{
public:
    // The form is kept in its own pointer because the layout that later takes the label reparents
    // it, after which parent() is no longer the main window.
    explicit BannerLabel(TmainForm* form) : QLabel(form), m_form(form) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        // The position is relative to the label, whose size is fixed to the banner's, so x alone
        // is enough to tell the halves apart.
        m_form->Image1MouseDown(qRound(event->position().x()));
    }

private:
    TmainForm* m_form;
};

} // namespace

// The order matters: createBoardControls makes the tool bar, the pop-up menus and the labels, so
// it runs before the entry functions that add to them and before applyModeCaptions, which
// dereferences the labels and banner pictures.
TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(titleFor(QString()));
    createMenus();
    createBoardControls();
    createReceptionEntries();
    createConsumptionEntries();
    createDeskLaunchers();
    createGoodsEntry();
    createCheckoutEntries();
    createChooserEntries();
    createAdminEntries();
    createMemberEntries();

    // Three panels: a fixed line, the operator, the company (400, 160 and 300 pixels).
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_fixedPanel = new QLabel(QStringLiteral(" 澜岳休闲洗浴管理系统  祝您生意兴隆！"), this);
    m_fixedPanel->setObjectName(QStringLiteral("StatusPanel0"));
    // The fixed widths keep the first two texts in place; the company panel has stretch 1 and
    // takes whatever width is left.
    m_fixedPanel->setFixedWidth(400);
    StatusBar1->addWidget(m_fixedPanel);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        // The object names run one ahead of the index, since StatusPanel0 is the fixed line:
        // m_panels[0], the operator, is named StatusPanel1, and m_panels[1], the company,
        // StatusPanel2.
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        StatusBar1->addWidget(m_panels[i], i == 0 ? 0 : 1);
    }
    m_panels[0]->setFixedWidth(160);
    m_panels[1]->setMinimumWidth(300);

    SelectedBoardItem = nullptr;
    BoardMode = 1;
    Edit1->clear();
    applyModeCaptions();
    // The panel is emptied and the board loaded under the guard because both work on the database;
    // an error there is reported and the rest of the window is still set up.
    ui::guarded([this] {
        clearInformationPanel();
        RebuildBoard();
    });

    // Created only after the first board load, so a minute tick cannot arrive while there is no
    // board to reload.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &TmainForm::Timer1Timer);
    Timer1->start();
    // Runs last, when the controls, the board and Timer1 exist.
    startUpWork();
}

// The name and nature are ignored for Rebuild. TypeTab is handled by the final else, so a value
// added to BoardRefresh would also reload a type's tab unless it gets a branch of its own.
void TmainForm::refreshBoard(BoardRefresh what, const QString& name, const QString& nature)
{
    ui::guarded([&] {
        if (what == BoardRefresh::Rebuild)
            RebuildBoard();
        else if (what == BoardRefresh::NewTypeTab)
            AddBoardTab(name, nature);
        else
            RefreshBoardTab(name, nature);
    });
}

namespace {

// The buttons of the tool bar from left to right.
const char* const kToolBarOrder[] = {"ToolButton1",  "ToolButton4", "ToolButton3", "ToolButton2",
                                     "ToolButton5",  "ToolButton6", "ToolButton9", "ToolButton12",
                                     "ToolButton10", "ToolButton7", "ToolButton11"};

// The place is the index in kToolBarOrder: ToolButton1 gives 0, ToolButton6 gives 5, ToolButton11
// gives 10. A new button needs an entry there to get a position of its own.
int toolBarPlace(const QString& name)
{
    for (int i = 0; i < int(std::size(kToolBarOrder)); ++i)
        if (name == QLatin1String(kToolBarOrder[i]))
            return i;
    // An unlisted name gets 11, one past the last place, and so stands to the right of the listed
    // buttons.
    return int(std::size(kToolBarOrder));
}

} // namespace

// Keeps the bar sorted by toolBarPlace at each insertion, so the create functions may add their
// buttons in any order. With ToolButton6, ToolButton10 and ToolButton7 present (places 5, 8, 9),
// adding ToolButton9 (place 6) stops at ToolButton10 and goes in before it.
QToolButton* TmainForm::addToolButton(const char* name, const QString& caption, const QIcon& icon,
                                      void (TmainForm::*handler)())
{
    auto* button = new QToolButton(ToolBar1);
    // The object name is the sort key as well as a label: it must be set before the place is
    // looked up, and later insertions read it back from the bar.
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    // Set on the button itself because a tool bar does not pass its own button style on to widgets
    // added with addWidget or insertWidget.
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // Before the first button that stands further right.
    const int place = toolBarPlace(button->objectName());
    QAction* before = nullptr;
    // The first match is the right spot because the bar is already in order. The comparison is
    // strict, so a button of equal place, such as a second unlisted one, goes after those already
    // there.
    for (QAction* action : ToolBar1->actions()) {
        const QWidget* widget = ToolBar1->widgetForAction(action);
        if (widget && toolBarPlace(widget->objectName()) > place) {
            before = action;
            break;
        }
    }
    if (before)
        ToolBar1->insertWidget(before, button);
    else
        ToolBar1->addWidget(button);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

void TmainForm::createBoardControls()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolButton6 = addToolButton("ToolButton6", QStringLiteral("营业查询"), QIcon(reports::queryPicture()),
                                &TmainForm::ToolButton6Click);
    ToolButton10 = addToolButton("ToolButton10", QStringLiteral("财务管理"), QIcon(reports::financePicture()),
                                 &TmainForm::ToolButton10Click);
    ToolButton7 = addToolButton("ToolButton7", QStringLiteral("系统设置"), QIcon(board::settingsPicture()),
                                &TmainForm::ToolButton7Click);

    // The main window is only the first parent; a label put into a layout is reparented to the
    // widget that owns the layout.
    auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);

    // Left panel: clock, information lines, counters, quick find.
    auto* left = new QFrame(central);
    left->setObjectName(QStringLiteral("LeftPanel"));
    left->setFixedWidth(180);
    left->setFrameShape(QFrame::StyledPanel);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(6, 6, 6, 6);
    ClockLabel = label("ClockLabel");
    ClockLabel->setAlignment(Qt::AlignCenter);
    QFont clockFont = ClockLabel->font();
    clockFont.setPointSize(clockFont.pointSize() + 2);
    clockFont.setBold(true);
    ClockLabel->setFont(clockFont);
    leftLayout->addWidget(ClockLabel);
    auto tick = [this] { ClockLabel->setText(core::now().toString(QStringLiteral("yyyy-MM-dd\nHH:mm:ss"))); };
    // Called once by hand, otherwise the clock would stay blank until the first timeout a second
    // later.
    tick();
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("ClockTimer"));
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);

    auto header = [&](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 70, 160);"));
        leftLayout->addSpacing(6);
        leftLayout->addWidget(l);
    };
    // Puts caption and value pairs into a two-column grid. Column 1 takes the spare width of the
    // 180-pixel panel, and long values wrap instead of being cut off.
    auto lines = [&](const QList<QPair<QLabel*, QLabel*>>& rows) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(2);
        grid->setColumnStretch(1, 1);
        for (int r = 0; r < rows.size(); ++r) {
            grid->addWidget(rows[r].first, r, 0, Qt::AlignLeft | Qt::AlignTop);
            // No alignment for the value: a wrapping label must get the column's whole width.
            grid->addWidget(rows[r].second, r, 1);
            rows[r].second->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            rows[r].second->setWordWrap(true);
        }
        leftLayout->addLayout(grid);
    };
    Label1 = label("Label1");
    Label1->setWordWrap(true);
    header(Label1);
    // Captions that are the same in both modes are given here; Label1, Label5, Label6, Label7 and
    // Label30 are left empty because applyModeCaptions sets them.
    Label2 = label("Label2", QStringLiteral("计费标准："));
    Label3 = label("Label3", QStringLiteral("登记时间："));
    Label4 = label("Label4", QStringLiteral("已用时间："));
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label11 = label("Label11");
    Label12 = label("Label12");
    Label13 = label("Label13");
    Label14 = label("Label14");
    Label15 = label("Label15");
    lines({{Label2, Label11}, {Label3, Label12}, {Label4, Label13}, {Label5, Label14}, {Label6, Label15}});

    Label7 = label("Label7");
    header(Label7);
    Label30 = label("Label30");
    Label17 = label("Label17", QStringLiteral("当前占用："));
    Label18 = label("Label18", QStringLiteral("当前可供："));
    Label19 = label("Label19", QStringLiteral("当前预订："));
    Label20 = label("Label20", QStringLiteral("当前停用："));
    Label22 = label("Label22", QStringLiteral("0"));
    Label23 = label("Label23", QStringLiteral("0"));
    Label24 = label("Label24", QStringLiteral("0"));
    Label25 = label("Label25", QStringLiteral("0"));
    Label26 = label("Label26", QStringLiteral("0"));
    // The rows pair each counter with its caption: total, occupied, available, reserved, out of
    // service. The captions do not follow the order of the picture indexes, where available is 0
    // and occupied 1.
    lines({{Label30, Label22}, {Label17, Label23}, {Label18, Label24}, {Label19, Label25}, {Label20, Label26}});

    Label21 = label("Label21", QStringLiteral("快速查找："));
    leftLayout->addSpacing(6);
    leftLayout->addWidget(Label21);
    Edit1 = new QLineEdit(left);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("回车键确认输入完毕"));
    Edit1->setPlaceholderText(QStringLiteral("回车键确认输入完毕"));
    // The signal carries no key, so the slot is handed Key_Return to tell it that the entry is
    // finished.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(Qt::Key_Return); });
    leftLayout->addWidget(Edit1);
    leftLayout->addStretch(1);
    Animate1 = label("Animate1");
    Animate1->setAlignment(Qt::AlignCenter);
    Animate1->setFixedHeight(board::kAnimationSize);
    leftLayout->addWidget(Animate1);
    // The counter is shared by the copies of the lambda: the direct call below shows frame 0 and
    // the timer's copy carries on with frame 1, wrapping at kAnimationFrames.
    auto frame = std::make_shared<int>(0);
    auto animate = [this, frame] { Animate1->setPixmap(board::animationFrame((*frame)++ % board::kAnimationFrames)); };
    animate();
    auto* animation = new QTimer(this);
    animation->setObjectName(QStringLiteral("AnimationTimer"));
    connect(animation, &QTimer::timeout, this, animate);
    animation->start(150);
    outer->addWidget(left);

    // Right part: banner, board, consumption panel.
    auto* right = new QWidget(central);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(2);
    // Image2 and Image3 are never placed in a layout; they just hold the two banner pictures that
    // applyModeCaptions copies to Image1. They are hidden explicitly because child widgets
    // otherwise appear together with their window.
    Image2 = label("Image2");
    Image2->setPixmap(board::bannerPicture(1));
    Image2->hide();
    Image3 = label("Image3");
    Image3->setPixmap(board::bannerPicture(2));
    Image3->hide();
    Image1 = new BannerLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(board::kBannerWidth, board::kBannerHeight);
    Image1->setCursor(Qt::PointingHandCursor);
    rightLayout->addWidget(Image1, 0, Qt::AlignRight);

    auto* splitter = new QSplitter(Qt::Vertical, right);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    PageControl1 = new QTabWidget(splitter);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setUsesScrollButtons(true);
    splitter->addWidget(PageControl1);

    auto* consumption = new QWidget(splitter);
    consumption->setObjectName(QStringLiteral("ConsumptionPanel"));
    auto* consumptionLayout = new QVBoxLayout(consumption);
    consumptionLayout->setContentsMargins(0, 0, 0, 0);
    consumptionLayout->setSpacing(1);
    auto* titleLine = new QHBoxLayout;
    Panel12 = new QLabel(consumption);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setFrameShape(QFrame::Panel);
    Panel12->setFrameShadow(QFrame::Sunken);
    Panel12->setMinimumHeight(22);
    titleLine->addWidget(Panel12, 1);
    SpeedButton1 = new QToolButton(consumption);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("显示全部"));
    SpeedButton1->setAutoRaise(true);
    connect(SpeedButton1, &QToolButton::clicked, this, &TmainForm::SpeedButton1Click);
    titleLine->addWidget(SpeedButton1);
    SpeedButton2 = new QToolButton(consumption);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("过滤状态"));
    SpeedButton2->setAutoRaise(true);
    connect(SpeedButton2, &QToolButton::clicked, this, &TmainForm::SpeedButton2Click);
    titleLine->addWidget(SpeedButton2);
    consumptionLayout->addLayout(titleLine);
    DBGrid1 = new QTableView(consumption);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // The grid shows the data module's own dataset, so zorvexDMForm must exist before this window
    // is created, and whatever is opened in ADOQ_xfxm is what the grid displays.
    auto* model = ui::bindGrid(DBGrid1, &zorvexDMForm->ADOQ_xfxm);
    model->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    applyGridLook(DBGrid1);
    consumptionLayout->addWidget(DBGrid1, 1);
    splitter->addWidget(consumption);
    consumption->setMinimumHeight(60);
    // When the window is resized, the board takes the change and the consumption panel keeps its
    // height. The sizes below act as a ratio, three quarters to one quarter at first, and the
    // panel's minimum of 60 pixels limits how far it can be squeezed.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({450, 150});
    rightLayout->addWidget(splitter, 1);
    outer->addWidget(right, 1);
    setCentralWidget(central);

    // Pop-up menus of the board items; their entries come with the windows they open.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Each entry gets a slot of its own, so the state to filter by is fixed in the slot and not
    // read from the caption.
    auto filter = [this](const char* name, const QString& caption, void (TmainForm::*handler)()) {
        QAction* action = PopupMenu3->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    N48 = filter("N48", QStringLiteral("显示可供"), &TmainForm::N48Click);
    N49 = filter("N49", QStringLiteral("显示占用"), &TmainForm::N49Click);
    N50 = filter("N50", QStringLiteral("显示预订"), &TmainForm::N50Click);
    N51 = filter("N51", QStringLiteral("显示停用"), &TmainForm::N51Click);
    PopupMenu3->addSeparator();
    N53 = filter("N53", QStringLiteral("显示全部"), &TmainForm::N53Click);
}

// Must be called after each change of BoardMode; it updates the banner and captions but neither
// the tabs nor the values. The amount due changes rows with the mode: it is captioned by Label6,
// beside Label15, for hand tags, and by Label5, beside Label14, for rooms. Code that fills those
// values has to follow the same switch.
void TmainForm::applyModeCaptions()
{
    const bool tags = BoardMode == 1;
    Image1->setPixmap(tags ? Image2->pixmap() : Image3->pixmap());
    Label1->setText(modeResetCaption());
    Label5->setText(tags ? QStringLiteral("已交押金：") : QStringLiteral("应收金额："));
    Label6->setText(tags ? QStringLiteral("应收金额：") : QStringLiteral("当前人数："));
    Label7->setText(tags ? QStringLiteral("手牌总状态") : QStringLiteral("房间总状态"));
    Label30->setText(tags ? QStringLiteral("手牌总数：") : QStringLiteral("房间总数："));
}

QString TmainForm::modeResetCaption() const
{
    // Any mode other than 1 counts as rooms, the same test as in applyModeCaptions, so header and
    // captions cannot disagree.
    return BoardMode == 1 ? QStringLiteral("手牌信息") : QStringLiteral("房间信息");
}

void TmainForm::createMenus()
{
    // With a null menu the entry goes straight onto the menu bar and acts as a command there, as
    // N5, N6 and N7 do.
    auto item = [this](QMenu* menu, const QString& name, const QString& caption, void (TmainForm::*handler)()) {
        QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* maintenance = menuBar()->addMenu(QStringLiteral("系统维护"));
    maintenance->setObjectName(QStringLiteral("N2"));
    N11 = item(maintenance, QStringLiteral("N11"), QStringLiteral("操作权限"), &TmainForm::N11Click);
    maintenance->addSeparator();
    N43 =
        item(maintenance, QStringLiteral("N43"), QStringLiteral("您的公司名称、地址、电话设置"), &TmainForm::N43Click);
    N44 = item(maintenance, QStringLiteral("N44"), QStringLiteral("更改当前用户操作密码"), &TmainForm::N44Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("N3"));
    N8 = item(help, QStringLiteral("N8"), QStringLiteral("版权信息"), &TmainForm::N8Click);
    N10 = item(help, QStringLiteral("N10"), QStringLiteral("系统介绍"), &TmainForm::N10Click);
    N5 = item(nullptr, QStringLiteral("N5"), QStringLiteral("设置输入法"), &TmainForm::N5Click);
    N6 = item(nullptr, QStringLiteral("N6"), QStringLiteral("操作手册"), &TmainForm::N6Click);
    N7 = item(nullptr, QStringLiteral("N7"), QStringLiteral("退出系统"), &TmainForm::N7Click);
    N1 = nullptr;
}

// The name is simply appended, so the constructor's empty string leaves the title ending at the
// user-name caption until a company name is supplied.
QString TmainForm::titleFor(const QString& companyName)
{
    return QStringLiteral("澜岳休闲洗浴管理系统7.1版     用户名称：") + companyName;
}

// An index other than 0 or 1 is ignored here and reads back as an empty string in statusPanel, so
// callers need no check. The fixed line cannot be reached through either method.
void TmainForm::setStatusPanel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 2)
        m_panels[panel]->setText(text);
}

QString TmainForm::statusPanel(int panel) const
{
    return panel >= 0 && panel < 2 ? m_panels[panel]->text() : QString();
}

void TmainForm::N5Click()
{
    ui::showModal(app::forms().srfForm);
}

// Returns false, with nothing changed, when the user declines. Otherwise it backs up the database
// and closes the log-in window; hiding or closing the main window itself is left to the caller.
bool TmainForm::confirmExit()
{
    if (!ui::confirm(QStringLiteral("您确定退出本系统吗？")))
        return false;
    // Set before the log-in window is closed, so that a close event reaching this window from then
    // on is accepted without a second question or a second backup.
    m_leaving = true;
    // The timer is stopped ahead of the backup so that no further minute tick reloads the board
    // while the program is leaving. The pointer is null until the constructor has created the
    // timer.
    if (Timer1)
        Timer1->stop();
    app::BackupDatabase(*zorvexDMForm, app::databasePath(), app::backupFolder(app::settingsPath()), core::today());
    app::forms().LoginForm->close();
    return true;
}

void TmainForm::N7Click()
{
    // Hiding is enough here, since confirmExit has already closed the log-in window.
    if (confirmExit())
        hide();
}

void TmainForm::closeEvent(QCloseEvent* event)
{
    // The order of the test matters: once m_leaving is set, confirmExit is not called again. If
    // the user declines, the event is ignored and the window stays open.
    if (m_leaving || confirmExit())
        event->accept();
    else
        event->ignore();
}
