/*
 * Edits the commission rules of one goods item on a scratch table that the grid shows. prepareEdit
 * copies the item's rules there, the add and delete buttons change just that copy, and the OK
 * button replaces the real rules with it, for the item or for its whole category; cancelling
 * leaves the real rules alone. prepareEdit has to succeed first, since the item code and category
 * used on saving come from it. The scratch dataset is shared through the data module and is closed
 * when the dialog ends.
 */
#include "admin/tcszform.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

TtcszForm::TtcszForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("tcszForm"));
    setWindowTitle(QStringLiteral("提成设置"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("技师提成设置"), this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("项目名称："), group), 0, 0);
    Label7 = new QLabel(group);
    Label7->setObjectName(QStringLiteral("Label7"));
    grid->addWidget(Label7, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("单位价格："), group), 0, 2);
    Label8 = new QLabel(group);
    Label8->setObjectName(QStringLiteral("Label8"));
    grid->addWidget(Label8, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("技师类型："), group), 1, 0);
    ComboBox1 = admin::listBox(group, QStringLiteral("ComboBox1"));
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("轮单提成："), group), 2, 0);
    Edit1 = admin::numberBox(group, QStringLiteral("Edit1"), QStringLiteral("轮单提成"), true);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("点单提成："), group), 3, 0);
    Edit2 = admin::numberBox(group, QStringLiteral("Edit2"), QStringLiteral("点单提成"), true);
    grid->addWidget(Edit2, 3, 1);
    SpeedButton1 = admin::button(group, QStringLiteral("SpeedButton1"), QStringLiteral("添加"));
    SpeedButton2 = admin::button(group, QStringLiteral("SpeedButton2"), QStringLiteral("删除"));
    grid->addWidget(SpeedButton1, 2, 2);
    grid->addWidget(SpeedButton2, 3, 2);
    DBGrid1 = new QTableView(group);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    grid->addWidget(DBGrid1, 4, 0, 1, 4);
    RadioButton1 = admin::radioButton(group, QStringLiteral("RadioButton1"), QStringLiteral("按固定金额计算提成"));
    RadioButton1->setChecked(true);
    RadioButton2 = admin::radioButton(group, QStringLiteral("RadioButton2"), QStringLiteral("按比例计算提成"));
    grid->addWidget(RadioButton1, 5, 0, 1, 2);
    grid->addWidget(RadioButton2, 6, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("（0.1即按项目单价提成10%）"), group), 6, 2, 1, 2);
    CheckBox1 = admin::checkBox(group, QStringLiteral("CheckBox1"), QStringLiteral("此项设置作用于所有同类商品"));
    CheckBox1->setChecked(true);
    grid->addWidget(CheckBox1, 7, 0, 1, 4);
    outer->addLayout(admin::okCancelRow(this, admin::Spare::Left));

    TzorvexDMForm& dm = *zorvexDMForm;
    ui::bindGrid(DBGrid1, &dm.ADODS_tmptcsz);
    applyGridLook(DBGrid1);
    // Sets the widths again after a reopening that this form did not start itself. The dataset
    // belongs to the data module; naming this as receiver lets Qt drop the connection when the
    // dialog is destroyed.
    connect(&dm.ADODS_tmptcsz, &data::Query::reopened, this, &TtcszForm::layoutGrid);
    connect(SpeedButton1, &QPushButton::clicked, this, &TtcszForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TtcszForm::SpeedButton2Click);
    ui::EnterAsTab::install(this);
}

void TtcszForm::layoutGrid()
{
    ui::setColumnWidths(DBGrid1, {60, 60, 60, 0});
}

