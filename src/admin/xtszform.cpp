#include "admin/xtszform.h"

#include "admin/catalogue.h"
#include "admin/fjlxform.h"
#include "admin/fwbcform.h"
#include "admin/fwsdjform.h"
#include "admin/hydjform.h"
#include "admin/jflxform.h"
#include "admin/jsszform.h"
#include "admin/plspfjform.h"
#include "admin/roomtypes.h"
#include "admin/spfjform.h"
#include "admin/splbform.h"
#include "admin/spszform.h"
#include "admin/tcszform.h"
#include "admin/yhfaform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

QString shortest(double value)
{
    return QString::number(value, 'g', 15);
}

QTableView* makeGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->hide();
    return grid;
}

// One button of a grid's column: the member it fills, its name and caption, and its handler.
struct GridButton
{
    QPushButton** member;
    QString name;
    QString caption;
    void (TxtszForm::*click)();
};

// Adds the grid, taking the spare width, to row with its column of buttons at the right; the
// buttons share the grid's parent.
QHBoxLayout* gridWithButtons(TxtszForm* form, QHBoxLayout* row, QTableView* grid,
                             std::initializer_list<GridButton> buttons)
{
    row->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    for (const GridButton& b : buttons) {
        *b.member = admin::button(grid->parentWidget(), b.name, b.caption);
        column->addWidget(*b.member);
        QObject::connect(*b.member, &QPushButton::clicked, form, b.click);
    }
    column->addStretch();
    row->addLayout(column);
    return row;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* makeTimeBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Untyped positions read as "0", so an untouched box reads "00:00:00".
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setText(QStringLiteral("00:00:00"));
    return box;
}

QString timeBoxText(const QLineEdit* box)
{
    // Positions not typed read as "0"; the colons stay where the mask puts them.
    QString text = box->displayText();
    text.replace(QLatin1Char('_'), QLatin1Char('0'));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}

bool deleteConfirmed(const QString& text, const QString& caption = QStringLiteral("删除"))
{
    return ui::message(text, caption, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void refuseInUse(const QString& text)
{
    ui::message(text, ui::kHintCaption, QMessageBox::Warning);
}

const QString kInUse = QStringLiteral("占用");
const QString kBooked = QStringLiteral("预订");
const QString kRoom = QStringLiteral("包间");

} // namespace

TxtszForm::TxtszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xtszForm"));
    setWindowTitle(QStringLiteral("系统设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(672, 506);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();

    for (QTableView* grid :
         {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10, DBGrid11}) {
        ui::bindGrid(grid, datasetOf(grid));
        PaintGridCell* look = applyGridLook(grid);
        if (grid == DBGrid4)
            look->setCheckBoxColumns({4}); // [进货标记]
    }
    // A double click does what the grid's modify button does.
    const QList<QPair<QTableView*, void (TxtszForm::*)()>> modify = {
        {DBGrid1, &TxtszForm::BitBtn3Click},  {DBGrid2, &TxtszForm::BitBtn8Click},
        {DBGrid3, &TxtszForm::BitBtn11Click}, {DBGrid4, &TxtszForm::BitBtn14Click},
        {DBGrid5, &TxtszForm::BitBtn20Click}, {DBGrid6, &TxtszForm::BitBtn23Click},
        {DBGrid7, &TxtszForm::BitBtn26Click}, {DBGrid8, &TxtszForm::BitBtn30Click},
        {DBGrid10, &TxtszForm::BitBtn33Click}};
    for (const auto& [grid, slot] : modify)
        connect(grid, &QTableView::doubleClicked, this, slot);
    connect(DBGrid9, &QTableView::clicked, this, &TxtszForm::DBGrid9CellClick);
}

// ---- Building the pages ----

void TxtszForm::buildPage0()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("基础项目设置"));
    auto* v = new QVBoxLayout(page);
    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"));
    QHBoxLayout* top =
        gridWithButtons(this, new QHBoxLayout, DBGrid1,
                        {{&BitBtn2, QStringLiteral("BitBtn2"), QStringLiteral("添加类型"), &TxtszForm::BitBtn2Click},
                         {&BitBtn3, QStringLiteral("BitBtn3"), QStringLiteral("修改类型"), &TxtszForm::BitBtn3Click},
                         {&BitBtn4, QStringLiteral("BitBtn4"), QStringLiteral("删除类型"), &TxtszForm::BitBtn4Click}});
    v->addLayout(top, 1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按包间类型过滤："), page));
    ComboBox2 = admin::listBox(page, QStringLiteral("ComboBox2"));
    filter->addWidget(ComboBox2, 1);
    auto* note = new QLabel(QStringLiteral("注：手牌（包间）编号必须要保持唯一性！"), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    filter->addWidget(note);
    v->addLayout(filter);

    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"));
    QHBoxLayout* bottom =
        gridWithButtons(this, new QHBoxLayout, DBGrid2,
                        {{&BitBtn6, QStringLiteral("BitBtn6"), QStringLiteral("单个添加"), &TxtszForm::BitBtn6Click},
                         {&BitBtn7, QStringLiteral("BitBtn7"), QStringLiteral("批量添加"), &TxtszForm::BitBtn7Click},
                         {&BitBtn8, QStringLiteral("BitBtn8"), QStringLiteral("修改包间"), &TxtszForm::BitBtn8Click},
                         {&BitBtn9, QStringLiteral("BitBtn9"), QStringLiteral("删除包间"), &TxtszForm::BitBtn9Click}});
    v->addLayout(bottom, 2);

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox2Change);
}

void TxtszForm::buildPage1()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("商品项目设置"));
    auto* v = new QVBoxLayout(page);
    DBGrid3 = makeGrid(page, QStringLiteral("DBGrid3"));
    QHBoxLayout* top = gridWithButtons(
        this, new QHBoxLayout, DBGrid3,
        {{&BitBtn10, QStringLiteral("BitBtn10"), QStringLiteral("添加类型"), &TxtszForm::BitBtn10Click},
         {&BitBtn11, QStringLiteral("BitBtn11"), QStringLiteral("修改类型"), &TxtszForm::BitBtn11Click},
         {&BitBtn12, QStringLiteral("BitBtn12"), QStringLiteral("删除类型"), &TxtszForm::BitBtn12Click}});
    v->addLayout(top, 1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按项目类别过滤："), page));
    ComboBox3 = admin::listBox(page, QStringLiteral("ComboBox3"));
    filter->addWidget(ComboBox3, 1);
    v->addLayout(filter);

    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"));
    QHBoxLayout* bottom = gridWithButtons(
        this, new QHBoxLayout, DBGrid4,
        {{&BitBtn13, QStringLiteral("BitBtn13"), QStringLiteral("添加商品"), &TxtszForm::BitBtn13Click},
         {&BitBtn14, QStringLiteral("BitBtn14"), QStringLiteral("修改商品"), &TxtszForm::BitBtn14Click},
         {&BitBtn15, QStringLiteral("BitBtn15"), QStringLiteral("删除商品"), &TxtszForm::BitBtn15Click},
         {&BitBtn17, QStringLiteral("BitBtn17"), QStringLiteral("提成设置"), &TxtszForm::BitBtn17Click}});
    v->addLayout(bottom, 2);

    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox3Change);
}

void TxtszForm::buildPage2()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("技师设置"));
    auto* v = new QVBoxLayout(page);

    auto* panel = new QHBoxLayout;
    CheckBox1 = makeCheck(page, QStringLiteral("CheckBox1"), QStringLiteral("启用服务生状态"));
    CheckBox2 = makeCheck(page, QStringLiteral("CheckBox2"), QStringLiteral("服务生自动排班"));
    CheckBox16 = makeCheck(page, QStringLiteral("CheckBox16"), QStringLiteral("服务生可以为同一客人提供其它服务"));
    BitBtn18 = admin::button(page, QStringLiteral("BitBtn18"), QStringLiteral("保存"));
    panel->addWidget(CheckBox1);
    panel->addWidget(CheckBox2);
    panel->addWidget(CheckBox16);
    panel->addStretch();
    panel->addWidget(BitBtn18);
    v->addLayout(panel);
    auto* notes = new QLabel(QStringLiteral("注：服务生的班次每天自动轮换！设置后重新启动软件后生效。\n"
                                            "注：此项设置用于服务生忙状态时也可为同一客人服务！"),
                             page);
    v->addWidget(notes);

    auto* middle = new QHBoxLayout;
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"));
    gridWithButtons(this, middle, DBGrid5,
                    {{&BitBtn19, QStringLiteral("BitBtn19"), QStringLiteral("添加班次"), &TxtszForm::BitBtn19Click},
                     {&BitBtn20, QStringLiteral("BitBtn20"), QStringLiteral("修改班次"), &TxtszForm::BitBtn20Click},
                     {&BitBtn21, QStringLiteral("BitBtn21"), QStringLiteral("删除班次"), &TxtszForm::BitBtn21Click}});
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"));
    gridWithButtons(this, middle, DBGrid6,
                    {{&BitBtn22, QStringLiteral("BitBtn22"), QStringLiteral("添加等级"), &TxtszForm::BitBtn22Click},
                     {&BitBtn23, QStringLiteral("BitBtn23"), QStringLiteral("修改等级"), &TxtszForm::BitBtn23Click},
                     {&BitBtn24, QStringLiteral("BitBtn24"), QStringLiteral("删除等级"), &TxtszForm::BitBtn24Click}});
    v->addLayout(middle, 1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按服务等级过滤："), page));
    ComboBox4 = admin::listBox(page, QStringLiteral("ComboBox4"));
    filter->addWidget(ComboBox4, 1);
    auto* note = new QLabel(QStringLiteral("注：请在商品项目设置中设置服务提成！"), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    filter->addWidget(note);
    v->addLayout(filter);

    DBGrid7 = makeGrid(page, QStringLiteral("DBGrid7"));
    QHBoxLayout* bottom = gridWithButtons(
        this, new QHBoxLayout, DBGrid7,
        {{&BitBtn25, QStringLiteral("BitBtn25"), QStringLiteral("添加技师"), &TxtszForm::BitBtn25Click},
         {&BitBtn26, QStringLiteral("BitBtn26"), QStringLiteral("修改技师"), &TxtszForm::BitBtn26Click},
         {&BitBtn27, QStringLiteral("BitBtn27"), QStringLiteral("删除技师"), &TxtszForm::BitBtn27Click}});
    v->addLayout(bottom, 1);

    connect(CheckBox1, &QCheckBox::toggled, this, &TxtszForm::CheckBox1Click);
    connect(BitBtn18, &QPushButton::clicked, this, &TxtszForm::BitBtn18Click);
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox4Change);
}

