/*
 * Shows a fixed panel of eight buttons and opens one query window for each. A typical click checks
 * the user's permission, resets the target window's conditions to today, loads its data and shows
 * it modally only if the loading succeeded. The target windows are shared objects from
 * app::forms(), so whatever the last visit left in them must be reset here. Two of the buttons
 * hand the whole job to functions of the reception and checkout modules.
 */
#include "reports/yycxform.h"

#include "checkout/gzdjzform.h"
#include "reception/lbxxcxform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "reports/bkxfmxform.h"
#include "reports/fwstccxform.h"
#include "reports/jzdcxform.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/reportspictures.h"
#include "reports/spxftjform.h"
#include "reports/symxcxform.h"
#include "reports/yybbform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

namespace {

// One row of the button table: object name, caption, top left corner and icon. The size is common
// to the buttons and is set where they are made.
struct ButtonPlace
{
    const char* name;
    const char* caption;
    int left;
    int top;
    QStyle::StandardPixmap icon;
};

// With buttons 140 wide, the left column covers 20 to 160 and the right one 182 to 322, which
// leaves a margin of 20 on each side of the 342 wide window.
constexpr int kLeft = 20;
constexpr int kRight = 182;

// Dereferences the global data module, so it may be called only once that module exists.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

QDateTime dayStart()
{
    // With dayEnd() this spans the current day to the second, 00:00:00 to 23:59:59.
    return QDateTime(core::today(), QTime(0, 0, 0));
}

QDateTime dayEnd()
{
    return QDateTime(core::today(), QTime(23, 59, 59));
}

} // namespace

