/*
 * Runs the member management window: five tabs, each a grid over one query of the shared data
 * module, with buttons that search, print or open a dialog for the selected row. PrepareWindow
 * resets the boxes and loads the lists before use; afterwards a search sets the query's filter,
 * reads it again and lays out the grid columns. Tabs 2 to 5 also bind a period as time1 and time2,
 * while tab 1 has a filter alone. The tab number links a query to its date boxes and its column
 * widths, so the three have to agree. Closing the window clears the filters and closes the five
 * queries.
 */
#include "members/hyglform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/gate.h"
#include "app/loginform.h"
#include "app/permission.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "members/dhspjlreportform.h"
#include "reports/grxfmxreportform.h"
#include "members/hyczform.h"
#include "members/hyczhzreportform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxform.h"
#include "members/hyxxreportform.h"
#include "members/hyzzform.h"
#include "members/hyzzhzreportform.h"
#include "members/memberlistgui.h"
#include "members/memberrecords.h"
#include "members/redemption.h"
#include "members/xgmmform.h"
#include "members/xzdhspform.h"
#include "print/paintgridcell.h"
#include "reception/entryboxes.h"
#include "reception/statements.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands at index 0 of the level box, where SpeedButton8Click takes it to mean no level condition.
const QString kAllLevels = QStringLiteral("所有等级");
const QString kAllTransfers = QStringLiteral("全部转帐记录");

QString currentOperator()
{
    // Without a login form the operator is an empty text, so callers need no null check of their
    // own.
    TLoginForm* login = app::forms().LoginForm;
    return login ? login->CurrentOperator : QString();
}

// The search of tabs 2, 4 and 5: the text anywhere in the member number or the name.
data::Query::Condition numberOrName(const QString& text)
{
    // The callers trim the text first and skip this call when nothing is left, so that an empty
    // box means no condition.
    return reception::containedInEither(QStringLiteral("[会员编号]"), QStringLiteral("[会员姓名]"), text);
}

// Re-reads an open list with its filter as it is now (the selected row number kept).
void reread(data::Query& query)
{
    // A closed list stays closed here; opening one is the work of PrepareWindow, ReopenMembers,
    // showToday and runPeriod.
    if (query.isOpen())
        query.refresh();
}

} // namespace