void TxtszForm::buildPage3()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("会员设置"));
    auto* v = new QVBoxLayout(page);

    auto* line1 = new QHBoxLayout;
    CheckBox3 = makeCheck(page, QStringLiteral("CheckBox3"), QStringLiteral("启用会员积分"));
    Edit2 = admin::numberBox(page, QStringLiteral("Edit2"), false);
    line1->addWidget(CheckBox3);
    line1->addWidget(new QLabel(QStringLiteral("每消费"), page));
    line1->addWidget(Edit2);
    line1->addWidget(new QLabel(QStringLiteral("元积一分"), page));
    line1->addStretch();
    BitBtn28 = admin::button(page, QStringLiteral("BitBtn28"), QStringLiteral("保存"));
    line1->addWidget(BitBtn28);
    v->addLayout(line1);
    auto* line2 = new QHBoxLayout;
    CheckBox4 = makeCheck(page, QStringLiteral("CheckBox4"), QStringLiteral("启用储值卡折对比例"));
    Edit3 = admin::numberBox(page, QStringLiteral("Edit3"), true);
    line2->addWidget(CheckBox4);
    line2->addWidget(new QLabel(QStringLiteral("折对比例为"), page));
    line2->addWidget(Edit3);
    line2->addWidget(new QLabel(QStringLiteral("如：1.2即100元现金折对120元储值。"), page));
    line2->addStretch();
    v->addLayout(line2);
    auto* line3 = new QHBoxLayout;
    CheckBox5 = makeCheck(page, QStringLiteral("CheckBox5"), QStringLiteral("启用生日提前提醒"));
    Edit9 = admin::numberBox(page, QStringLiteral("Edit9"), false);
    line3->addWidget(CheckBox5);
    line3->addWidget(new QLabel(QStringLiteral("生日提前"), page));
    line3->addWidget(Edit9);
    line3->addWidget(new QLabel(QStringLiteral("天提醒"), page));
    line3->addStretch();
    v->addLayout(line3);

    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* levels = new QWidget;
    PageControl2->addTab(levels, QStringLiteral("会员等级设置"));
    auto* h = new QHBoxLayout(levels);
    DBGrid8 = makeGrid(levels, QStringLiteral("DBGrid8"));
    gridWithButtons(this, h, DBGrid8,
                    {{&BitBtn29, QStringLiteral("BitBtn29"), QStringLiteral("添加等级"), &TxtszForm::BitBtn29Click},
                     {&BitBtn30, QStringLiteral("BitBtn30"), QStringLiteral("修改等级"), &TxtszForm::BitBtn30Click},
                     {&BitBtn31, QStringLiteral("BitBtn31"), QStringLiteral("删除等级"), &TxtszForm::BitBtn31Click}});
    v->addWidget(PageControl2, 1);

    connect(CheckBox3, &QCheckBox::toggled, this, &TxtszForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TxtszForm::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TxtszForm::CheckBox5Click);
    connect(BitBtn28, &QPushButton::clicked, this, &TxtszForm::BitBtn28Click);
}

void TxtszForm::buildPage4()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("消费、计费设置"));
    auto* v = new QVBoxLayout(page);

    auto* rules = new QGroupBox(page);
    auto* g = new QVBoxLayout(rules);
    auto* round = new QHBoxLayout;
    CheckBox6 = makeCheck(rules, QStringLiteral("CheckBox6"), QStringLiteral("结帐时自动将应收金额取整"));
    CheckBox7 = makeCheck(rules, QStringLiteral("CheckBox7"), QStringLiteral("结帐时自动将应收金额四舍五入"));
    round->addWidget(CheckBox6);
    round->addWidget(CheckBox7);
    round->addStretch();
    BitBtn38 = admin::button(rules, QStringLiteral("BitBtn38"), QStringLiteral("保存"));
    round->addWidget(BitBtn38);
    g->addLayout(round);

    auto* mode1 = new QHBoxLayout;
    CheckBox8 = makeCheck(rules, QStringLiteral("CheckBox8"), QStringLiteral("启用全场打折"));
    Edit4 = admin::numberBox(rules, QStringLiteral("Edit4"), true);
    mode1->addWidget(new QLabel(QStringLiteral("1."), rules));
    mode1->addWidget(CheckBox8);
    mode1->addWidget(new QLabel(QStringLiteral("打折比率："), rules));
    mode1->addWidget(Edit4);
    mode1->addStretch();
    g->addLayout(mode1);

    auto* mode2 = new QHBoxLayout;
    CheckBox9 = makeCheck(rules, QStringLiteral("CheckBox9"), QStringLiteral("消费"));
    Edit5 = admin::numberBox(rules, QStringLiteral("Edit5"), true);
    Edit6 = admin::numberBox(rules, QStringLiteral("Edit6"), true);
    CheckBox10 = makeCheck(rules, QStringLiteral("CheckBox10"), QStringLiteral("此方案仅作用于会员"));
    CheckBox11 = makeCheck(rules, QStringLiteral("CheckBox11"), QStringLiteral("此方案仅作用于非会员"));
    mode2->addWidget(new QLabel(QStringLiteral("2."), rules));
    mode2->addWidget(CheckBox9);
    mode2->addWidget(Edit5);
    mode2->addWidget(new QLabel(QStringLiteral("元以上打"), rules));
    mode2->addWidget(Edit6);
    mode2->addWidget(new QLabel(QStringLiteral("折"), rules));
    mode2->addWidget(CheckBox10);
    mode2->addWidget(CheckBox11);
    g->addLayout(mode2);

    auto* mode3 = new QHBoxLayout;
    CheckBox12 = makeCheck(rules, QStringLiteral("CheckBox12"), QStringLiteral("消费"));
    Edit7 = admin::numberBox(rules, QStringLiteral("Edit7"), true);
    Edit8 = admin::numberBox(rules, QStringLiteral("Edit8"), true);
    CheckBox13 = makeCheck(rules, QStringLiteral("CheckBox13"), QStringLiteral("此方案仅作用于会员"));
    CheckBox14 = makeCheck(rules, QStringLiteral("CheckBox14"), QStringLiteral("此方案仅作用于非会员"));
    mode3->addWidget(new QLabel(QStringLiteral("3."), rules));
    mode3->addWidget(CheckBox12);
    mode3->addWidget(Edit7);
    mode3->addWidget(new QLabel(QStringLiteral("元以上优惠"), rules));
    mode3->addWidget(Edit8);
    mode3->addWidget(new QLabel(QStringLiteral("元"), rules));
    mode3->addWidget(CheckBox13);
    mode3->addWidget(CheckBox14);
    g->addLayout(mode3);

    auto* mode4 = new QHBoxLayout;
    CheckBox15 = makeCheck(rules, QStringLiteral("CheckBox15"), QString());
    SpeedButton1 =
        admin::button(rules, QStringLiteral("SpeedButton1"), QStringLiteral("设置按消费金额对个别项目打折的方案"));
    CheckBox18 = makeCheck(rules, QStringLiteral("CheckBox18"), QStringLiteral("任意打折"));
    mode4->addWidget(new QLabel(QStringLiteral("4."), rules));
    mode4->addWidget(CheckBox15);
    mode4->addWidget(SpeedButton1);
    mode4->addWidget(new QLabel(QStringLiteral("5."), rules));
    mode4->addWidget(CheckBox18);
    mode4->addStretch();
    g->addLayout(mode4);
    v->addWidget(rules);

    PageControl3 = new QTabWidget(page);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto* hourly = new QWidget;
    PageControl3->addTab(hourly, QStringLiteral("钟点计费"));
    DBGrid10 = makeGrid(hourly, QStringLiteral("DBGrid10"));
    gridWithButtons(this, new QHBoxLayout(hourly), DBGrid10,
                    {{&BitBtn32, QStringLiteral("BitBtn32"), QStringLiteral("添加类型"), &TxtszForm::BitBtn32Click},
                     {&BitBtn33, QStringLiteral("BitBtn33"), QStringLiteral("修改类型"), &TxtszForm::BitBtn33Click},
                     {&BitBtn34, QStringLiteral("BitBtn34"), QStringLiteral("删除类型"), &TxtszForm::BitBtn34Click},
                     {&BitBtn35, QStringLiteral("BitBtn35"), QStringLiteral("关闭"), &TxtszForm::BitBtn35Click}});

    auto* allDay = new QWidget;
    PageControl3->addTab(allDay, QStringLiteral("全天计费"));
    auto* a = new QVBoxLayout(allDay);
    MaskEdit2 = makeTimeBox(allDay, QStringLiteral("MaskEdit2"));
    MaskEdit3 = makeTimeBox(allDay, QStringLiteral("MaskEdit3"));
    MaskEdit4 = makeTimeBox(allDay, QStringLiteral("MaskEdit4"));
    MaskEdit5 = makeTimeBox(allDay, QStringLiteral("MaskEdit5"));
    RxSpinEdit1 = new QSpinBox(allDay);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(-1000000, 1000000);
    RxSpinEdit2 = new QSpinBox(allDay);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    RxSpinEdit2->setRange(-1000000, 1000000);
    CheckBox20 = makeCheck(allDay, QStringLiteral("CheckBox20"), QStringLiteral("开房不足一天的按一天计费"));
    BitBtn36 = admin::button(allDay, QStringLiteral("BitBtn36"), QStringLiteral("保存"));
    auto row = [&](const QString& before, QWidget* w, const QString& after) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(before, allDay));
        r->addWidget(w);
        r->addWidget(new QLabel(after, allDay));
        r->addStretch();
        a->addLayout(r);
    };
    row(QStringLiteral("客人开房时间在"), MaskEdit2, QStringLiteral("之后按新的一天开始计费"));
    row(QStringLiteral("客人开房时间在"), MaskEdit3, QStringLiteral("之后计价天数自动追加半天"));
    row(QStringLiteral("客人开房时间在"), MaskEdit4, QStringLiteral("之后计价天数自动追加一天"));
    row(QStringLiteral("以上时限可以再宽限"), RxSpinEdit1, QStringLiteral("分钟"));
    a->addWidget(CheckBox20);
    row(QStringLiteral("1.钟点房超过"), RxSpinEdit2, QStringLiteral("小时自动转为全天房，并按全天房计费"));
    a->addWidget(new QLabel(QStringLiteral("注：0小时视为不启用此功能"), allDay));
    row(QStringLiteral("2.钟点房在"), MaskEdit5, QStringLiteral("点后自动转为全天房，并按全天房计费"));
    a->addWidget(new QLabel(QStringLiteral("注：00:00:00点视为不启用此功能"), allDay));
    a->addWidget(BitBtn36, 0, Qt::AlignRight);
    v->addWidget(PageControl3, 1);

    // The discount-scheme panel lies over the left part of the page.
    Panel21 = new QFrame(page);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    Panel21->setFrameShape(QFrame::Panel);
    Panel21->setFrameShadow(QFrame::Sunken);
    Panel21->setAutoFillBackground(true);
    Panel21->setGeometry(4, 4, 408, 272);
    auto* p = new QVBoxLayout(Panel21);
    auto* schemes = new QGroupBox(QStringLiteral("优惠方案"), Panel21);
    auto* sl = new QVBoxLayout(schemes);
    DBGrid9 = makeGrid(schemes, QStringLiteral("DBGrid9"));
    sl->addWidget(DBGrid9);
    auto* items = new QGroupBox(QStringLiteral("优惠明细"), Panel21);
    auto* il = new QVBoxLayout(items);
    DBGrid11 = makeGrid(items, QStringLiteral("DBGrid11"));
    il->addWidget(DBGrid11);
    p->addWidget(schemes, 1);
    p->addWidget(items, 1);
    auto* pb = new QHBoxLayout;
    BitBtn5 = admin::button(Panel21, QStringLiteral("BitBtn5"), QStringLiteral("添加"));
    BitBtn16 = admin::button(Panel21, QStringLiteral("BitBtn16"), QStringLiteral("删除"));
    BitBtn39 = admin::button(Panel21, QStringLiteral("BitBtn39"), QStringLiteral("关闭"));
    pb->addStretch();
    pb->addWidget(BitBtn5);
    pb->addWidget(BitBtn16);
    pb->addWidget(BitBtn39);
    p->addLayout(pb);
    Panel21->hide();

    connect(CheckBox8, &QCheckBox::toggled, this, &TxtszForm::CheckBox8Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &TxtszForm::CheckBox9Click);
    connect(CheckBox12, &QCheckBox::toggled, this, &TxtszForm::CheckBox12Click);
    // "pressed" comes before the box toggles, as the mouse-down did.
    connect(CheckBox6, &QCheckBox::pressed, this, &TxtszForm::CheckBox6MouseDown);
    connect(CheckBox7, &QCheckBox::pressed, this, &TxtszForm::CheckBox7MouseDown);
    connect(CheckBox8, &QCheckBox::pressed, this, &TxtszForm::CheckBox8MouseDown);
    connect(CheckBox9, &QCheckBox::pressed, this, &TxtszForm::CheckBox9MouseDown);
    connect(CheckBox12, &QCheckBox::pressed, this, &TxtszForm::CheckBox12MouseDown);
    connect(CheckBox15, &QCheckBox::pressed, this, &TxtszForm::CheckBox15MouseDown);
    connect(CheckBox10, &QCheckBox::pressed, this, &TxtszForm::CheckBox10MouseDown);
    connect(CheckBox11, &QCheckBox::pressed, this, &TxtszForm::CheckBox11MouseDown);
    connect(CheckBox13, &QCheckBox::pressed, this, &TxtszForm::CheckBox13MouseDown);
    connect(CheckBox14, &QCheckBox::pressed, this, &TxtszForm::CheckBox14MouseDown);
    connect(BitBtn38, &QPushButton::clicked, this, &TxtszForm::BitBtn38Click);
    connect(BitBtn36, &QPushButton::clicked, this, &TxtszForm::BitBtn36Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TxtszForm::SpeedButton1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TxtszForm::BitBtn5Click);
    connect(BitBtn16, &QPushButton::clicked, this, &TxtszForm::BitBtn16Click);
    connect(BitBtn39, &QPushButton::clicked, this, &TxtszForm::BitBtn39Click);
}