TyycxForm::TyycxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yycxForm"));
    setWindowTitle(QStringLiteral("营业查询"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(342, 234);
    // Made before the buttons because Qt stacks later siblings on top; made after them, the
    // backdrop would cover them.
    fcImager1 = new QLabel(this);
    fcImager1->setObjectName(QStringLiteral("fcImager1"));
    fcImager1->setGeometry(0, 0, 342, 234);
    fcImager1->setPixmap(reports::hubBackdrop(QSize(342, 234)));

    // Rows start at 16, 70, 124 and 178, a step of 54 that leaves 14 between buttons 40 high. The
    // entries follow button number, not screen position.
    const ButtonPlace places[] = {
        {"fcShapeBtn1", "收银明细查询", kRight, 16, QStyle::SP_FileDialogListView},
        {"fcShapeBtn2", "宾客消费明细", kLeft, 70, QStyle::SP_FileDialogDetailedView},
        {"fcShapeBtn3", "结帐单查询", kRight, 70, QStyle::SP_FileDialogContentsView},
        {"fcShapeBtn4", "服务生提成查询", kLeft, 124, QStyle::SP_DialogApplyButton},
        {"fcShapeBtn5", "商品消费统计", kLeft, 178, QStyle::SP_FileDialogInfoView},
        {"fcShapeBtn6", "来宾信息查询", kLeft, 16, QStyle::SP_DirHomeIcon},
        {"fcShapeBtn7", "营业报表", kRight, 178, QStyle::SP_FileIcon},
        {"fcShapeBtn8", "挂帐单查询", kRight, 124, QStyle::SP_DialogSaveButton},
    };
    // This array, the table above and the click list below are matched by index, so a new button
    // needs an entry at the same place in each, and the loop's count of 8 must grow with them.
    QPushButton** members[] = {&fcShapeBtn1, &fcShapeBtn2, &fcShapeBtn3, &fcShapeBtn4,
                               &fcShapeBtn5, &fcShapeBtn6, &fcShapeBtn7, &fcShapeBtn8};
    void (TyycxForm::*clicks[])() = {&TyycxForm::fcShapeBtn1Click, &TyycxForm::fcShapeBtn2Click,
                                     &TyycxForm::fcShapeBtn3Click, &TyycxForm::fcShapeBtn4Click,
                                     &TyycxForm::fcShapeBtn5Click, &TyycxForm::fcShapeBtn6Click,
                                     &TyycxForm::fcShapeBtn7Click, &TyycxForm::fcShapeBtn8Click};
    for (int i = 0; i < 8; ++i) {
        const ButtonPlace& p = places[i];
        auto* button = new QPushButton(QString::fromUtf8(p.caption), this);
        button->setObjectName(QLatin1String(p.name));
        button->setGeometry(p.left, p.top, 140, 40);
        button->setIcon(style()->standardIcon(p.icon));
        // In a dialog Qt would otherwise let Enter press one of these buttons.
        button->setAutoDefault(false);
        // Rounded, raised picture buttons over the backdrop.
        button->setStyleSheet(QStringLiteral(
            "QPushButton { border: 1px solid rgb(40, 90, 150); border-radius: 15px; color: rgb(10, 40, 90);"
            " font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(250, 252, 255),"
            " stop:1 rgb(170, 200, 235)); }"
            "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255, 255, 255),"
            " stop:1 rgb(200, 225, 250)); }"
            "QPushButton:pressed { background: rgb(150, 185, 225); }"));
        *members[i] = button;
        connect(button, &QPushButton::clicked, this, clicks[i]);
    }
    setTabOrder(fcShapeBtn1, fcShapeBtn2);
    setTabOrder(fcShapeBtn2, fcShapeBtn3);
    setTabOrder(fcShapeBtn3, fcShapeBtn4);
    setTabOrder(fcShapeBtn4, fcShapeBtn6);
    // Button 6 comes before button 5 in the tab order, which breaks the numeric sequence here.
    setTabOrder(fcShapeBtn6, fcShapeBtn5);
    setTabOrder(fcShapeBtn5, fcShapeBtn7);
    setTabOrder(fcShapeBtn7, fcShapeBtn8);
}

void TyycxForm::fcShapeBtn1Click()
{
    // Checked before anything is touched, so a refused user leaves the target window as it was.
    if (!CheckFunctionPermission(QStringLiteral("收银明细查询")))
        return;
    TsymxcxForm* w = app::forms().symxcxForm;
    const bool ready = ui::guarded([&] {
        // The cashier list is refilled on each visit, so changes to the operator table show up.
        // The fixed entry for all cashiers goes in first and so has index 0.
        w->ComboBox1->clear();
        w->ComboBox1->addItem(QStringLiteral("所有收银员"));
        data::Dataset& list = dm().ADODS_list;
        // ADODS_list belongs to the data module, not to this window: it is closed before its SQL
        // is replaced and again once the names are read.
        list.close();
        list.setSQL(QStringLiteral("select [操作人员] from [操作人员] order by rowid"));
        list.open();
        for (; !list.eof(); list.next())
            w->ComboBox1->addItem(list.text(QStringLiteral("操作人员")));
        list.close();
        reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
        // The conditions are set before openBills() runs, so the first list shows today's bills
        // for index 0, all cashiers.
        w->ComboBox1->setCurrentIndex(0);
        w->ComboBox2->setCurrentIndex(0);
        w->openBills();
    });
    // If any step above failed, the window is not shown half filled.
    if (ready)
        ui::showModal(w);
}

void TyycxForm::fcShapeBtn2Click()
{
    if (!CheckFunctionPermission(QStringLiteral("宾客消费明细")))
        return;
    TbkxfmxForm* w = app::forms().bkxfmxForm;
    const bool ready = ui::guarded([&] {
        reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
        w->ComboBox1->setCurrentIndex(0);
        w->ComboBox2->setCurrentIndex(0);
        w->ComboBox3->setCurrentIndex(0);
        w->Edit1->clear();
        w->Edit2->clear();
        // Both pages are loaded up front, and the window then opens on the first.
        w->openInHouse();
        w->openDeparted();
        w->PageControl1->setCurrentIndex(0);
    });
    if (ready)
        ui::showModal(w);
}

void TyycxForm::fcShapeBtn3Click()
{
    if (!CheckFunctionPermission(QStringLiteral("结帐单查询")))
        return;
    TjzdcxForm* w = app::forms().jzdcxForm;
    const bool ready = ui::guarded([&] {
        reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
        w->Edit1->clear();
        w->openBills();
    });
    if (ready)
        ui::showModal(w);
}

void TyycxForm::fcShapeBtn4Click()
{
    if (!CheckFunctionPermission(QStringLiteral("服务生提成查询")))
        return;
    TfwstccxForm* w = app::forms().fwstccxForm;
    reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
    w->Edit1->clear();
    // Both lists stay empty until the user queries.
    if (w->clearStatistics())
        ui::showModal(w);
}

void TyycxForm::fcShapeBtn5Click()
{
    if (!CheckFunctionPermission(QStringLiteral("商品消费统计")))
        return;
    TspxftjForm* w = app::forms().spxftjForm;
    {
        // The enclosing block ends before the window is shown, so the wait cursor covers the
        // preparation and is gone once the user can work. The early returns release it too.
        reports::WaitCursor wait;
        reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
        reports::setTodayPeriod(w->DateEdit3, w->MaskEdit3, w->DateEdit4, w->MaskEdit4);
        w->Edit1->clear();
        w->Edit2->clear();
        TzorvexDMForm& d = dm();
        // The summary is rebuilt for today before showSummary() reads it, matching the period just
        // put in the boxes.
        if (!ui::runAction(d.mainADOC, [&] { reports::RebuildGoodsConsumptionSummary(d, dayStart(), dayEnd()); }))
            return;
        const bool ready = ui::guarded([&] {
            w->showSummary();
            w->openDetail();
        });
        if (!ready)
            return;
        // The shared window may have been left on its other page.
        w->PageControl1->setCurrentIndex(0);
    }
    ui::showModal(w);
}

void TyycxForm::fcShapeBtn6Click()
{
    // The guest query checks its own gate 来宾信息查询 and opens on the guests in the house.
    reception::OpenGuestInformationQuery();
}

void TyycxForm::fcShapeBtn7Click()
{
    if (!CheckFunctionPermission(QStringLiteral("营业报表")))
        return;
    TyybbForm* w = app::forms().yybbForm;
    {
        reports::WaitCursor wait;
        reports::setTodayPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2);
        w->DateEdit3->setDate(core::today());
        w->DateEdit4->setDate(core::today());
        // Both pages go back to 全部帐单. This must precede openDaily(), which reads the radio buttons
        // and the period boxes.
        w->RadioButton1->setChecked(true);
        w->RadioButton5->setChecked(true);
        if (!ui::guarded([&] { w->openDaily(); }))
            return;
        TzorvexDMForm& d = dm();
        // Read once and used for both ends, so the rebuild covers a single day even if midnight
        // passes meanwhile.
        const QDate today = core::today();
        if (!ui::runAction(d.mainADOC, [&] { reports::RebuildDailySummary(d, today, today); }))
            return;
        // Comes after the rebuild, since it only opens the view and computes nothing itself.
        if (!ui::guarded([&] { w->showPerDate(); }))
            return;
        w->PageControl1->setCurrentIndex(0);
    }
    ui::showModal(w);
}

void TyycxForm::fcShapeBtn8Click()
{
    if (!CheckFunctionPermission(QStringLiteral("挂帐单查询")))
        return;
    // No window is prepared here; the checkout module does that.
    checkout::OpenChargedBillsWindow();
}