ThyglForm::ThyglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hyglForm"));
    setWindowTitle(QStringLiteral("会员管理"));
    // The data module is dereferenced at once and its queries are bound to the grids below, so it
    // has to exist before this window is built.
    TzorvexDMForm& dm = *zorvexDMForm;
    // Members, bills and records grow with the years: the grids read a page at a time.
    for (data::Query* q : std::initializer_list<data::Query*>{&dm.ADODS_hyxx, &dm.ADOQ_hyxf, &dm.ADOQ_hyzz,
                                                              &dm.ADOQ_hycz, &dm.ADOQ_dhspjl})
        q->setPageSize(data::Query::kDefaultPageSize);

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // The money list holds field names, not positions, and has to match the names the query
    // returns. The same query object stays bound for the life of the grid; searches change its
    // filter and bounds, never the object.
    auto makeGrid = [&](QWidget* page, const char* name, data::Query* query, const QStringList& money) {
        auto* view = new QTableView(page);
        view->setObjectName(QLatin1String(name));
        ui::bindGrid(view, query)->setMoneyColumns(money);
        applyGridLook(view);
        return view;
    };
    // The object name repeats the member's name, and the handler is a member function pointer, so
    // a wrong signature fails to compile. Buttons appear in the order of the calls.
    auto makeButton = [&](QWidget* page, QHBoxLayout* bar, const char* name, const QString& text,
                          void (ThyglForm::*handler)()) {
        auto* b = new QToolButton(page);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    auto strip = [&](QWidget* page, const QString& text) {
        auto* l = new QLabel(text, page);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setMinimumHeight(22);
        return l;
    };

    // Tab 1: the members.
    auto* page1 = new QWidget(PageControl1);
    // The layout is set on the page, while the bar is made without a parent and gets its owner
    // when addLayout puts it in.
    auto* v1 = new QVBoxLayout(page1);
    auto* bar1 = new QHBoxLayout;
    SpeedButton1 = makeButton(page1, bar1, "SpeedButton1", QStringLiteral("添加会员"), &ThyglForm::SpeedButton1Click);
    SpeedButton2 = makeButton(page1, bar1, "SpeedButton2", QStringLiteral("修改"), &ThyglForm::SpeedButton2Click);
    SpeedButton3 = makeButton(page1, bar1, "SpeedButton3", QStringLiteral("删除"), &ThyglForm::SpeedButton3Click);
    SpeedButton4 = makeButton(page1, bar1, "SpeedButton4", QStringLiteral("充值"), &ThyglForm::SpeedButton4Click);
    SpeedButton5 = makeButton(page1, bar1, "SpeedButton5", QStringLiteral("转帐"), &ThyglForm::SpeedButton5Click);
    SpeedButton6 = makeButton(page1, bar1, "SpeedButton6", QStringLiteral("兑换商品"), &ThyglForm::SpeedButton6Click);
    SpeedButton7 = makeButton(page1, bar1, "SpeedButton7", QStringLiteral("改密码"), &ThyglForm::SpeedButton7Click);
    bar1->addSpacing(12);
    bar1->addWidget(new QLabel(QStringLiteral("会员姓名："), page1));
    Edit1 = admin::textBox(page1, QStringLiteral("Edit1"));
    bar1->addWidget(Edit1);
    bar1->addWidget(new QLabel(QStringLiteral("会员等级："), page1));
    ComboBox1 = admin::listBox(page1, QStringLiteral("ComboBox1"));
    bar1->addWidget(ComboBox1);
    SpeedButton8 = makeButton(page1, bar1, "SpeedButton8", QStringLiteral("查询"), &ThyglForm::SpeedButton8Click);
    SpeedButton9 = makeButton(page1, bar1, "SpeedButton9", QStringLiteral("打印"), &ThyglForm::SpeedButton9Click);
    bar1->addStretch();
    v1->addLayout(bar1);
    // The stretch factor 1 on this grid gives it the height left over by the button bar.
    DBGrid1 =
        makeGrid(page1, "DBGrid1", &dm.ADODS_hyxx, {QStringLiteral("储值卡余额"), QStringLiteral("累计消费金额")});
    // A double click is a shortcut to the edit button and passes the same permission check.
    connect(DBGrid1, &QTableView::doubleClicked, this, &ThyglForm::DBGrid1DblClick);
    v1->addWidget(DBGrid1, 1);
    PageControl1->addTab(page1, QStringLiteral("会员基本信息维护"));

    // Tabs 2 to 5: a period, a name box and their buttons over the grid.
    auto periodPage = [&](const QString& caption, const QString& title, int first, QDateEdit*& d1, QLineEdit*& m1,
                          QDateEdit*& d2, QLineEdit*& m2, QHBoxLayout*& bar, QVBoxLayout*& v) {
        // The boxes, the bar and the page layout go back through the reference parameters, so the
        // caller can add its own controls after the period boxes. The page joins the tab widget
        // here, which makes the order of the calls the order of the tabs.
        auto* page = new QWidget(PageControl1);
        v = new QVBoxLayout(page);
        bar = new QHBoxLayout;
        // The number passed is that of the start boxes and the end boxes take the next one: 3
        // gives DateEdit3 and MaskEdit3, then DateEdit4 and MaskEdit4. That is why the tabs pass
        // 1, 3, 5 and 7.
        d1 = reception::dateBox(page, QStringLiteral("DateEdit%1").arg(first));
        m1 = reception::timeBox(page, QStringLiteral("MaskEdit%1").arg(first));
        d2 = reception::dateBox(page, QStringLiteral("DateEdit%1").arg(first + 1));
        m2 = reception::timeBox(page, QStringLiteral("MaskEdit%1").arg(first + 1));
        bar->addWidget(new QLabel(QStringLiteral("起始时间："), page));
        bar->addWidget(d1);
        bar->addWidget(m1);
        bar->addWidget(new QLabel(QStringLiteral("终止时间："), page));
        bar->addWidget(d2);
        bar->addWidget(m2);
        v->addLayout(bar);
        v->addWidget(strip(page, title));
        PageControl1->addTab(page, caption);
        return page;
    };
    auto nameBox = [&](QWidget* page, QHBoxLayout* bar, const char* name) {
        bar->addWidget(new QLabel(QStringLiteral("会员姓名："), page));
        QLineEdit* box = admin::textBox(page, QLatin1String(name));
        bar->addWidget(box);
        return box;
    };
    // These two are reused: each periodPage call points them at the new page, so a tab's controls
    // must be added before the next call.
    QHBoxLayout* bar = nullptr;
    QVBoxLayout* v = nullptr;

    QWidget* page2 = periodPage(QStringLiteral("会员消费信息查询"), QStringLiteral("会员消费信息"), 1, DateEdit1,
                                MaskEdit1, DateEdit2, MaskEdit2, bar, v);
    Edit2 = nameBox(page2, bar, "Edit2");
    SpeedButton11 = makeButton(page2, bar, "SpeedButton11", QStringLiteral("查询"), &ThyglForm::SpeedButton11Click);
    SpeedButton10 = makeButton(page2, bar, "SpeedButton10", QStringLiteral("过滤"), &ThyglForm::SpeedButton10Click);
    SpeedButton12 = makeButton(page2, bar, "SpeedButton12", QStringLiteral("刷新"), &ThyglForm::SpeedButton12Click);
    SpeedButton13 = makeButton(page2, bar, "SpeedButton13", QStringLiteral("列清单"), &ThyglForm::SpeedButton13Click);
    SpeedButton14 = makeButton(page2, bar, "SpeedButton14", QStringLiteral("打印"), &ThyglForm::SpeedButton14Click);
    bar->addStretch();
    DBGrid2 = makeGrid(page2, "DBGrid2", &dm.ADOQ_hyxf,
                       {QStringLiteral("消费金额"), QStringLiteral("优惠金额"), QStringLiteral("实收金额"),
                        QStringLiteral("储值卡消费")});
    v->addWidget(DBGrid2, 1);
    // The menu belongs to the window, not to the page, and is opened by SpeedButton10Click.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, void (ThyglForm::*handler)()) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // The captions are only for reading; the state each item filters by is written in its handler
    // and differs from the caption for some, such as 已退帐单, which looks for 退单.
    N1 = item("N1", QStringLiteral("所有帐单"), &ThyglForm::N1Click);
    N2 = item("N2", QStringLiteral("结帐帐单"), &ThyglForm::N2Click);
    N3 = item("N3", QStringLiteral("挂帐帐单"), &ThyglForm::N3Click);
    N4 = item("N4", QStringLiteral("免费帐单"), &ThyglForm::N4Click);
    N5 = item("N5", QStringLiteral("已退帐单"), &ThyglForm::N5Click);
    N6 = item("N6", QStringLiteral("会员充值"), &ThyglForm::N6Click);

    QWidget* page3 = periodPage(QStringLiteral("储值卡转帐记录查询"), QStringLiteral("储值卡转帐记录"), 3, DateEdit3,
                                MaskEdit3, DateEdit4, MaskEdit4, bar, v);
    bar->addWidget(new QLabel(QStringLiteral("转帐类型："), page3));
    ComboBox2 = admin::listBox(page3, QStringLiteral("ComboBox2"));
    // SpeedButton15Click depends on this list twice: index 0 means no type condition, and the
    // first two characters of the others are the value searched for. Reordering or rewording the
    // entries changes the search.
    ComboBox2->addItems({kAllTransfers, QStringLiteral("转出记录"), QStringLiteral("转入记录")});
    bar->addWidget(ComboBox2);
    Edit3 = nameBox(page3, bar, "Edit3");
    SpeedButton15 = makeButton(page3, bar, "SpeedButton15", QStringLiteral("查询"), &ThyglForm::SpeedButton15Click);
    SpeedButton16 = makeButton(page3, bar, "SpeedButton16", QStringLiteral("打印"), &ThyglForm::SpeedButton16Click);
    bar->addStretch();
    DBGrid3 = makeGrid(page3, "DBGrid3", &dm.ADOQ_hyzz, {QStringLiteral("转帐金额")});
    v->addWidget(DBGrid3, 1);

    QWidget* page4 = periodPage(QStringLiteral("储值卡充值记录"), QStringLiteral("储值卡充值记录"), 5, DateEdit5,
                                MaskEdit5, DateEdit6, MaskEdit6, bar, v);
    Edit4 = nameBox(page4, bar, "Edit4");
    SpeedButton17 = makeButton(page4, bar, "SpeedButton17", QStringLiteral("查询"), &ThyglForm::SpeedButton17Click);
    SpeedButton18 = makeButton(page4, bar, "SpeedButton18", QStringLiteral("打印"), &ThyglForm::SpeedButton18Click);
    bar->addStretch();
    DBGrid4 = makeGrid(page4, "DBGrid4", &dm.ADOQ_hycz, {QStringLiteral("本次充值金额"), QStringLiteral("折兑后金额")});
    v->addWidget(DBGrid4, 1);

    QWidget* page5 = periodPage(QStringLiteral("兑换商品记录"), QStringLiteral("兑换商品记录"), 7, DateEdit7, MaskEdit7,
                                DateEdit8, MaskEdit8, bar, v);
    Edit5 = nameBox(page5, bar, "Edit5");
    SpeedButton19 = makeButton(page5, bar, "SpeedButton19", QStringLiteral("查询"), &ThyglForm::SpeedButton19Click);
    SpeedButton20 = makeButton(page5, bar, "SpeedButton20", QStringLiteral("删除"), &ThyglForm::SpeedButton20Click);
    SpeedButton21 = makeButton(page5, bar, "SpeedButton21", QStringLiteral("打印"), &ThyglForm::SpeedButton21Click);
    bar->addStretch();
    // The redemption grid has no money columns, hence the empty list.
    DBGrid5 = makeGrid(page5, "DBGrid5", &dm.ADOQ_dhspjl, {});
    v->addWidget(DBGrid5, 1);

    resize(1000, 560);
}

