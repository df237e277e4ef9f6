#include "admin/fjlxform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "board/mainform.h"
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

namespace {
const QString kRoom = QStringLiteral("包间");
}

TfjlxForm::TfjlxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fjlxForm"));
    setWindowTitle(QStringLiteral("房间类型"));
    auto* form = new QFormLayout(this);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    form->addRow(QStringLiteral("项目名称："), Edit1);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女"), kRoom, QStringLiteral("其它")});
    form->addRow(QStringLiteral("项目性质："), ComboBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("指定计费方式："), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    form->addRow(CheckBox1, ComboBox2);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), false);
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
    RadioButton1 = new QRadioButton(QStringLiteral("男浴资"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("女浴资"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* bath = new QHBoxLayout;
    bath->addWidget(RadioButton1);
    bath->addWidget(RadioButton2);
    form->addRow(Label10, bath);
    CheckBox2 = new QCheckBox(QStringLiteral("开此类包间时自动免浴资"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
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
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfjlxForm::ComboBox1Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfjlxForm::CheckBox1Click);
    ui::EnterAsTab::install(this);
}

void TfjlxForm::Reset()
{
    data::Dataset& list = zorvexDMForm->ADODS_list;
    ComboBox2->clear();
    list.close();
    list.setSQL(QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"));
    list.open();
    for (; !list.eof(); list.next())
        ComboBox2->addItem(list.text(QStringLiteral("包厢计费类型")));
    list.close();
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    for (QDoubleSpinBox* money : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        money->setValue(0);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox2->setEnabled(false);
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, RadioButton1, RadioButton2})
        w->setEnabled(true);
}

void TfjlxForm::ComboBox1Change()
{
    const bool room = ComboBox1->currentText() == kRoom;
    if (room) {
        CheckBox2->setEnabled(true);
        RadioButton1->setAutoExclusive(false);
        RadioButton2->setAutoExclusive(false);
        RadioButton1->setChecked(false);
        RadioButton2->setChecked(false);
        RadioButton1->setAutoExclusive(true);
        RadioButton2->setAutoExclusive(true);
    } else {
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
        RadioButton1->setChecked(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, RadioButton1, RadioButton2})
        w->setEnabled(!room);
}

void TfjlxForm::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        ComboBox2->setEnabled(true);
        ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    } else {
        ComboBox2->setEnabled(false);
        ComboBox2->setCurrentIndex(-1);
    }
}

void TfjlxForm::BitBtn2Click()
{
    reject();
}

void TfjlxForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    const QString nature = ComboBox1->currentText().trimmed();
    if (name.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("项目名称不能为空！"), QMessageBox::Critical);
        return;
    }
    if (nature.isEmpty()) {
        admin::refuse(ComboBox1, QStringLiteral("项目性质不能为空！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    if (IsNew) {
        bool duplicate = false;
        if (!ui::guarded([&] {
                dm.ADOQ_fjlxxx.close();
                dm.ADOQ_fjlxxx.bind(QStringLiteral("xmmc"), name);
                dm.ADOQ_fjlxxx.bind(QStringLiteral("xmxz"), nature);
                dm.ADOQ_fjlxxx.open();
                duplicate = dm.ADOQ_fjlxxx.hasRow();
                dm.ADOQ_fjlxxx.close();
            }))
            return;
        if (duplicate) {
            admin::refuse(ComboBox1, QStringLiteral("重复的项目名称和性质！"), QMessageBox::Critical);
            return;
        }
    }
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
    const bool room = nature == kRoom;
    const QString billing = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText().trimmed() : QString();
    const QString bathFee = RadioButton1->isChecked()   ? QStringLiteral("男浴资")
                            : RadioButton2->isChecked() ? QStringLiteral("女浴资")
                                                        : QStringLiteral("无");
    TxtszForm* settings = app::forms().xtszForm;
    dm.ADODS_fjlx.close();
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        QVariantMap values = {{QStringLiteral("mc"), name},
                              {QStringLiteral("xz"), nature},
                              {QStringLiteral("jffs"), billing},
                              {QStringLiteral("rs"), admin::integerOf(Edit2)},
                              {QStringLiteral("zdxf"), CurrencyEdit1->value()},
                              {QStringLiteral("qtfj"), CurrencyEdit2->value()},
                              {QStringLiteral("cyf"), CurrencyEdit3->value()},
                              {QStringLiteral("xfyz"), bathFee},
                              {QStringLiteral("myz"), CheckBox2->isChecked()}};
        if (IsNew) {
            admin::change(
                QStringLiteral("insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],"
                               "[全天房价],[超员费],[消费浴资],[免浴资]) "
                               "values (:mc,:xz,:jffs,:rs,:zdxf,:qtfj,:cyf,:xfyz,:myz)"),
                values);
        } else {
            values.insert(QStringLiteral("bh"), EditingTypeId);
            admin::change(QStringLiteral("update [房间类型] set [项目名称]=:mc,[项目性质]=:xz,[计费方式]=:jffs,"
                                         "[容纳人数]=:rs,[最低消费]=:zdxf,[全天房价]=:qtfj,[超员费]=:cyf,"
                                         "[消费浴资]=:xfyz,[免浴资]=:myz where [编号]=:bh"),
                          values);
        }
        // A room type's goods category; an existing category of that name is kept as it is.
        if (IsNew && room &&
            !admin::exists(QStringLiteral("select count(*) from [商品类别] where [商品类别]=:v"), name))
            admin::change(
                QStringLiteral("insert into [商品类别] ([商品类别],[是否需要服务生提供服务]) values (:lb,:fw)"),
                {{QStringLiteral("lb"), name}, {QStringLiteral("fw"), QStringLiteral("不需要")}});
        // The rooms' goods follow their type's billing and whole-day price.
        if (!IsNew && room)
            admin::change(QStringLiteral("update [商品信息] set [计费方式]=:jffs,[预设单价]=:dj where [项目类别]=:lb"),
                          {{QStringLiteral("jffs"), billing},
                           {QStringLiteral("dj"), CurrencyEdit2->value()},
                           {QStringLiteral("lb"), name}});
    });
    ui::guarded([&] {
        admin::reopenSettingsGrid(&TxtszForm::DBGrid1, dm.ADODS_fjlx);
        if (room && settings) {
            settings->ReopenGrid(settings->DBGrid3);
            settings->ReopenGrid(settings->DBGrid4);
        }
    });
    if (!saved)
        return;
    if (IsNew) {
        TmainForm* main = app::forms().mainForm;
        if (main && ((main->BoardMode == 1 && !room) || (main->BoardMode == 2 && room)))
            main->AddBoardTab(name, nature);
    }
    accept();
}