// ---- Grids ----

data::Query* TxtszForm::datasetOf(QTableView* grid) const
{
    TzorvexDMForm& d = dm();
    if (grid == DBGrid1)
        return &d.ADODS_fjlx;
    if (grid == DBGrid2)
        return &d.ADODS_spfj;
    if (grid == DBGrid3)
        return &d.ADODS_splb;
    if (grid == DBGrid4)
        return &d.ADODS_spxx;
    if (grid == DBGrid5)
        return &d.ADODS_bc;
    if (grid == DBGrid6)
        return &d.ADODS_jslx;
    if (grid == DBGrid7)
        return &d.ADODS_js;
    if (grid == DBGrid8)
        return &d.ADODS_hydj;
    if (grid == DBGrid9)
        return &d.ADODS_yhfa;
    if (grid == DBGrid10)
        return &d.ADODS_zdjf;
    if (grid == DBGrid11)
        return &d.ADOQ_yhmx;
    return nullptr;
}

void TxtszForm::LayoutGrid(QTableView* grid)
{
    static const QList<QPair<QString, QList<int>>> widths = {
        {QStringLiteral("DBGrid1"), {0, 170, 170, 170}},
        {QStringLiteral("DBGrid2"), {0, 90, 90, 90, 90, 150}},
        {QStringLiteral("DBGrid3"), {200, 310}},
        {QStringLiteral("DBGrid4"), {80, 80, 110, 60, 60, 60, 60}},
        {QStringLiteral("DBGrid5"), {65, 65, 65, 0}},
        {QStringLiteral("DBGrid6"), {80, 115}},
        {QStringLiteral("DBGrid7"), {70, 70, 70, 80, 80, 120, 150}},
        {QStringLiteral("DBGrid8"), {125, 125, 125, 125}},
        {QStringLiteral("DBGrid9"), {175, 175}},
        {QStringLiteral("DBGrid10"), {80, 90, 90, 100, 150, 80, 140}},
        {QStringLiteral("DBGrid11"), {120, 120, 110}},
    };
    for (const auto& [name, list] : widths) {
        if (grid->objectName() == name) {
            ui::setColumnWidths(grid, list);
            return;
        }
    }
}

void TxtszForm::ReopenGrid(QTableView* grid)
{
    if (grid == DBGrid11) {
        reopenSchemeItems();
        return;
    }
    data::Query* ds = datasetOf(grid);
    if (!ds)
        return;
    // The dataset keeps the statement and values of its filter, so a plain reopen keeps it.
    if (ds->isOpen())
        ds->refresh();
    else
        ds->open();
    LayoutGrid(grid);
}

void TxtszForm::setFilter(data::Query* dataset, const QString& where, const QVariantList& values)
{
    QString* base = dataset == &dm().ADODS_spfj ? &m_spfjSql : dataset == &dm().ADODS_spxx ? &m_spxxSql : &m_jsSql;
    if (base->isEmpty())
        *base = dataset->sql();
    QString sql = *base;
    const int order = sql.indexOf(QStringLiteral(" order by "), 0, Qt::CaseInsensitive);
    const QString condition = QStringLiteral(" where ") + where;
    if (order >= 0)
        sql.insert(order, condition);
    else
        sql += condition;
    dataset->close();
    if (auto* ds = qobject_cast<data::Dataset*>(dataset))
        ds->setSQL(sql);
    else
        dataset->setSQL(sql);
    dataset->clearBindings();
    for (int i = 0; i < values.size(); ++i)
        dataset->bind(QStringLiteral("f%1").arg(i + 1), values[i]);
    dataset->open();
}

void TxtszForm::clearFilter(data::Query* dataset)
{
    QString* base = dataset == &dm().ADODS_spfj ? &m_spfjSql : dataset == &dm().ADODS_spxx ? &m_spxxSql : &m_jsSql;
    if (base->isEmpty())
        return; // never filtered
    const bool wasOpen = dataset->isOpen();
    dataset->close();
    if (auto* ds = qobject_cast<data::Dataset*>(dataset))
        ds->setSQL(*base);
    else
        dataset->setSQL(*base);
    dataset->clearBindings();
    base->clear();
    if (wasOpen)
        dataset->open();
}