ThyglForm::Period ThyglForm::period(int tab) const
{
    // The tab number counts from 1, unlike the index of the tab widget. Tab 2 is served by the
    // default branch, and so is tab 1, which has no period boxes of its own; callers pass 2 to 5.
    switch (tab) {
    case 3:
        return {DateEdit3, MaskEdit3, DateEdit4, MaskEdit4};
    case 4:
        return {DateEdit5, MaskEdit5, DateEdit6, MaskEdit6};
    case 5:
        return {DateEdit7, MaskEdit7, DateEdit8, MaskEdit8};
    default:
        return {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2};
    }
}

QString ThyglForm::periodText(int tab) const
{
    // The boxes are read at the moment of the call, and the text goes under the title of the
    // printed lists of tabs 2 to 4.
    const Period p = period(tab);
    return members::periodLabel(reception::dateTimeText(p.startDate, p.startTime),
                                reception::dateTimeText(p.endDate, p.endTime));
}

void ThyglForm::layOutGrid(int tab)
{
    // Widths go by column position, so a change to the fields or their order in a query needs the
    // same change here. In this window the call follows each opening or rereading of a list.
    switch (tab) {
    case 1:
        ui::setColumnWidths(DBGrid1, {80, 80, 60, 80, 80, 0, 80, 60, 0, 80, 0, 80, 80, 80, 80, 0, 80, 120, 0});
        break;
    case 2:
        ui::setColumnWidths(DBGrid2, {80, 80, 120, 80, 80, 60, 60, 60, 80, 120});
        break;
    case 3:
        ui::setColumnWidths(DBGrid3, {100, 100, 100, 100, 200, 100});
        break;
    case 4:
        ui::setColumnWidths(DBGrid4, {100, 100, 200, 100, 100, 100});
        break;
    case 5:
        ui::setColumnWidths(DBGrid5, {0, 80, 80, 120, 80, 100, 80, 80, 80});
        break;
    default:
        break;
    }
}

