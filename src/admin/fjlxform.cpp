/*
 * Adds a row to [房间类型] or edits a stored one. prepareNew or prepareEdit runs first: it puts the
 * controls in a known state and sets IsNew, on which the checks and the save in BitBtn1Click
 * depend. The bath-fee controls are set through showNature, whether the nature comes from the
 * defaults, from a stored row or from a new choice in ComboBox1. BitBtn1Click gathers the controls
 * into an admin::RoomType, lets admin::saveType write it and hands the resulting board change on
 * once the save has succeeded.
 */
#include "admin/fjlxform.h"

#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TfjlxForm::TfjlxForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("fjlxForm"));
    setWindowTitle(QStringLiteral("房间类型"));
    auto* form = new QFormLayout(this);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    form->addRow(QStringLiteral("项目名称："), Edit1);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女"), admin::kRoomNature, QStringLiteral("其它")});
    form->addRow(QStringLiteral("项目性质："), ComboBox1);
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("指定计费方式："));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    form->addRow(CheckBox1, ComboBox2);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("容纳人数"), false);
    form->addRow(QStringLiteral("容纳人数："), Edit2);
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    form->addRow(QStringLiteral("最低消费："), CurrencyEdit1);
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    form->addRow(QStringLiteral("全天房价："), CurrencyEdit2);
    CurrencyEdit3 = admin::moneyBox(this, QStringLiteral("CurrencyEdit3"));
    auto* fee = new QHBoxLayout;
    fee->addWidget(CurrencyEdit3);
    fee->addWidget(new QLabel(QStringLiteral("/人"), this));
    form->addRow(QStringLiteral("超 员 费："), fee);
    Label10 = new QLabel(QStringLiteral("消费浴资："), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    RadioButton1 = admin::radioButton(this, QStringLiteral("RadioButton1"), QStringLiteral("男浴资"));
    RadioButton2 = admin::radioButton(this, QStringLiteral("RadioButton2"), QStringLiteral("女浴资"));
    auto* bath = new QHBoxLayout;
    bath->addWidget(RadioButton1);
    bath->addWidget(RadioButton2);
    form->addRow(Label10, bath);
    CheckBox2 = admin::checkBox(this, QStringLiteral("CheckBox2"), QStringLiteral("开此类包间时自动免浴资"));
    form->addRow(CheckBox2);
    Label8 = new QLabel(QStringLiteral("注：性质为包间的手牌只能作为消费"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label9 = new QLabel(QStringLiteral("项目添加，不能单独开单！"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    for (QLabel* l : {Label8, Label9}) {
        l->setStyleSheet(QStringLiteral("color: red"));
        form->addRow(l);
    }
    form->addRow(admin::okCancelRow(this, admin::Spare::Left));
    // Connected only after all controls exist. Filling the empty ComboBox1 moves its index from -1
    // to 0, and a handler connected by then would reach CheckBox2 and the radio buttons before
    // they are created.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfjlxForm::ComboBox1Change);
    // The signal is clicked, not toggled, so that only the user triggers the handler. With
    // toggled, the setChecked in prepareEdit would replace the tariff just loaded by the first one
    // in the list.
    connect(CheckBox1, &QCheckBox::clicked, this, &TfjlxForm::CheckBox1Click);
    ui::EnterAsTab::install(this);
}

void TfjlxForm::reset()
{
    // Refilled on each preparation, so tariffs added since the last use of the dialog can be
    // chosen.
    admin::fillList(ComboBox2, QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"));
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    {
        // The handler is kept quiet here because it would not run anyway when the index is already
        // 0. The explicit showNature call below sets the bath-fee controls in both cases.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    for (QDoubleSpinBox* money : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        money->setValue(0);
    CheckBox1->setChecked(false);
    // Index 0 is 男, so the matching start is: not a room, no waiver, men's bath fee chosen.
    showNature(false, false, true);
}

void TfjlxForm::prepareNew()
{
    reset();
    // An earlier prepareEdit may have left these two boxes disabled.
    Edit1->setEnabled(true);
    ComboBox1->setEnabled(true);
    IsNew = true;
}

bool TfjlxForm::prepareEdit(const data::Query& row)
{
    // The number is the only value taken from the given row; the rest comes from the query below.
    const int id = int(row.integer(QStringLiteral("编号")));
    // Starting from the defaults keeps values of a previously shown type from surviving, and fills
    // the tariff list that findText searches below.
    reset();
    data::Query type(zorvexDMForm->mainADOC, QStringLiteral("select * from [房间类型] where [编号]=:bh"));
    type.bind(QStringLiteral("bh"), id);
    type.open();
    if (type.hasRow()) {
        Edit1->setText(type.text(QStringLiteral("项目名称")));
        Edit2->setText(QString::number(type.integer(QStringLiteral("容纳人数"))));
        const QString nature = type.text(QStringLiteral("项目性质"));
        {
            // Blocked because ComboBox1Change would preset the men's fee; the stored bath fee and
            // waiver are passed to showNature further down.
            const QSignalBlocker block(ComboBox1);
            ComboBox1->setCurrentIndex(ComboBox1->findText(nature));
        }
        const QString billing = type.text(QStringLiteral("计费方式"));
        // A text that is not in the list gives index -1, which shows no tariff and which
        // BitBtn1Click turns into an empty billing.
        ComboBox2->setCurrentIndex(ComboBox2->findText(billing));
        ComboBox2->setEnabled(!billing.isEmpty());
        CheckBox1->setChecked(!billing.isEmpty());
        CurrencyEdit1->setValue(type.real(QStringLiteral("最低消费")));
        CurrencyEdit2->setValue(type.real(QStringLiteral("全天房价")));
        CurrencyEdit3->setValue(type.real(QStringLiteral("超员费")));
        // The nature is taken from the stored text, not from the box. For a type that is no room,
        // a stored fee other than 男浴资 selects RadioButton2.
        showNature(nature == admin::kRoomNature, type.flag(QStringLiteral("免浴资")),
                   type.text(QStringLiteral("消费浴资")) == QStringLiteral("男浴资"));
    }
    // Name and nature are fixed once a type is stored, which is why BitBtn1Click can leave out the
    // reserved-name and duplicate checks for an edit.
    Edit1->setEnabled(false);
    ComboBox1->setEnabled(false);
    IsNew = false;
    EditingTypeId = id;
    return true;
}

// Sets check marks and enabled states together, so the two cannot disagree. With room and freeBath
// true, CheckBox2 is ticked and usable while both radio buttons are off and disabled. With room
// and menFee false, CheckBox2 is cleared and disabled and RadioButton2 is on.
void TfjlxForm::showNature(bool room, bool freeBath, bool menFee)
{
    CheckBox2->setChecked(room && freeBath);
    CheckBox2->setEnabled(room);
    // A room type charges no bath fee: both buttons off, which their exclusivity would not allow.
    for (QRadioButton* radio : {RadioButton1, RadioButton2})
        radio->setAutoExclusive(false);
    RadioButton1->setChecked(!room && menFee);
    RadioButton2->setChecked(!room && !menFee);
    // Exclusivity returns only after both states are set, so that later clicks again switch
    // between the two buttons.
    for (QRadioButton* radio : {RadioButton1, RadioButton2})
        radio->setAutoExclusive(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, RadioButton1, RadioButton2})
        w->setEnabled(!room);
}

void TfjlxForm::ComboBox1Change()
{
    const bool room = ComboBox1->currentText() == admin::kRoomNature;
    // Each change of nature chooses the men's fee again, also from 男 to 女. A waiver lasts only
    // while the nature is a room: going to another nature clears CheckBox2, and coming back finds
    // it unticked.
    showNature(room, CheckBox2->isChecked(), true);
}

void TfjlxForm::CheckBox1Click()
{
    ComboBox2->setEnabled(CheckBox1->isChecked());
    // Ticking the box proposes the first tariff and unticking removes the choice. With an empty
    // tariff list the index stays -1 even when the box is ticked.
    ComboBox2->setCurrentIndex(CheckBox1->isChecked() && ComboBox2->count() > 0 ? 0 : -1);
}

void TfjlxForm::BitBtn2Click()
{
    reject();
}

void TfjlxForm::BitBtn1Click()
{
    // Trimmed before the checks, so a name made of blanks counts as missing and the stored text
    // has no outer blanks.
    const admin::TypeName type{Edit1->text().trimmed(), ComboBox1->currentText().trimmed()};
    if (admin::missing(Edit1, type.name, QStringLiteral("项目名称不能为空！")) ||
        admin::missing(ComboBox1, type.nature, QStringLiteral("项目性质不能为空！")))
        return;
    if (IsNew && admin::reservedRoomTypeName(type)) {
        admin::refuse(Edit1, QStringLiteral("“%1”是系统保留的商品类别，不能用作房间类型名称！").arg(type.name),
                      QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    if (IsNew) {
        bool duplicate = false;
        // A lookup that fails ends the save here; otherwise the initial false would pass for "no
        // duplicate".
        if (!ui::guarded([&] {
                // Name and nature are looked up as a pair: the same name may exist once under 男
                // and once under 女.
                duplicate = admin::finds(dm.ADOQ_fjlxxx,
                                         {{QStringLiteral("xmmc"), type.name}, {QStringLiteral("xmxz"), type.nature}});
            }))
            return;
        if (duplicate) {
            admin::refuse(ComboBox1, QStringLiteral("重复的项目名称和性质！"), QMessageBox::Critical);
            return;
        }
    }
    // An empty capacity is shown and saved as 0; this must come before integerOf reads the box.
    admin::fillEmpty({Edit2}, QStringLiteral("0"));
    admin::RoomType row;
    row.type = type;
    row.billing = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText().trimmed() : QString();
    row.minimumCharge = CurrencyEdit1->value();
    row.dayPrice = CurrencyEdit2->value();
    row.extraPersonFee = CurrencyEdit3->value();
    // A room type has both buttons off and therefore stores 无.
    row.bathFee = RadioButton1->isChecked()   ? QStringLiteral("男浴资")
                  : RadioButton2->isChecked() ? QStringLiteral("女浴资")
                                              : QStringLiteral("无");
    row.freeBath = CheckBox2->isChecked();
    const bool room = type.isRoom();
    admin::BoardChange board;
    // For a room type the goods categories and goods are passed along with the type list; for
    // other natures those two entries are null.
    if (admin::saveAndClose(this, {&dm.ADODS_fjlx, room ? &dm.ADODS_splb : nullptr, room ? &dm.ADODS_spxx : nullptr},
                            [&] {
                                row.capacity = admin::integerOf(Edit2);
                                // Id 0 stands for a new type. The result is kept outside the
                                // lambda because followOnBoard may use it only after saveAndClose
                                // has reported success.
                                board = admin::saveType(dm.mainADOC, row, IsNew ? 0 : EditingTypeId);
                            }))
        admin::followOnBoard(board);
}