void TxtszForm::ComboBox2Change()
{
    clearFilter(&dm().ADODS_spfj);
    QString name;
    QString nature;
    if (ComboBox2->currentIndex() > 0 && admin::splitTypeEntry(ComboBox2->currentText(), &name, &nature))
        setFilter(&dm().ADODS_spfj, QStringLiteral("[名称]=:f1 and [性质]=:f2"), {name, nature});
    LayoutGrid(DBGrid2);
}

void TxtszForm::ComboBox3Change()
{
    clearFilter(&dm().ADODS_spxx);
    if (ComboBox3->currentIndex() > 0)
        setFilter(&dm().ADODS_spxx, QStringLiteral("[项目类别]=:f1"), {ComboBox3->currentText()});
    LayoutGrid(DBGrid4);
}

void TxtszForm::ComboBox4Change()
{
    clearFilter(&dm().ADODS_js);
    if (ComboBox4->currentIndex() > 0)
        setFilter(&dm().ADODS_js, QStringLiteral("[技师类型]=:f1"), {ComboBox4->currentText()});
    LayoutGrid(DBGrid7);
}

data::Query* TxtszForm::selectedRow(QTableView* grid) const
{
    data::Query* ds = datasetOf(grid);
    if (!ds || !ds->isOpen() || ds->isEmpty() || !ds->hasRow())
        return nullptr;
    return ds;
}

void TxtszForm::deleteSelected(QTableView* grid, data::Dataset& rows, const QString& question)
{
    if (!selectedRow(grid) || !deleteConfirmed(question))
        return;
    if (!ui::runAction(dm().mainADOC, [&] { rows.remove(); }))
        ui::guarded([&] { ReopenGrid(grid); });
}

// ---- Loading and closing ----

void TxtszForm::LoadSettingsWindow(int page)
{
    const bool loaded = ui::guarded([&] {
        TzorvexDMForm& d = dm();
        ReopenGrid(DBGrid1);

        const QSignalBlocker b2(ComboBox2);
        ComboBox2->clear();
        ComboBox2->addItem(QStringLiteral("所有包间"));
        ComboBox2->addItems(admin::typeEntries());
        ComboBox2->setCurrentIndex(0);

        ReopenGrid(DBGrid2);
        ReopenGrid(DBGrid3);

        const QSignalBlocker b3(ComboBox3);
        ComboBox3->clear();
        ComboBox3->addItem(QStringLiteral("所有项目"));
        d.ADODS_list.close();
        d.ADODS_list.setSQL(QStringLiteral("select [商品类别] from [商品类别] order by rowid"));
        d.ADODS_list.open();
        for (; !d.ADODS_list.eof(); d.ADODS_list.next())
            ComboBox3->addItem(d.ADODS_list.text(QStringLiteral("商品类别")));
        d.ADODS_list.close();
        ComboBox3->setCurrentIndex(0);

        ReopenGrid(DBGrid4);
        loadTechnicianSettings();
        ReopenGrid(DBGrid5);
        ReopenGrid(DBGrid6);

        const QSignalBlocker b4(ComboBox4);
        ComboBox4->clear();
        ComboBox4->addItem(QStringLiteral("所有技师"));
        d.ADODS_list.close();
        d.ADODS_list.setSQL(QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
        d.ADODS_list.open();
        for (; !d.ADODS_list.eof(); d.ADODS_list.next())
            ComboBox4->addItem(d.ADODS_list.text(QStringLiteral("技师类型")));
        d.ADODS_list.close();
        ComboBox4->setCurrentIndex(0);

        ReopenGrid(DBGrid7);
        loadMemberSettings();
        ReopenGrid(DBGrid8);
        loadCheckoutSettings();
        ReopenGrid(DBGrid10);
        loadAllDaySettings();
    });
    if (!loaded)
        return;
    Panel21->hide();
    PageControl1->setCurrentIndex(page);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    ui::showModal(this);
}

void TxtszForm::loadTechnicianSettings()
{
    data::Dataset& ds = dm().ADODS_jszt;
    ds.close();
    ds.open();
    CheckBox1->setChecked(ds.flag(QStringLiteral("启用状态")));
    CheckBox2->setChecked(ds.flag(QStringLiteral("自动排班")));
    CheckBox16->setChecked(CheckBox1->isChecked() && ds.flag(QStringLiteral("连续服务")));
    CheckBox16->setEnabled(CheckBox1->isChecked());
    ds.close();
}

void TxtszForm::loadMemberSettings()
{
    data::Dataset& ds = dm().ADODS_hysz;
    ds.close();
    ds.open();
    CheckBox3->setChecked(ds.flag(QStringLiteral("启用积分")));
    CheckBox4->setChecked(ds.flag(QStringLiteral("启用比例")));
    CheckBox5->setChecked(ds.flag(QStringLiteral("启用提醒")));
    Edit2->setText(shortest(ds.real(QStringLiteral("消费积分"))));
    Edit3->setText(shortest(ds.real(QStringLiteral("折对比例"))));
    Edit9->setText(QString::number(ds.integer(QStringLiteral("生日提醒"))));
    ds.close();
    Edit2->setEnabled(CheckBox3->isChecked());
    Edit3->setEnabled(CheckBox4->isChecked());
    Edit9->setEnabled(CheckBox5->isChecked());
}

void TxtszForm::loadCheckoutSettings()
{
    data::Dataset& ds = dm().ADODS_xfsz;
    ds.close();
    ds.open();
    const QList<QPair<QCheckBox*, QString>> flags = {
        {CheckBox6, QStringLiteral("结帐取整")},      {CheckBox7, QStringLiteral("结帐四舍五入")},
        {CheckBox8, QStringLiteral("启用全场打折")},  {CheckBox9, QStringLiteral("启用消费打折")},
        {CheckBox10, QStringLiteral("会员打折")},     {CheckBox11, QStringLiteral("非会员打折")},
        {CheckBox12, QStringLiteral("启用消费优惠")}, {CheckBox13, QStringLiteral("会员优惠")},
        {CheckBox14, QStringLiteral("非会员优惠")},   {CheckBox15, QStringLiteral("启用消费打折方案")},
        {CheckBox18, QStringLiteral("任意打折")}};
    for (const auto& [box, column] : flags)
        box->setChecked(ds.flag(column));
    Edit4->setText(shortest(ds.real(QStringLiteral("全场打折比率"))));
    Edit5->setText(shortest(ds.real(QStringLiteral("消费打折金额"))));
    Edit6->setText(shortest(ds.real(QStringLiteral("消费打折"))));
    Edit7->setText(shortest(ds.real(QStringLiteral("消费优惠金额"))));
    Edit8->setText(shortest(ds.real(QStringLiteral("优惠金额"))));
    ds.close();
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7, Edit8})
        e->setEnabled(false);
    if (CheckBox8->isChecked())
        Edit4->setEnabled(true);
    else if (CheckBox9->isChecked()) {
        Edit5->setEnabled(true);
        Edit6->setEnabled(true);
    } else if (CheckBox12->isChecked()) {
        Edit7->setEnabled(true);
        Edit8->setEnabled(true);
    }
}

void TxtszForm::loadAllDaySettings()
{
    data::Dataset& ds = dm().ADODS_qtjf;
    ds.close();
    ds.open();
    MaskEdit2->setText(ds.text(QStringLiteral("全天计费")));
    MaskEdit3->setText(ds.text(QStringLiteral("半天计费")));
    MaskEdit4->setText(ds.text(QStringLiteral("一天计费")));
    MaskEdit5->setText(ds.text(QStringLiteral("时间转全天")));
    RxSpinEdit1->setValue(int(ds.integer(QStringLiteral("宽限时间"))));
    RxSpinEdit2->setValue(int(ds.integer(QStringLiteral("小时转全天"))));
    CheckBox20->setChecked(ds.flag(QStringLiteral("不足一天计费")));
    ds.close();
}

void TxtszForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TxtszForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TxtszForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    TzorvexDMForm& d = dm();
    d.ADODS_fjlx.close();
    clearFilter(&d.ADODS_spfj);
    d.ADODS_spfj.close();
    d.ADODS_hydj.close();
    d.ADODS_bc.close();
    d.ADODS_jslx.close();
    clearFilter(&d.ADODS_js);
    d.ADODS_js.close();
    d.ADODS_zdjf.close();
    d.ADODS_splb.close();
    clearFilter(&d.ADODS_spxx);
    d.ADODS_spxx.close();
    d.ADODS_yhfa.close();
    d.ADOQ_yhmx.close();
}

void TxtszForm::BitBtn35Click()
{
    FormClose();
    close();
}

// ---- Single-row settings ----

void TxtszForm::CheckBox1Click()
{
    if (!CheckBox1->isChecked())
        CheckBox16->setChecked(false);
    CheckBox16->setEnabled(CheckBox1->isChecked());
}

void TxtszForm::CheckBox3Click()
{
    Edit2->setEnabled(CheckBox3->isChecked());
}

void TxtszForm::CheckBox4Click()
{
    Edit3->setEnabled(CheckBox4->isChecked());
}

void TxtszForm::CheckBox5Click()
{
    Edit9->setEnabled(CheckBox5->isChecked());
}

void TxtszForm::CheckBox8Click()
{
    Edit4->setEnabled(CheckBox8->isChecked());
}

void TxtszForm::CheckBox9Click()
{
    Edit5->setEnabled(CheckBox9->isChecked());
    Edit6->setEnabled(CheckBox9->isChecked());
}

void TxtszForm::CheckBox12Click()
{
    Edit7->setEnabled(CheckBox12->isChecked());
    Edit8->setEnabled(CheckBox12->isChecked());
}

void TxtszForm::CheckBox6MouseDown()
{
    CheckBox7->setChecked(false);
}