void ThyglForm::showToday(int tab, data::Query& query)
{
    // The date is taken once, so both bounds fall on the same day even if midnight passes between
    // the two lines.
    const QDate today = core::today();
    // The query is closed, given both bounds and then opened, the order runPeriod follows too. The
    // filter is not touched, nor are the date boxes.
    query.close();
    query.bind(QStringLiteral("time1"), QDateTime(today, QTime(0, 0, 0)));
    query.bind(QStringLiteral("time2"), QDateTime(today, QTime(23, 59, 59)));
    query.open();
    layOutGrid(tab);
}

bool ThyglForm::PrepareWindow()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::guarded([&] {
        // The level list is read afresh, so levels added since the last opening appear. The entry
        // for all levels has to come first, because index 0 is the one that sets no condition.
        admin::fillList(ComboBox1, QStringLiteral("select [会员等级] from [会员等级] order by rowid"), {kAllLevels});
        Edit1->clear();
        // A filter left by an earlier search is dropped before the list is opened, to match the
        // name box just emptied.
        dm.ADODS_hyxx.clearFilter();
        dm.ADODS_hyxx.close();
        dm.ADODS_hyxx.open();
        layOutGrid(1);
        const QDate today = core::today();
        // The boxes get the same bounds that showToday binds below, 00:00:00 to 23:59:59 of today,
        // so what the window shows agrees with what the lists hold.
        for (int tab = 2; tab <= 5; ++tab) {
            const Period p = period(tab);
            p.startDate->setDate(today);
            p.endDate->setDate(today);
            p.startTime->setText(QStringLiteral("00:00:00"));
            p.endTime->setText(QStringLiteral("23:59:59"));
        }
        for (QLineEdit* box : {Edit2, Edit3, Edit4, Edit5})
            box->clear();
        // Index 0 is the entry for all transfers, in keeping with the filter cleared below.
        ComboBox2->setCurrentIndex(0);
        // The queries stand in tab order: bills 2, transfers 3, top-ups 4, redemptions 5. The
        // counter rises with each, so a query moved in this list would get another tab's column
        // widths.
        int tab = 2;
        for (data::Query* q :
             {static_cast<data::Query*>(&dm.ADOQ_hyxf), &dm.ADOQ_hyzz, &dm.ADOQ_hycz, &dm.ADOQ_dhspjl}) {
            q->clearFilter();
            showToday(tab++, *q);
        }
    });
    // This stands outside the guarded block, so the window starts on the member tab even when a
    // list could not be loaded; the result tells the caller of the failure.
    PageControl1->setCurrentIndex(0);
    return done;
}