// Returns false in two cases: silently when the item's category has no record, and after a warning
// when the category needs no attendant. The item code and category are stored at the very end, so
// an opening that fails earlier leaves them unchanged.
bool TtcszForm::prepareEdit(const data::Query& row)
{
    const QString code = row.text(QStringLiteral("项目编码"));
    const QString category = row.text(QStringLiteral("项目类别"));
    data::Connection& connection = zorvexDMForm->mainADOC;
    data::Query needs(connection,
                      QStringLiteral("select [是否需要服务生提供服务] from [商品类别] where [商品类别]=:lb"));
    needs.bind(QStringLiteral("lb"), category);
    needs.open();
    if (!needs.hasRow())
        return false;
    // Only the exact text "不需要" is turned away; any other content lets the dialog open.
    if (needs.field(0).toString() == QStringLiteral("不需要")) {
        ui::warning(QStringLiteral("当前的消费项目不能设置项目提成！"));
        return false;
    }
    admin::fillList(ComboBox1, QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
    Edit1->setText(QStringLiteral("0.00"));
    Edit2->setText(QStringLiteral("0.00"));
    RadioButton1->setChecked(true);
    CheckBox1->setChecked(true);
    Label7->setText(row.text(QStringLiteral("项目名称")));
    Label8->setText(core::formatMoney(row.real(QStringLiteral("预设单价"))) + QStringLiteral("元"));

    // The item's rules go onto the scratch list, where the dialog edits them.
    data::Dataset& scratch = zorvexDMForm->ADODS_tmptcsz;
    // Emptying and refilling the scratch table belong together and become lasting at the one
    // commit below.
    data::Transaction transaction(connection);
    // The dataset is closed while its table is rewritten by plain statements; the open further
    // down is what brings the new rows to the grid.
    scratch.close();
    // The rows left from the previous opening have to go first: the copy below stores no item
    // code, so rules of two items could not be told apart.
    admin::change(QStringLiteral("delete from [临时提成设置]"), {});
    // Tells whether the item had any rules. Without one, the fixed-amount button set above stays
    // the choice.
    const bool copied =
        admin::change(QStringLiteral("insert into [临时提成设置] ([技师类型],[轮单提成],[点单提成],[提成类别]) "
                                     "select [技师类型],[轮单提成],[点单提成],[提成类别] from [提成设置] "
                                     "where [项目编码]=:xmbm order by rowid"),
                      {{QStringLiteral("xmbm"), code}}) > 0;
    scratch.open();
    transaction.commit();
    layoutGrid();
    // With copied rules of kinds 1, 1 and 2, the row at index 2 is read and the ratio button is
    // checked.
    if (copied) {
        // The kind of the last rule copied decides the buttons.
        scratch.setRow(scratch.recordCount() - 1);
        (scratch.integer(QStringLiteral("提成类别")) == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
        // Reading the last rule moved the current row, which is also the one the delete button
        // acts on, so it goes back to the top.
        scratch.first();
    }
    ItemCode = code;
    ItemCategory = category;
    return true;
}

// accept and reject both end in this virtual method, and so does closing the window, which Qt
// turns into a reject. That makes it the one place to close the dataset.
void TtcszForm::done(int result)
{
    // However the window closes, the scratch list is let go; its rows wait for the next opening.
    zorvexDMForm->ADODS_tmptcsz.close();
    QDialog::done(result);
}

void TtcszForm::SpeedButton1Click()
{
    const QString type = ComboBox1->currentText().trimmed();
    if (admin::missing(ComboBox1, type, QStringLiteral("技师类型不能为空！")))
        return;
    // An empty commission counts as zero and is filled in before the boxes are read.
    admin::fillEmpty({Edit1, Edit2}, QStringLiteral("0"));
    // Each box is read and, for a ratio, tested in turn: a refused first box is reported before
    // the second one is read.
    QLineEdit* const boxes[] = {Edit1, Edit2};
    double values[2] = {};
    for (int i = 0; i < 2; ++i) {
        // A box that cannot be read ends the method here, before the scratch list has been
        // touched.
        if (!ui::guarded([&] { values[i] = admin::numberOf(boxes[i]); }))
            return;
        // The ratio test depends on the chosen kind: a fixed amount of 20 is not put to it,
        // whereas the same 20 entered as a ratio is.
        if (RadioButton2->isChecked() && admin::ratioRefused(boxes[i], values[i]))
            return;
    }
    const double rotation = values[0];
    const double requested = values[1];
    // Kind 1 is a fixed amount and 2 a ratio, the same coding prepareEdit reads back. It is stored
    // with the rule, so one item can hold rules of both kinds.
    const int kind = RadioButton1->isChecked() ? 1 : 2;
    data::Dataset& scratch = zorvexDMForm->ADODS_tmptcsz;
    ui::runAction(zorvexDMForm->mainADOC, [&] {
        if (!scratch.isOpen())
            scratch.open();
        // One rule per technician type: a type already listed is overwritten.
        const int typeColumn = scratch.columnIndex(QStringLiteral("技师类型"));
        int found = -1;
        // Stops at the first match, and found stays -1 when the type is new. The comparison is
        // exact, so case matters.
        for (int r = 0; r < scratch.recordCount() && found < 0; ++r)
            if (scratch.value(r, typeColumn).toString() == type)
                found = r;
        if (found >= 0) {
            // The edit applies to the current row, so the match has to be made current first;
            // otherwise the rule selected in the grid would be overwritten.
            scratch.setRow(found);
            scratch.edit();
        } else {
            scratch.append();
            scratch.setField(QStringLiteral("技师类型"), type);
        }
        // Shared by both branches. If a type is listed with 10 and 15 and the user adds it with 12
        // and 18, its row now holds 12 and 18 and the number of rows is unchanged.
        scratch.setField(QStringLiteral("轮单提成"), rotation);
        scratch.setField(QStringLiteral("点单提成"), requested);
        scratch.setField(QStringLiteral("提成类别"), kind);
        scratch.post();
    });
    layoutGrid();
}

void TtcszForm::SpeedButton2Click()
{
    data::Dataset& scratch = zorvexDMForm->ADODS_tmptcsz;
    // There must be a current row to remove; with a closed or empty list the button does nothing.
    if (!scratch.isOpen() || scratch.isEmpty() || !scratch.hasRow())
        return;
    ui::runAction(zorvexDMForm->mainADOC, [&] { scratch.remove(); });
    layoutGrid();
}

void TtcszForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // The deletes and inserts run as one action. If it fails, done is false and the dialog stays
    // open with its scratch rows.
    const bool done = ui::runAction(dm.mainADOC, [&] {
        // The scratch rows as they stand in the table, in their order.
        data::Query rules(dm.mainADOC, QStringLiteral("select [技师类型],[轮单提成],[点单提成],[提成类别] "
                                                      "from [临时提成设置] order by rowid"));
        // Opened once and replayed for each item. Inserting in rowid order keeps the sequence, on
        // which the choice of button in prepareEdit depends.
        rules.open();
        QStringList codes;
        if (CheckBox1->isChecked()) {
            // Deletes by the category stored with the rules, so rules of an item that the query
            // below no longer lists go as well.
            admin::change(QStringLiteral("delete from [提成设置] where [项目类别]=:xmlb"), {{"xmlb", ItemCategory}});
            dm.ADOQ_xmlbxx.close();
            dm.ADOQ_xmlbxx.bind(QStringLiteral("xmlb"), ItemCategory);
            dm.ADOQ_xmlbxx.open();
            // The codes are gathered before anything is inserted, so the shared query can be
            // closed before the inserts begin.
            for (dm.ADOQ_xmlbxx.first(); !dm.ADOQ_xmlbxx.eof(); dm.ADOQ_xmlbxx.next())
                codes << dm.ADOQ_xmlbxx.text(QStringLiteral("项目编码"));
            dm.ADOQ_xmlbxx.close();
        } else {
            admin::change(QStringLiteral("delete from [提成设置] where [项目编码]=:xmbm"), {{"xmbm", ItemCode}});
            codes << ItemCode;
        }
        // Three items and two scratch rules give six inserts. With an empty scratch list nothing
        // is inserted, and the deletion above has then removed the rules for good.
        for (const QString& code : codes) {
            // The rewind is needed for each code: after the first item the query stands at its
            // end, and the next items would get no rules.
            for (rules.first(); !rules.eof(); rules.next())
                admin::change(QStringLiteral("insert into [提成设置] ([项目类别],[项目编码],[技师类型],[轮单提成],"
                                             "[点单提成],[提成类别]) values (:xmlb,:xmbm,:jslx,:ldtc,:ddtc,:tclb)"),
                              {{"xmlb", ItemCategory},
                               {"xmbm", code},
                               {"jslx", rules.field(0)},
                               {"ldtc", rules.field(1)},
                               {"ddtc", rules.field(2)},
                               {"tclb", rules.field(3)}});
        }
    });
    if (done)
        accept();
}

void TtcszForm::BitBtn2Click()
{
    reject();
}