void TxtszForm::CheckBox7MouseDown()
{
    CheckBox6->setChecked(false);
}

void TxtszForm::clearModes(QCheckBox* pressed)
{
    for (QCheckBox* mode : {CheckBox8, CheckBox9, CheckBox12, CheckBox15})
        if (mode != pressed)
            mode->setChecked(false);
}

void TxtszForm::CheckBox8MouseDown()
{
    clearModes(CheckBox8);
}

void TxtszForm::CheckBox9MouseDown()
{
    clearModes(CheckBox9);
}

void TxtszForm::CheckBox12MouseDown()
{
    clearModes(CheckBox12);
}

void TxtszForm::CheckBox15MouseDown()
{
    clearModes(CheckBox15);
}

void TxtszForm::CheckBox10MouseDown()
{
    CheckBox11->setChecked(false);
}

void TxtszForm::CheckBox11MouseDown()
{
    CheckBox10->setChecked(false);
}

void TxtszForm::CheckBox13MouseDown()
{
    CheckBox14->setChecked(false);
}

void TxtszForm::CheckBox14MouseDown()
{
    CheckBox13->setChecked(false);
}

void TxtszForm::BitBtn38Click()
{
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7, Edit8})
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    // Every box is read before anything is checked or written: a text that is no number ends
    // the save with the conversion error.
    double values[5] = {};
    if (!ui::guarded([&] {
            int i = 0;
            for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7, Edit8})
                values[i++] = admin::numberOf(e);
        }))
        return;
    const QString rateRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");
    if (CheckBox8->isChecked() && values[0] > 1) {
        admin::refuse(Edit4, rateRefusal, QMessageBox::Warning);
        return;
    }
    if (CheckBox9->isChecked() && values[2] > 1) {
        admin::refuse(Edit6, rateRefusal, QMessageBox::Warning);
        return;
    }
    const bool saved = ui::runAction(dm().mainADOC, [&] {
        admin::change(QStringLiteral("update [消费设置] set [结帐取整]=:jzqz,[结帐四舍五入]=:jzsswr,"
                                     "[启用全场打折]=:qyqcdz,[全场打折比率]=:qcdzbl,[启用消费打折]=:qyxfdz,"
                                     "[消费打折金额]=:xfdzje,[消费打折]=:xfdz,[会员打折]=:hydz,[非会员打折]=:fhydz,"
                                     "[启用消费优惠]=:qyxfyh,[消费优惠金额]=:xfyhje,[优惠金额]=:yhje,[会员优惠]=:hyyh,"
                                     "[非会员优惠]=:fhyyh,[启用消费打折方案]=:qydzfa,[任意打折]=:rydz"),
                      {{QStringLiteral("jzqz"), CheckBox6->isChecked()},
                       {QStringLiteral("jzsswr"), CheckBox7->isChecked()},
                       {QStringLiteral("qyqcdz"), CheckBox8->isChecked()},
                       {QStringLiteral("qcdzbl"), values[0]},
                       {QStringLiteral("qyxfdz"), CheckBox9->isChecked()},
                       {QStringLiteral("xfdzje"), values[1]},
                       {QStringLiteral("xfdz"), values[2]},
                       {QStringLiteral("hydz"), CheckBox10->isChecked()},
                       {QStringLiteral("fhydz"), CheckBox11->isChecked()},
                       {QStringLiteral("qyxfyh"), CheckBox12->isChecked()},
                       {QStringLiteral("xfyhje"), values[3]},
                       {QStringLiteral("yhje"), values[4]},
                       {QStringLiteral("hyyh"), CheckBox13->isChecked()},
                       {QStringLiteral("fhyyh"), CheckBox14->isChecked()},
                       {QStringLiteral("qydzfa"), CheckBox15->isChecked()},
                       {QStringLiteral("rydz"), CheckBox18->isChecked()}});
    });
    if (saved)
        ui::warning(QStringLiteral("设置保存成功！"));
}

void TxtszForm::BitBtn28Click()
{
    if (CheckBox3->isChecked()) {
        bool number = false;
        const double base = Edit2->text().trimmed().toDouble(&number);
        if (Edit2->text().trimmed().isEmpty() || (number && base == 0)) {
            admin::refuse(Edit2, QStringLiteral("如果启用会员积分制，则消费基数不能为空或零！"), QMessageBox::Warning);
            return;
        }
    }
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("1"));
    if (Edit9->text().isEmpty())
        Edit9->setText(QStringLiteral("0"));
    const bool saved = ui::runAction(dm().mainADOC, [&] {
        admin::change(QStringLiteral("update [会员设置] set [启用积分]=:qyjf,[消费积分]=:xfjf,[启用比例]=:qybl,"
                                     "[折对比例]=:zdbl,[启用提醒]=:qytx,[生日提醒]=:srtx"),
                      {{QStringLiteral("qyjf"), CheckBox3->isChecked()},
                       {QStringLiteral("xfjf"), admin::numberOf(Edit2)},
                       {QStringLiteral("qybl"), CheckBox4->isChecked()},
                       {QStringLiteral("zdbl"), admin::numberOf(Edit3)},
                       {QStringLiteral("qytx"), CheckBox5->isChecked()},
                       {QStringLiteral("srtx"), admin::integerOf(Edit9)}});
    });
    if (saved)
        ui::warning(QStringLiteral("设置保存成功！"));
}

void TxtszForm::BitBtn18Click()
{
    const bool saved = ui::runAction(dm().mainADOC, [&] {
        admin::change(QStringLiteral("update [技师状态] set [启用状态]=:qyzt,[自动排班]=:zdpb,[连续服务]=:lxfw"),
                      {{QStringLiteral("qyzt"), CheckBox1->isChecked()},
                       {QStringLiteral("zdpb"), CheckBox2->isChecked()},
                       {QStringLiteral("lxfw"), CheckBox16->isChecked()}});
        if (!CheckBox1->isChecked())
            admin::change(QStringLiteral("update [技师] set [当前状态]=:zt,[当前服务对象]=''"),
                          {{QStringLiteral("zt"), QStringLiteral("闲")}});
    });
    if (saved)
        ui::warning(QStringLiteral("设置保存成功！"));
}

void TxtszForm::BitBtn36Click()
{
    const bool saved = ui::runAction(dm().mainADOC, [&] {
        admin::change(QStringLiteral("update [全天计费] set [全天计费]=:qtjf,[半天计费]=:btjf,[一天计费]=:ytjf,"
                                     "[宽限时间]=:kxsj,[不足一天计费]=:bzytjf,[小时转全天]=:xszqt,[时间转全天]=:sjzqt"),
                      {{QStringLiteral("qtjf"), timeBoxText(MaskEdit2)},
                       {QStringLiteral("btjf"), timeBoxText(MaskEdit3)},
                       {QStringLiteral("ytjf"), timeBoxText(MaskEdit4)},
                       {QStringLiteral("kxsj"), RxSpinEdit1->value()},
                       {QStringLiteral("bzytjf"), CheckBox20->isChecked()},
                       {QStringLiteral("xszqt"), RxSpinEdit2->value()},
                       {QStringLiteral("sjzqt"), timeBoxText(MaskEdit5)}});
    });
    if (saved)
        ui::warning(QStringLiteral("设置保存成功！"));
}

// ---- Openers of the hand-tag and room dialogs ----

void TxtszForm::BitBtn2Click()
{
    TfjlxForm* f = app::forms().fjlxForm;
    if (!ui::guarded([&] { f->Reset(); }))
        return;
    f->Edit1->setEnabled(true);
    f->ComboBox1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn3Click()
{
    data::Query* row = selectedRow(DBGrid1);
    if (!row)
        return;
    TfjlxForm* f = app::forms().fjlxForm;
    const int id = int(row->integer(QStringLiteral("编号")));
    const bool ready = ui::guarded([&] {
        f->Reset();
        data::Query& q = dm().ADOQ_change;
        q.close();
        q.setSQL(QStringLiteral("select * from [房间类型] where [编号]=:bh"));
        q.clearBindings();
        q.bind(QStringLiteral("bh"), id);
        q.open();
        if (q.hasRow()) {
            f->Edit1->setText(q.text(QStringLiteral("项目名称")));
            f->Edit2->setText(QString::number(q.integer(QStringLiteral("容纳人数"))));
            const QString nature = q.text(QStringLiteral("项目性质"));
            {
                const QSignalBlocker block(f->ComboBox1);
                f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(nature));
            }
            const QString billing = q.text(QStringLiteral("计费方式"));
            f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(billing));
            f->CurrencyEdit1->setValue(q.real(QStringLiteral("最低消费")));
            f->CurrencyEdit2->setValue(q.real(QStringLiteral("全天房价")));
            f->CurrencyEdit3->setValue(q.real(QStringLiteral("超员费")));
            {
                const QSignalBlocker block(f->CheckBox1);
                f->CheckBox1->setChecked(!billing.isEmpty());
            }
            f->ComboBox2->setEnabled(!billing.isEmpty());
            if (nature == kRoom) {
                f->CheckBox2->setChecked(q.flag(QStringLiteral("免浴资")));
                f->CheckBox2->setEnabled(true);
                f->RadioButton1->setAutoExclusive(false);
                f->RadioButton2->setAutoExclusive(false);
                f->RadioButton1->setChecked(false);
                f->RadioButton2->setChecked(false);
                f->RadioButton1->setAutoExclusive(true);
                f->RadioButton2->setAutoExclusive(true);
                f->RadioButton1->setEnabled(false);
                f->RadioButton2->setEnabled(false);
                f->Label10->setEnabled(false);
            } else {
                f->CheckBox2->setChecked(false);
                f->CheckBox2->setEnabled(false);
                const bool men = q.text(QStringLiteral("消费浴资")) == QStringLiteral("男浴资");
                f->RadioButton1->setChecked(men);
                f->RadioButton2->setChecked(!men);
                f->RadioButton1->setEnabled(true);
                f->RadioButton2->setEnabled(true);
                f->Label10->setEnabled(true);
            }
        }
        q.close();
    });
    if (!ready)
        return;
    f->Edit1->setEnabled(false);
    f->ComboBox1->setEnabled(false);
    f->IsNew = false;
    f->EditingTypeId = id;
    ui::showModal(f);
}