void ThyglForm::ReopenMembers()
{
    ui::guarded([&] {
        data::Dataset& list = zorvexDMForm->ADODS_hyxx;
        // An open list is refreshed, which keeps its filter and the selected row number; a closed
        // one is opened.
        if (list.isOpen())
            list.refresh();
        else
            list.open();
    });
    layOutGrid(1);
}

void ThyglForm::ShowTodaysTransfers()
{
    // Today's bounds are bound directly, whatever the date boxes of the tab hold. A filter set by
    // the last search stays in force, as it does for the two methods below.
    ui::guarded([&] { showToday(3, zorvexDMForm->ADOQ_hyzz); });
}

void ThyglForm::ShowTodaysTopUps()
{
    ui::guarded([&] { showToday(4, zorvexDMForm->ADOQ_hycz); });
}

void ThyglForm::ShowTodaysRedemptions()
{
    ui::guarded([&] { showToday(5, zorvexDMForm->ADOQ_dhspjl); });
}

bool ThyglForm::hasMember() const
{
    // The order matters: the row is asked for only once the list is known to be open. The handlers
    // that work on the selected member call this before reading a field, and return without a
    // message when there is none.
    const data::Dataset& list = zorvexDMForm->ADODS_hyxx;
    return list.isOpen() && list.hasRow();
}

// ---- Tab 1 ----

void ThyglForm::SpeedButton1Click()
{
    // The only button for a member that does not call hasMember, since a new one needs no selected
    // row.
    if (!CheckFunctionPermission(QStringLiteral("添加会员")))
        return;
    ThyxxForm* dialog = app::forms().hyxxForm;
    // The dialog opens only when its preparation succeeds; the edit, top-up and redemption buttons
    // follow the same pattern.
    if (dialog->PrepareNew())
        ui::showModal(dialog);
}

