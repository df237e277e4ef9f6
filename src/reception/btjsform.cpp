/*
 * Puts several hand tags under one bill by moving rows between two grids, in-house tags on the
 * left and chosen ones on the right. The arrow buttons and double clicks all end in move, which
 * writes the change and then requeries both sides. Edit2 carries the main tag, filled from grid
 * rows and handed to MergeBills on confirmation. Both datasets belong to the shared data module
 * and have to be open before the dialog is of use; done closes them however the dialog ends.
 */
#include "reception/btjsform.h"

#include "admin/catalogue.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/billmerge.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reception;

namespace {

QLabel* title(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setMinimumHeight(24);
    return l;
}

QTableView* grid(QWidget* parent, const char* name, data::Query* query)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    ui::bindGrid(view, query);
    applyGridLook(view);
    return view;
}

} // namespace

TbtjsForm::TbtjsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("btjsForm"));
    setWindowTitle(QStringLiteral("合并帐单"));
    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    Panel2 = title(this, "Panel2", QStringLiteral("在店宾客"));
    left->addWidget(Panel2);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("搜索手牌编号："), this));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    search->addWidget(Edit1);
    left->addLayout(search);
    DBGrid1 = grid(this, "DBGrid1", &dm.ADODS_hbq1);
    left->addWidget(DBGrid1, 1);
    layout->addLayout(left, 0, 0);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    // Buttons land in the middle column in the order of the calls; the stretch before and after
    // them keeps the pair vertically centred.
    auto arrow = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        middle->addWidget(b);
        return b;
    };
    SpeedButton1 = arrow("SpeedButton1", QStringLiteral("→"), QStringLiteral("添加到合并区"));
    SpeedButton2 = arrow("SpeedButton2", QStringLiteral("←"), QStringLiteral("从合并区删除"));
    middle->addStretch();
    layout->addLayout(middle, 0, 1);

    auto* right = new QVBoxLayout;
    Panel5 = title(this, "Panel5", QStringLiteral("合并区"));
    right->addWidget(Panel5);
    auto* main = new QHBoxLayout;
    main->addWidget(new QLabel(QStringLiteral("合并后主单号："), this));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    // The main tag cannot be typed, so it comes from a row that was moved or clicked.
    Edit2->setEnabled(false);
    main->addWidget(Edit2);
    right->addLayout(main);
    DBGrid2 = grid(this, "DBGrid2", &dm.ADODS_hbq2);
    right->addWidget(DBGrid2, 1);
    right->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    layout->addLayout(right, 0, 2);
    resize(720, 440);

    connect(Edit1, &QLineEdit::textChanged, this, &TbtjsForm::Edit1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TbtjsForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TbtjsForm::SpeedButton2Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TbtjsForm::DBGrid1DblClick);
    connect(DBGrid2, &QTableView::doubleClicked, this, &TbtjsForm::DBGrid2DblClick);
    // A double click also sends clicked on its first press, so the row becomes the main tag for a
    // moment before move(false) takes it out and sets Edit2 again.
    connect(DBGrid2, &QTableView::clicked, this, &TbtjsForm::DBGrid2CellClick);
}

void TbtjsForm::ShowAreas()
{
    ui::setColumnWidths(DBGrid1, {90, 70, 120});
    ui::setColumnWidths(DBGrid2, {90, 70, 120});
}

void TbtjsForm::Edit1Change()
{
    data::Dataset& left = zorvexDMForm->ADODS_hbq1;
    const QString text = Edit1->text().trimmed();
    // Blank text lifts the filter instead of searching for nothing. Typing "12" keeps tags such as
    // 112 and 120, since the text may stand anywhere in the number.
    if (text.isEmpty())
        left.clearFilter();
    else
        left.setFilter({{QStringLiteral("[手牌号]"), data::Query::Condition::Contains, text}});
    // The filter is set even on a closed dataset; only the requery needs it open.
    if (left.isOpen())
        ui::guarded([&] { left.refresh(); });
}

void TbtjsForm::move(bool toChosen)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& from = toChosen ? dm.ADODS_hbq1 : dm.ADODS_hbq2;
    if (!from.isOpen() || !from.hasRow())
        return;
    // Both values are read before the move: after the refresh the row has left this side and the
    // cursor stands elsewhere.
    const qint64 rowid = from.rowid();
    const QString tag = from.text(QStringLiteral("手牌号"));
    const bool moved = ui::runAction(dm.mainADOC, [&] { MoveMergeRow(dm, rowid, toChosen); });
    // Both sides are requeried even when the move failed, so the grids show what the tables really
    // hold.
    ui::guarded([&] {
        dm.ADODS_hbq1.refresh();
        dm.ADODS_hbq2.refresh();
    });
    if (!moved)
        return;
    if (toChosen) {
        // The first tag added is the main tag until the cashier picks another.
        if (Edit2->text().isEmpty())
            Edit2->setText(tag);
    } else {
        // After a removal the main tag is taken from whichever chosen row the refresh leaves
        // current, also when a different tag was removed; it becomes empty with the last row.
        Edit2->setText(dm.ADODS_hbq2.hasRow() ? dm.ADODS_hbq2.text(QStringLiteral("手牌号")) : QString());
    }
}

void TbtjsForm::SpeedButton1Click()
{
    move(true);
}

void TbtjsForm::SpeedButton2Click()
{
    move(false);
}

void TbtjsForm::DBGrid1DblClick()
{
    SpeedButton1Click();
}

void TbtjsForm::DBGrid2DblClick()
{
    SpeedButton2Click();
}

void TbtjsForm::DBGrid2CellClick()
{
    const data::Dataset& chosen = zorvexDMForm->ADODS_hbq2;
    if (chosen.isOpen() && chosen.hasRow())
        Edit2->setText(chosen.text(QStringLiteral("手牌号")));
}

void TbtjsForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!dm.ADODS_hbq2.isOpen() || dm.ADODS_hbq2.isEmpty()) {
        ui::error(QStringLiteral("合并区域不能为空！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("合并后，主单将负责支付所有子单的消费款项！\n\n请确认，是否执行该操作？")))
        return;
    const QString mainTag = Edit2->text();
    // Two answers are kept apart: runAction tells whether the action ran through, merged what
    // MergeBills decided. If either is false the dialog stays open.
    bool merged = false;
    if (!ui::runAction(dm.mainADOC, [&] { merged = MergeBills(dm, mainTag, ChosenForMerge(dm)); }))
        return;
    if (!merged)
        return;
    accept();
}

void TbtjsForm::BitBtn2Click()
{
    reject();
}

// The search filter is cleared before closing because the dataset outlives the dialog; otherwise
// the next opening would start with the old search still applied.
void TbtjsForm::FormClose()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    dm.ADODS_hbq1.clearFilter();
    dm.ADODS_hbq1.close();
    dm.ADODS_hbq2.close();
}

// accept, reject and the Escape key all pass through here, so this one override covers them. The
// datasets are closed before the base class ends the dialog.
void TbtjsForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