void TxtszForm::BitBtn6Click()
{
    TspfjForm* f = app::forms().spfjForm;
    if (!ui::guarded([&] {
            f->ComboBox1->clear();
            f->ComboBox1->addItems(admin::typeEntries());
        }))
        return;
    f->ComboBox1->setCurrentIndex(f->ComboBox1->count() > 0 ? 0 : -1);
    f->Edit1->clear();
    f->Edit2->clear();
    f->Edit1->setEnabled(true);
    f->ComboBox1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn7Click()
{
    TplspfjForm* f = app::forms().plspfjForm;
    if (!ui::guarded([&] {
            f->ComboBox1->clear();
            f->ComboBox1->addItems(admin::typeEntries());
        }))
        return;
    f->ComboBox1->setCurrentIndex(f->ComboBox1->count() > 0 ? 0 : -1);
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4})
        e->clear();
    f->RadioButton1->setChecked(true);
    f->RadioButton2->setChecked(false);
    ui::showModal(f);
}

void TxtszForm::BitBtn8Click()
{
    data::Query* row = selectedRow(DBGrid2);
    if (!row)
        return;
    const QString state = row->text(QStringLiteral("状态"));
    if (state == kInUse || state == kBooked) {
        refuseInUse(QStringLiteral("此手牌正在使用，不能修改！"));
        return;
    }
    TspfjForm* f = app::forms().spfjForm;
    const QString entry = admin::typeEntry(row->text(QStringLiteral("名称")), row->text(QStringLiteral("性质")));
    const QString number = row->text(QStringLiteral("编号"));
    const QString area = row->text(QStringLiteral("所在区域"));
    const int id = int(row->integer(QStringLiteral("ID")));
    if (!ui::guarded([&] {
            f->ComboBox1->clear();
            f->ComboBox1->addItems(admin::typeEntries());
        }))
        return;
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(entry));
    f->Edit1->setText(number);
    f->Edit2->setText(area);
    f->Edit1->setEnabled(false);
    f->ComboBox1->setEnabled(false);
    f->IsNew = false;
    f->EditingTagId = id;
    ui::showModal(f);
}

// ---- Openers of the other catalogue dialogs ----