void ThyglForm::SpeedButton2Click()
{
    // The permission comes first and the row second, so hasMember is not reached when the
    // permission is refused.
    if (!CheckFunctionPermission(QStringLiteral("修改会员")) || !hasMember())
        return;
    ThyxxForm* dialog = app::forms().hyxxForm;
    if (dialog->PrepareEdit(zorvexDMForm->ADODS_hyxx))
        ui::showModal(dialog);
}

void ThyglForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void ThyglForm::SpeedButton3Click()
{
    if (!CheckFunctionPermission(QStringLiteral("删除会员")) || !hasMember())
        return;
    if (!ui::confirm(QStringLiteral("删除后将不能恢复，真的要删除？")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The number is copied out of the row before the deletion, so the action does not depend on
    // where the list stands while it runs.
    const QString number = dm.ADODS_hyxx.text(QStringLiteral("会员编号"));
    // The member list is read again only after the deletion went through; otherwise the method
    // ends here with the list as it was.
    if (!ui::runAction(dm.mainADOC, [&] { members::DeleteMember(dm, number); }))
        return;
    ReopenMembers();
}

void ThyglForm::SpeedButton4Click()
{
    if (!CheckFunctionPermission(QStringLiteral("会员充值")) || !hasMember())
        return;
    const data::Dataset& member = zorvexDMForm->ADODS_hyxx;
    // Only a stored-value card has a balance to add to, so other card types are turned away before
    // the top-up window is prepared.
    if (member.text(QStringLiteral("会员卡类型")) != members::kStoredValueCard) {
        ui::warning(QStringLiteral("非储值卡不能进行充值！"));
        return;
    }
    ThyczForm* topUp = app::forms().hyczForm;
    // Number, name and balance come from the row as last read into the list. The source
    // kFromMembers tells the window that it works on this selected row rather than on a member
    // found at the checkout.
    if (topUp->PrepareTopUp(member.text(QStringLiteral("会员编号")), member.text(QStringLiteral("会员姓名")),
                            member.real(QStringLiteral("储值卡余额")), ThyczForm::kFromMembers))
        ui::showModal(topUp);
}

void ThyglForm::SpeedButton5Click()
{
    if (!CheckFunctionPermission(QStringLiteral("会员转帐")) || !hasMember())
        return;
    const data::Dataset& member = zorvexDMForm->ADODS_hyxx;
    // The same card check as for a top-up; the paying card is the selected one, and its number and
    // balance are handed over.
    if (member.text(QStringLiteral("会员卡类型")) != members::kStoredValueCard) {
        ui::warning(QStringLiteral("非储值卡不能进行转帐！"));
        return;
    }
    ThyzzForm* transfer = app::forms().hyzzForm;
    transfer->PrepareTransfer(member.text(QStringLiteral("会员编号")), member.real(QStringLiteral("储值卡余额")));
    ui::showModal(transfer);
}

void ThyglForm::SpeedButton6Click()
{
    if (!CheckFunctionPermission(QStringLiteral("兑换商品")) || !hasMember())
        return;
    const data::Dataset& member = zorvexDMForm->ADODS_hyxx;
    TxzdhspForm* redemption = app::forms().xzdhspForm;
    // The points, 当前积分, are passed as a whole number from the selected row.
    if (redemption->PrepareRedemption(member.text(QStringLiteral("会员编号")), member.text(QStringLiteral("会员姓名")),
                                      member.integer(QStringLiteral("当前积分"))))
        ui::showModal(redemption);
}

void ThyglForm::SpeedButton7Click()
{
    if (!CheckFunctionPermission(QStringLiteral("改密码")) || !hasMember())
        return;
    TxgmmForm* dialog = app::forms().xgmmForm;
    dialog->Edit1->setText(zorvexDMForm->ADODS_hyxx.text(QStringLiteral("会员编号")));
    // The window comes from app::forms() and is not made here, so its boxes may still hold the
    // last entries. They are emptied each time, and the number is set from the selected row.
    for (QLineEdit* box : {dialog->Edit2, dialog->Edit3, dialog->Edit4})
        box->clear();
    ui::showModal(dialog);
}

void ThyglForm::SpeedButton8Click()
{
    // The conditions are gathered first and set in one call. A name with the level box at index 0
    // gives one condition, a name and a chosen level give two, and an empty form gives an empty
    // list.
    QList<data::Query::Condition> conditions;
    const QString name = Edit1->text().trimmed();
    if (!name.isEmpty())
        conditions.append({QStringLiteral("[会员姓名]"), data::Query::Condition::Contains, name});
    if (ComboBox1->currentIndex() > 0)
        conditions.append(
            {QStringLiteral("[会员等级]"), data::Query::Condition::Equals, ComboBox1->currentText().trimmed()});
    data::Dataset& list = zorvexDMForm->ADODS_hyxx;
    list.setFilter(conditions);
    ui::guarded([&] { reread(list); });
    layOutGrid(1);
}

void ThyglForm::SpeedButton9Click()
{
    app::forms().hyxxreportForm->QuickRep1Preview();
}

// ---- Tabs 2 to 5 ----

void ThyglForm::runPeriod(int tab, data::Query& query)
{
    // Period holds pointers to the boxes, so the copy still reads the live controls.
    const Period p = period(tab);
    QDateTime from;
    QDateTime to;
    ui::guarded([&] {
        // Both bounds are read before the query is closed, so an exception from either leaves the
        // query open with its earlier bounds.
        from = reception::readDateTime(p.startDate, p.startTime);
        to = reception::readDateTime(p.endDate, p.endTime);
        query.close();
        query.bind(QStringLiteral("time1"), from);
        query.bind(QStringLiteral("time2"), to);
        query.open();
    });
    // The layout stands outside the guarded block, so it runs after a failure too.
    layOutGrid(tab);
}

void ThyglForm::SpeedButton11Click()
{
    data::Query& bills = zorvexDMForm->ADOQ_hyxf;
    const QString text = Edit2->text().trimmed();
    // The filter is settled before runPeriod opens the query, so the rows are read once, with
    // filter and period together.
    bills.clearFilter();
    if (!text.isEmpty())
        bills.setFilter({numberOrName(text)});
    runPeriod(2, bills);
}

void ThyglForm::SpeedButton10Click()
{
    // popup returns at once and does not wait for a choice; the filtering happens later, in the
    // handler of the chosen item.
    PopupMenu1->popup(QCursor::pos());
}

void ThyglForm::showBillsInState(const QString& state)
{
    data::Query& bills = zorvexDMForm->ADOQ_hyxf;
    // An empty state stands for all bills. The date boxes are not read here: the query is only
    // refreshed, so a new date takes effect with the search button, not with this menu.
    if (state.isEmpty())
        bills.clearFilter();
    else
        bills.setFilter({{QStringLiteral("[结帐状态]"), data::Query::Condition::Equals, state}});
    ui::guarded([&] { reread(bills); });
    layOutGrid(2);
}

void ThyglForm::N1Click()
{
    showBillsInState({});
}

void ThyglForm::N2Click()
{
    showBillsInState(QStringLiteral("已结帐"));
}

void ThyglForm::N3Click()
{
    showBillsInState(QStringLiteral("挂帐"));
}

void ThyglForm::N4Click()
{
    showBillsInState(QStringLiteral("免费"));
}

void ThyglForm::N5Click()
{
    showBillsInState(QStringLiteral("退单"));
}

void ThyglForm::N6Click()
{
    showBillsInState(QStringLiteral("充值卡充值"));
}

void ThyglForm::SpeedButton12Click()
{
    // Works like the menu item for all bills: the filter is cleared, a name search included, and
    // the list is read again.
    showBillsInState({});
}

void ThyglForm::SpeedButton13Click()
{
    app::forms().grxfmxreportForm->PreviewSelectedBill(zorvexDMForm->ADOQ_hyxf);
}

void ThyglForm::SpeedButton14Click()
{
    ThyxfqkreportForm* report = app::forms().hyxfqkreportForm;
    // The report's labels are filled before the preview is asked for; the other period reports
    // below keep the same order.
    report->QRLabel16 = periodText(2);
    report->QRLabel17 = members::operatorLabel(currentOperator());
    report->QuickRep1Preview();
}

void ThyglForm::SpeedButton15Click()
{
    data::Query& transfers = zorvexDMForm->ADOQ_hyzz;
    QList<data::Query::Condition> conditions;
    // Index 0 adds no type condition. For the others the first two characters are the stored
    // value: 转出记录 gives 转出 and 转入记录 gives 转入.
    if (ComboBox2->currentIndex() > 0)
        conditions.append(
            {QStringLiteral("[转帐类型]"), data::Query::Condition::Equals, ComboBox2->currentText().left(2)});
    // This tab searches the name alone, while the other period tabs also look in the member
    // number.
    const QString name = Edit3->text().trimmed();
    if (!name.isEmpty())
        conditions.append({QStringLiteral("[会员姓名]"), data::Query::Condition::Contains, name});
    transfers.setFilter(conditions);
    runPeriod(3, transfers);
}

void ThyglForm::SpeedButton16Click()
{
    ThyzzhzreportForm* report = app::forms().hyzzhzreportForm;
    report->QRLabel2 = periodText(3);
    report->QRLabel3 = members::operatorLabel(currentOperator());
    report->QuickRep1Preview();
}

void ThyglForm::SpeedButton17Click()
{
    data::Query& topUps = zorvexDMForm->ADOQ_hycz;
    const QString text = Edit4->text().trimmed();
    topUps.clearFilter();
    if (!text.isEmpty())
        topUps.setFilter({numberOrName(text)});
    runPeriod(4, topUps);
}

void ThyglForm::SpeedButton18Click()
{
    ThyczhzreportForm* report = app::forms().hyczhzreportForm;
    // ThyczhzreportForm copies these two texts when it lays out the list, so setting them after
    // the preview call would be too late.
    report->QRLabel2 = periodText(4);
    report->QRLabel3 = members::operatorLabel(currentOperator());
    report->QuickRep1Preview();
}

void ThyglForm::SpeedButton19Click()
{
    data::Query& records = zorvexDMForm->ADOQ_dhspjl;
    const QString text = Edit5->text().trimmed();
    records.clearFilter();
    if (!text.isEmpty())
        records.setFilter({numberOrName(text)});
    runPeriod(5, records);
}

void ThyglForm::SpeedButton20Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Query& records = dm.ADOQ_dhspjl;
    if (!records.isOpen() || !records.hasRow())
        return;
    // Deleting a redemption is tied to one operator name and not to a permission of the permission
    // table, so granting a function does not open it to others.
    if (currentOperator() != app::kSuperUser) {
        ui::warning(QStringLiteral("只有超级用户才能删除兑换记录！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("确定删除该兑换记录吗？"), QStringLiteral("删除")))
        return;
    // The record's own number is read before the deletion and identifies the row, not its position
    // in the grid.
    const qint64 id = records.integer(QStringLiteral("编号"));
    if (!ui::runAction(dm.mainADOC, [&] { members::DeleteRedemption(dm, id); }))
        return;
    // The member list is read again as well as the records, since it carries the points that
    // SpeedButton6Click passes to the redemption window. The records keep their period and filter.
    ReopenMembers();
    ui::guarded([&] { reread(records); });
    layOutGrid(5);
}

void ThyglForm::SpeedButton21Click()
{
    app::forms().dhspjlreportForm->QuickRep1Preview();
}

void ThyglForm::FormClose()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    for (data::Query* q : std::initializer_list<data::Query*>{&dm.ADODS_hyxx, &dm.ADOQ_hyxf, &dm.ADOQ_hyzz,
                                                              &dm.ADOQ_hycz, &dm.ADOQ_dhspjl}) {
        // The queries belong to the data module and outlive this window, so a filter left here
        // would still be set for the next use. Once closed, hasMember answers false and reread
        // does nothing until PrepareWindow opens them again.
        q->clearFilter();
        q->close();
    }
}

void ThyglForm::done(int result)
{
    // QDialog sends accept, reject and the closing of a visible window through done, so this one
    // override covers them. The queries are closed first, before the base class hides the window
    // and emits finished.
    FormClose();
    QDialog::done(result);
}