void TxtszForm::BitBtn10Click()
{
    TsplbForm* f = app::forms().splbForm;
    f->Edit1->clear();
    f->Edit1->setEnabled(true);
    f->RadioButton1->setChecked(false);
    f->RadioButton2->setChecked(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn11Click()
{
    data::Query* row = selectedRow(DBGrid3);
    if (!row)
        return;
    TsplbForm* f = app::forms().splbForm;
    f->Edit1->setText(row->text(QStringLiteral("商品类别")));
    f->Edit1->setEnabled(false);
    const bool needs = row->text(QStringLiteral("是否需要服务生提供服务")) == QStringLiteral("需要");
    f->RadioButton1->setChecked(needs);
    f->RadioButton2->setChecked(!needs);
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn13Click()
{
    TspszForm* f = app::forms().spszForm;
    if (!ui::guarded([&] {
            TzorvexDMForm& d = dm();
            f->ComboBox1->clear();
            f->ComboBox1->addItem(QStringLiteral("预设单价"));
            d.ADODS_list.close();
            d.ADODS_list.setSQL(QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox1->addItem(d.ADODS_list.text(QStringLiteral("包厢计费类型")));
            d.ADODS_list.close();
            f->ComboBox2->clear();
            d.ADODS_list.setSQL(QStringLiteral("select [商品类别] from [商品类别] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox2->addItem(d.ADODS_list.text(QStringLiteral("商品类别")));
            d.ADODS_list.close();
        }))
        return;
    f->ComboBox1->setCurrentIndex(0);
    f->ComboBox2->setCurrentIndex(f->ComboBox2->count() > 0 ? 0 : -1);
    // The boxes first: clearing "允许兑换" writes "0" into Edit5, which must start empty.
    f->CheckBox1->setChecked(false);
    f->CheckBox2->setChecked(false);
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5})
        e->clear();
    f->CurrencyEdit1->setValue(0);
    f->CurrencyEdit2->setValue(0);
    f->Edit5->setEnabled(false);
    f->Edit1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn14Click()
{
    data::Query* row = selectedRow(DBGrid4);
    if (!row)
        return;
    const QString code = row->text(QStringLiteral("项目编码"));
    TspszForm* f = app::forms().spszForm;
    if (!ui::guarded([&] {
            TzorvexDMForm& d = dm();
            f->ComboBox1->clear();
            f->ComboBox1->addItem(QStringLiteral("预设单价"));
            d.ADODS_list.close();
            d.ADODS_list.setSQL(QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox1->addItem(d.ADODS_list.text(QStringLiteral("包厢计费类型")));
            d.ADODS_list.close();
            f->ComboBox2->clear();
            d.ADODS_list.setSQL(QStringLiteral("select [商品类别] from [商品类别] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox2->addItem(d.ADODS_list.text(QStringLiteral("商品类别")));
            d.ADODS_list.close();
        }))
        return;
    f->ComboBox1->setCurrentIndex(0);
    f->ComboBox2->setCurrentIndex(f->ComboBox2->count() > 0 ? 0 : -1);
    // The boxes first: clearing "允许兑换" writes "0" into Edit5, which must start empty.
    f->CheckBox1->setChecked(false);
    f->CheckBox2->setChecked(false);
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5})
        e->clear();
    f->CurrencyEdit1->setValue(0);
    f->CurrencyEdit2->setValue(0);
    f->Edit5->setEnabled(false);
    f->Edit1->setText(code);
    f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(row->text(QStringLiteral("项目类别"))));
    f->Edit2->setText(row->text(QStringLiteral("项目名称")));
    f->CurrencyEdit2->setValue(row->real(QStringLiteral("预设单价")));
    f->CheckBox1->setChecked(row->flag(QStringLiteral("进货标记")));
    f->Edit4->setText(shortest(row->real(QStringLiteral("报警库存"))));
    if (!ui::guarded([&] {
            data::Query& q = dm().ADOQ_xmbmxx;
            q.close();
            q.bind(QStringLiteral("xmbm"), code);
            q.open();
            if (q.hasRow()) {
                f->Edit3->setText(q.text(QStringLiteral("单位")));
                f->Edit5->setText(QString::number(q.integer(QStringLiteral("兑换积分"))));
                f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(q.text(QStringLiteral("计费方式"))));
                f->CurrencyEdit1->setValue(q.real(QStringLiteral("单位成本")));
                f->CheckBox2->setChecked(q.flag(QStringLiteral("允许兑换")));
                f->Edit5->setEnabled(f->CheckBox2->isChecked());
            }
            q.close();
        }))
        return;
    f->Edit1->setEnabled(false);
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn17Click()
{
    data::Query* row = selectedRow(DBGrid4);
    if (!row)
        return;
    QString needs;
    bool found = false;
    if (!ui::guarded([&] {
            data::Query& q = dm().ADOQ_change;
            q.close();
            q.setSQL(QStringLiteral("select [是否需要服务生提供服务] from [商品类别] where [商品类别]=:lb"));
            q.clearBindings();
            q.bind(QStringLiteral("lb"), row->text(QStringLiteral("项目类别")));
            q.open();
            found = q.hasRow();
            needs = q.text(QStringLiteral("是否需要服务生提供服务"));
            q.close();
        }))
        return;
    if (!found)
        return;
    if (needs == QStringLiteral("不需要")) {
        refuseInUse(QStringLiteral("当前的消费项目不能设置项目提成！"));
        return;
    }
    TtcszForm* f = app::forms().tcszForm;
    const QString code = row->text(QStringLiteral("项目编码"));
    const QString category = row->text(QStringLiteral("项目类别"));
    const QString name = row->text(QStringLiteral("项目名称"));
    const double price = row->real(QStringLiteral("预设单价"));
    QStringList types;
    if (!ui::guarded([&] {
            data::Dataset& list = dm().ADODS_list;
            list.setSQL(QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
            list.open();
            for (; !list.eof(); list.next())
                types << list.text(QStringLiteral("技师类型"));
            list.close();
        }))
        return;
    f->ComboBox1->clear();
    f->ComboBox1->addItems(types);
    f->ComboBox1->setCurrentIndex(types.isEmpty() ? -1 : 0);
    f->Edit1->setText(QStringLiteral("0.00"));
    f->Edit2->setText(QStringLiteral("0.00"));
    f->RadioButton1->setChecked(true);
    f->CheckBox1->setChecked(true);
    f->Label7->setText(name);
    f->Label8->setText(core::formatMoney(price) + QStringLiteral("元"));

    // The item's rules go onto the scratch list, where the dialog edits them.
    qint64 lastKind = 0;
    bool copied = false;
    TzorvexDMForm& d = dm();
    if (!ui::runAction(d.mainADOC, [&] {
            d.ADODS_tmptcsz.close();
            data::Query clear(d.mainADOC, QStringLiteral("delete from [临时提成设置]"));
            clear.execSQL();
            data::Query copy(d.mainADOC,
                             QStringLiteral("insert into [临时提成设置] ([技师类型],[轮单提成],[点单提成],[提成类别]) "
                                            "select [技师类型],[轮单提成],[点单提成],[提成类别] from [提成设置] "
                                            "where [项目编码]=:xmbm order by rowid"));
            copy.bind(QStringLiteral("xmbm"), code);
            copied = copy.execSQL() > 0;
            d.ADODS_tmptcsz.open();
            if (copied) {
                d.ADODS_tmptcsz.setRow(d.ADODS_tmptcsz.recordCount() - 1);
                lastKind = d.ADODS_tmptcsz.integer(QStringLiteral("提成类别"));
                d.ADODS_tmptcsz.first();
            }
        }))
        return;
    ui::setColumnWidths(f->DBGrid1, {60, 60, 60, 0});
    if (copied) {
        if (lastKind == 1)
            f->RadioButton1->setChecked(true);
        else
            f->RadioButton2->setChecked(true);
    }
    f->ItemCode = code;
    f->ItemCategory = category;
    ui::showModal(f);
}

void TxtszForm::BitBtn19Click()
{
    TfwbcForm* f = app::forms().fwbcForm;
    f->Edit1->clear();
    f->Edit1->setEnabled(true);
    f->MaskEdit1->setText(QStringLiteral("00:00:00"));
    f->MaskEdit2->setText(QStringLiteral("23:59:59"));
    f->CheckBox1->setChecked(false);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn20Click()
{
    data::Query* row = selectedRow(DBGrid5);
    if (!row)
        return;
    TfwbcForm* f = app::forms().fwbcForm;
    f->Edit1->setText(row->text(QStringLiteral("班次")));
    f->Edit1->setEnabled(false);
    f->MaskEdit1->setText(row->text(QStringLiteral("上班时间")));
    f->MaskEdit2->setText(row->text(QStringLiteral("下班时间")));
    f->CheckBox1->setChecked(row->flag(QStringLiteral("不自动轮班")));
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn22Click()
{
    TfwsdjForm* f = app::forms().fwsdjForm;
    f->Edit1->clear();
    f->Edit2->clear();
    f->Edit1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn23Click()
{
    data::Query* row = selectedRow(DBGrid6);
    if (!row)
        return;
    TfwsdjForm* f = app::forms().fwsdjForm;
    f->Edit1->setText(row->text(QStringLiteral("类型编号")));
    f->Edit1->setEnabled(false);
    f->Edit2->setText(row->text(QStringLiteral("技师类型")));
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn25Click()
{
    TjsszForm* f = app::forms().jsszForm;
    if (!ui::guarded([&] {
            TzorvexDMForm& d = dm();
            f->ComboBox2->clear();
            d.ADODS_list.close();
            d.ADODS_list.setSQL(QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox2->addItem(d.ADODS_list.text(QStringLiteral("技师类型")));
            d.ADODS_list.close();
        }))
        return;
    f->ComboBox2->setCurrentIndex(f->ComboBox2->count() > 0 ? 0 : -1);
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4})
        e->clear();
    f->Memo1->clear();
    f->ComboBox1->setCurrentIndex(0);
    f->Edit1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn26Click()
{
    data::Query* row = selectedRow(DBGrid7);
    if (!row)
        return;
    TjsszForm* f = app::forms().jsszForm;
    if (!ui::guarded([&] {
            TzorvexDMForm& d = dm();
            f->ComboBox2->clear();
            d.ADODS_list.close();
            d.ADODS_list.setSQL(QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
            d.ADODS_list.open();
            for (; !d.ADODS_list.eof(); d.ADODS_list.next())
                f->ComboBox2->addItem(d.ADODS_list.text(QStringLiteral("技师类型")));
            d.ADODS_list.close();
        }))
        return;
    f->ComboBox2->setCurrentIndex(f->ComboBox2->count() > 0 ? 0 : -1);
    f->Edit1->setText(row->text(QStringLiteral("编号")));
    f->Edit1->setEnabled(false);
    f->Edit2->setText(row->text(QStringLiteral("姓名")));
    f->Edit3->setText(row->text(QStringLiteral("联系方式")));
    f->Edit4->setText(row->text(QStringLiteral("身份证号")));
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(row->text(QStringLiteral("性别"))));
    f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(row->text(QStringLiteral("技师类型"))));
    f->Memo1->setPlainText(row->text(QStringLiteral("描述")));
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn29Click()
{
    ThydjForm* f = app::forms().hydjForm;
    f->Edit1->clear();
    f->Edit2->clear();
    f->Edit3->setText(QStringLiteral("1"));
    f->Edit4->setText(QStringLiteral("1"));
    f->CheckBox1->setChecked(false);
    f->RxSpinEdit1->setValue(0);
    f->RxSpinEdit1->setEnabled(true);
    f->Edit1->setEnabled(true);
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn30Click()
{
    data::Query* row = selectedRow(DBGrid8);
    if (!row)
        return;
    ThydjForm* f = app::forms().hydjForm;
    const QString level = row->text(QStringLiteral("会员等级"));
    f->Edit1->setText(level);
    f->Edit1->setEnabled(false);
    f->Edit2->setText(QString::number(row->integer(QStringLiteral("初始积分"))));
    f->Edit3->setText(shortest(row->real(QStringLiteral("商品打折"))));
    f->Edit4->setText(shortest(row->real(QStringLiteral("房间费打折"))));
    f->RxSpinEdit1->setValue(0);
    f->RxSpinEdit1->setEnabled(true);
    if (!ui::guarded([&] {
            data::Query& q = dm().ADOQ_hydjxx;
            q.close();
            q.bind(QStringLiteral("hydj"), level);
            q.open();
            if (q.hasRow()) {
                const bool limited = q.flag(QStringLiteral("限制使用"));
                f->CheckBox1->setChecked(limited);
                f->RxSpinEdit1->setValue(int(q.integer(QStringLiteral("限制次数"))));
                f->RxSpinEdit1->setEnabled(limited);
            }
            q.close();
        }))
        return;
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn32Click()
{
    TjflxForm* f = app::forms().jflxForm;
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit4, f->Edit5})
        e->setText(QStringLiteral("1"));
    f->Edit3->clear();
    f->Edit3->setEnabled(true);
    for (QDoubleSpinBox* m : {f->CurrencyEdit1, f->CurrencyEdit2, f->CurrencyEdit3, f->CurrencyEdit4})
        m->setValue(0);
    f->RadioButton1->setChecked(false);
    f->RadioButton2->setChecked(true);
    f->GroupBox1->setTitle(QStringLiteral("开单点单1分钟后的计费方式"));
    f->IsNew = true;
    ui::showModal(f);
}

void TxtszForm::BitBtn33Click()
{
    data::Query* row = selectedRow(DBGrid10);
    if (!row)
        return;
    TjflxForm* f = app::forms().jflxForm;
    const QString tariff = row->text(QStringLiteral("包厢计费类型"));
    f->Edit3->setText(tariff);
    f->Edit3->setEnabled(false);
    f->Edit4->setText(QString::number(row->integer(QStringLiteral("计费单位(分钟)"))));
    f->Edit5->setText(QString::number(row->integer(QStringLiteral("计费时间片(分钟)"))));
    f->CurrencyEdit3->setValue(row->real(QStringLiteral("单位价格(元)")));
    f->CurrencyEdit4->setValue(row->real(QStringLiteral("最高消费")));
    const bool smallest = row->text(QStringLiteral("不足计费单位的计费方法")) == QStringLiteral("按最小计费单位计费");
    f->RadioButton1->setChecked(smallest);
    f->RadioButton2->setChecked(!smallest);
    f->Edit1->setText(QString::number(row->integer(QStringLiteral("进店后多久开始计费(分钟)"))));
    f->Edit2->setText(QStringLiteral("1"));
    f->CurrencyEdit1->setValue(0);
    f->CurrencyEdit2->setValue(0);
    if (!ui::guarded([&] {
            data::Query& q = dm().ADOQ_change;
            q.close();
            q.setSQL(QStringLiteral("select [开单时间2],[费用1],[费用2] from [钟点计费] where [包厢计费类型]=:lx"));
            q.clearBindings();
            q.bind(QStringLiteral("lx"), tariff);
            q.open();
            if (q.hasRow()) {
                f->Edit2->setText(QString::number(q.integer(QStringLiteral("开单时间2"))));
                f->CurrencyEdit1->setValue(q.real(QStringLiteral("费用1")));
                f->CurrencyEdit2->setValue(q.real(QStringLiteral("费用2")));
            }
            q.close();
        }))
        return;
    f->IsNew = false;
    ui::showModal(f);
}

void TxtszForm::BitBtn5Click()
{
    TyhfaForm* f = app::forms().yhfaForm;
    f->Edit1->clear();
    f->Edit2->clear();
    f->Edit3->clear();
    f->CurrencyEdit1->setValue(0);
    f->CheckBox1->setChecked(false);
    f->CheckBox2->setChecked(false);
    TzorvexDMForm& d = dm();
    if (!ui::runAction(d.mainADOC, [&] {
            d.ADODS_xfyhsp.close();
            d.ADODS_xfyhsp.open();
            d.ADODS_tmpyhmx.close();
            data::Query clear(d.mainADOC, QStringLiteral("delete from [临时优惠明细]"));
            clear.execSQL();
            d.ADODS_tmpyhmx.open();
        }))
        return;
    ui::setColumnWidths(f->DBGrid1, {80, 90, 60});
    ui::setColumnWidths(f->DBGrid2, {90, 90, 80});
    ui::showModal(f);
}

// ---- Discount-scheme panel ----

void TxtszForm::reopenSchemeItems()
{
    TzorvexDMForm& d = dm();
    const QString scheme = d.ADODS_yhfa.isOpen() && d.ADODS_yhfa.hasRow()
                               ? d.ADODS_yhfa.text(QStringLiteral("方案名称"))
                               : QStringLiteral("XXXYYYZZZ");
    d.ADOQ_yhmx.close();
    d.ADOQ_yhmx.bind(QStringLiteral("famc"), scheme);
    d.ADOQ_yhmx.open();
    LayoutGrid(DBGrid11);
}

void TxtszForm::SpeedButton1Click()
{
    TzorvexDMForm& d = dm();
    if (!Panel21->isHidden()) {
        d.ADODS_yhfa.close();
        d.ADOQ_yhmx.close();
        Panel21->hide();
        return;
    }
    if (!ui::guarded([&] {
            ReopenGrid(DBGrid9);
            reopenSchemeItems();
        }))
        return;
    Panel21->show();
    Panel21->raise();
}

void TxtszForm::DBGrid9CellClick()
{
    ui::guarded([&] { reopenSchemeItems(); });
}

void TxtszForm::BitBtn39Click()
{
    dm().ADODS_yhfa.close();
    dm().ADOQ_yhmx.close();
    Panel21->hide();
}

// ---- Deletions ----

void TxtszForm::BitBtn4Click()
{
    data::Query* row = selectedRow(DBGrid1);
    if (!row)
        return;
    TzorvexDMForm& d = dm();
    const QString name = row->text(QStringLiteral("项目名称"));
    const QString nature = row->text(QStringLiteral("项目性质"));
    bool inUse = false;
    if (!ui::guarded([&] {
            data::Query& q = d.ADOQ_change;
            q.close();
            q.setSQL(QStringLiteral("select count(*) from [手牌房间] where [性质]=:xz and [名称]=:mc "
                                    "and ([状态]=:zy or [状态]=:yd)"));
            q.clearBindings();
            q.bind(QStringLiteral("xz"), nature);
            q.bind(QStringLiteral("mc"), name);
            q.bind(QStringLiteral("zy"), kInUse);
            q.bind(QStringLiteral("yd"), kBooked);
            q.open();
            inUse = q.field(0).toLongLong() > 0;
            q.close();
        }))
        return;
    if (inUse) {
        refuseInUse(QStringLiteral("此包间类型正在使用，不能删除！"));
        return;
    }
    if (!deleteConfirmed(QStringLiteral("删除此包间类型将连同属于此包间类型的手牌及商品全部删除！真的要删除？")))
        return;
    const qint64 typeId = row->integer(QStringLiteral("编号"));
    d.ADODS_spfj.close();
    d.ADODS_splb.close();
    d.ADODS_spxx.close();
    ui::runAction(d.mainADOC, [&] {
        const QVariantMap type = {{QStringLiteral("mc"), name}, {QStringLiteral("xz"), nature}};
        const bool room = nature == kRoom;
        const bool reserved = admin::isReservedCategory(name);
        if (room && reserved) {
            // A room type named like a system category takes only its rooms' own items with it
            // (found through the rooms, so before they go); the category, its goods and its rules stay.
            admin::change(QStringLiteral("delete from [商品信息] where [项目类别]=:mc and [项目编码] in "
                                         "(select [编号] from [手牌房间] where [名称]=:mc and [性质]=:xz) "
                                         "and [项目编码] not in ('001','002')"),
                          type);
        }
        admin::change(QStringLiteral("delete from [手牌房间] where [性质]=:xz and [名称]=:mc"), type);
        if (room && !reserved) {
            admin::change(QStringLiteral("delete from [提成设置] where [项目类别]=:mc"),
                          {{QStringLiteral("mc"), name}});
            admin::change(QStringLiteral("delete from [商品类别] where [商品类别]=:mc"),
                          {{QStringLiteral("mc"), name}});
            admin::change(QStringLiteral("delete from [商品信息] where [项目类别]=:mc and [项目编码] not in "
                                         "('001','002')"),
                          {{QStringLiteral("mc"), name}});
        }
        admin::change(QStringLiteral("delete from [房间类型] where [编号]=:bh"), {{QStringLiteral("bh"), typeId}});
    });
    // Whatever happened, the grids show what the database holds now.
    ui::guarded([&] {
        ReopenGrid(DBGrid1);
        ReopenGrid(DBGrid2);
        ReopenGrid(DBGrid3);
        ReopenGrid(DBGrid4);
    });
    if (TmainForm* main = app::forms().mainForm)
        main->RebuildBoard();
}

void TxtszForm::BitBtn9Click()
{
    data::Query* row = selectedRow(DBGrid2);
    if (!row)
        return;
    TzorvexDMForm& d = dm();
    const QString state = row->text(QStringLiteral("状态"));
    if (state == kInUse || state == kBooked) {
        refuseInUse(QStringLiteral("此手牌正在使用，不能删除！"));
        return;
    }
    if (!deleteConfirmed(QStringLiteral("删除后将不能恢复，真的要删除？"), ui::kHintCaption))
        return;
    const QString number = row->text(QStringLiteral("编号"));
    const QString name = row->text(QStringLiteral("名称"));
    const QString nature = row->text(QStringLiteral("性质"));
    const qint64 id = row->integer(QStringLiteral("ID"));
    const bool room = nature == kRoom;
    if (room)
        d.ADODS_spxx.close();
    const bool done = ui::runAction(d.mainADOC, [&] {
        // The bath fees are goods the system needs: a room numbered like one leaves it alone.
        if (room && !admin::isReservedGoods(number))
            admin::change(QStringLiteral("delete from [商品信息] where [项目编码]=:bm"),
                          {{QStringLiteral("bm"), number}});
        admin::change(QStringLiteral("delete from [手牌房间] where [ID]=:id"), {{QStringLiteral("id"), id}});
    });
    ui::guarded([&] {
        ReopenGrid(DBGrid2);
        if (room)
            ReopenGrid(DBGrid4);
    });
    if (!done)
        return;
    if (TmainForm* main = app::forms().mainForm) {
        if ((main->BoardMode == 1 && !room) || (main->BoardMode == 2 && room))
            main->RefreshBoardTab(admin::boardTabCaption(name, nature), name, nature);
    }
}

void TxtszForm::BitBtn12Click()
{
    data::Query* row = selectedRow(DBGrid3);
    if (!row)
        return;
    const QString category = row->text(QStringLiteral("商品类别"));
    if (admin::isReservedCategory(category)) {
        refuseInUse(QStringLiteral("此项目为系统项目类型，不能删除！"));
        return;
    }
    if (!deleteConfirmed(QStringLiteral("删除此商品类型将连同属于此商品类型的商品全部删除！真的要删除？")))
        return;
    TzorvexDMForm& d = dm();
    const qint64 rowid = d.ADODS_splb.rowid();
    d.ADODS_spxx.close();
    ui::runAction(d.mainADOC, [&] {
        admin::change(QStringLiteral("delete from [商品信息] where [项目类别]=:lb and [项目编码] not in ('001','002')"),
                      {{QStringLiteral("lb"), category}});
        admin::change(QStringLiteral("delete from [商品类别] where rowid=:r"), {{QStringLiteral("r"), rowid}});
    });
    ui::guarded([&] {
        ReopenGrid(DBGrid3);
        ReopenGrid(DBGrid4);
    });
}

void TxtszForm::BitBtn15Click()
{
    data::Query* row = selectedRow(DBGrid4);
    if (!row)
        return;
    if (admin::isReservedGoods(row->text(QStringLiteral("项目编码")))) {
        refuseInUse(QStringLiteral("此项目为系统项目名称，不能删除！"));
        return;
    }
    if (!deleteConfirmed(QStringLiteral("确定删除该商品信息吗？")))
        return;
    if (!ui::runAction(dm().mainADOC, [&] { dm().ADODS_spxx.remove(); }))
        ui::guarded([&] { ReopenGrid(DBGrid4); });
}

void TxtszForm::BitBtn27Click()
{
    data::Query* row = selectedRow(DBGrid7);
    if (!row)
        return;
    if (!deleteConfirmed(QStringLiteral("确定删除该技师信息吗？")))
        return;
    const QString number = row->text(QStringLiteral("编号"));
    if (!ui::runAction(dm().mainADOC, [&] {
            admin::change(QStringLiteral("delete from [技师排班] where [技师编号]=:bh"),
                          {{QStringLiteral("bh"), number}});
            dm().ADODS_js.remove();
        }))
        ui::guarded([&] { ReopenGrid(DBGrid7); });
}

void TxtszForm::BitBtn16Click()
{
    data::Query* row = selectedRow(DBGrid9);
    if (!row)
        return;
    if (!deleteConfirmed(QStringLiteral("确定删除该方案信息吗？")))
        return;
    const QString scheme = row->text(QStringLiteral("方案名称"));
    if (!ui::runAction(dm().mainADOC, [&] {
            admin::change(QStringLiteral("delete from [优惠明细] where [方案名称]=:famc"),
                          {{QStringLiteral("famc"), scheme}});
            dm().ADODS_yhfa.remove();
        }))
        ui::guarded([&] { ReopenGrid(DBGrid9); });
    ui::guarded([&] { reopenSchemeItems(); });
}

void TxtszForm::BitBtn31Click()
{
    deleteSelected(DBGrid8, dm().ADODS_hydj, QStringLiteral("确定删除该等级信息吗？"));
}

void TxtszForm::BitBtn21Click()
{
    deleteSelected(DBGrid5, dm().ADODS_bc, QStringLiteral("确定删除该班次信息吗？"));
}

void TxtszForm::BitBtn24Click()
{
    deleteSelected(DBGrid6, dm().ADODS_jslx, QStringLiteral("确定删除该类型信息吗？"));
}

void TxtszForm::BitBtn34Click()
{
    deleteSelected(DBGrid10, dm().ADODS_zdjf, QStringLiteral("确定删除该类型信息吗？"));
}
