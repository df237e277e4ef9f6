// The settings window's page "会员设置": member points, top-up ratio, birthday reminder and the
// member levels.
#include "admin/catalogue.h"
#include "admin/hydjform.h"
#include "admin/numbertext.h"
#include "admin/settingsrows.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One line of the member panel: its check box, the texts around its number box, and the box.
QHBoxLayout* optionLine(QWidget* page, QCheckBox* option, const QString& before, QLineEdit* box, const QString& after)
{
    // The check box and number box must already exist; only the two labels are made here. The
    // returned layout has no parent until the caller adds it to another layout.
    auto* line = new QHBoxLayout;
    line->addWidget(option);
    line->addWidget(new QLabel(before, page));
    line->addWidget(box);
    line->addWidget(new QLabel(after, page));
    // The stretch pushes the line to the left; a widget added to the line afterwards lands at the
    // right edge.
    line->addStretch();
    return line;
}

} // namespace

// Lays out three option lines, each a check box that switches its own number box, above a tab with
// the member levels. One save button, BitBtn28, stores all three options together, while the level
// buttons act on DBGrid8 by themselves.
void TxtszForm::buildPage3()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("会员设置"));
    auto* v = new QVBoxLayout(page);

    CheckBox3 = admin::checkBox(page, QStringLiteral("CheckBox3"), QStringLiteral("启用会员积分"));
    Edit2 = admin::numberBox(page, QStringLiteral("Edit2"), QStringLiteral("消费基数"), false);
    CheckBox4 = admin::checkBox(page, QStringLiteral("CheckBox4"), QStringLiteral("启用储值卡折对比例"));
    Edit3 = admin::numberBox(page, QStringLiteral("Edit3"), QStringLiteral("折对比例"), true);
    CheckBox5 = admin::checkBox(page, QStringLiteral("CheckBox5"), QStringLiteral("启用生日提前提醒"));
    Edit9 = admin::numberBox(page, QStringLiteral("Edit9"), QStringLiteral("生日提前天数"), false);
    BitBtn28 = admin::button(page, QStringLiteral("BitBtn28"), QStringLiteral("保存"));
    // The points line is kept in a variable so that the save button can join it, after the line's
    // closing stretch.
    QHBoxLayout* points = optionLine(page, CheckBox3, QStringLiteral("每消费"), Edit2, QStringLiteral("元积一分"));
    points->addWidget(BitBtn28);
    v->addLayout(points);
    v->addLayout(optionLine(page, CheckBox4, QStringLiteral("折对比例为"), Edit3,
                            QStringLiteral("如：1.2即100元现金折对120元储值。")));
    v->addLayout(optionLine(page, CheckBox5, QStringLiteral("生日提前"), Edit9, QStringLiteral("天提醒")));

    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* levels = new QWidget;
    PageControl2->addTab(levels, QStringLiteral("会员等级设置"));
    DBGrid8 = makeGrid(levels, QStringLiteral("DBGrid8"));
    // Here the row layout is built on the levels widget and so is installed at once; the returned
    // pointer is not needed.
    gridWithButtons(new QHBoxLayout(levels), DBGrid8,
                    {{&BitBtn29, QStringLiteral("BitBtn29"), QStringLiteral("添加等级"), &TxtszForm::BitBtn29Click},
                     {&BitBtn30, QStringLiteral("BitBtn30"), QStringLiteral("修改等级"), &TxtszForm::BitBtn30Click},
                     {&BitBtn31, QStringLiteral("BitBtn31"), QStringLiteral("删除等级"), &TxtszForm::BitBtn31Click}});
    v->addWidget(PageControl2, 1);

    // toggled also fires when setChecked changes a box from code, so these handlers run during
    // loading as well as on a user's click.
    connect(CheckBox3, &QCheckBox::toggled, this, &TxtszForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TxtszForm::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TxtszForm::CheckBox5Click);
    connect(BitBtn28, &QPushButton::clicked, this, &TxtszForm::BitBtn28Click);
}

// Reads the settings before touching a widget, so a read that throws leaves the page as it was.
void TxtszForm::loadMemberSettings()
{
    const admin::MemberSettings s = admin::readMemberSettings(zorvexDMForm->mainADOC);
    CheckBox3->setChecked(s.points);
    CheckBox4->setChecked(s.useRatio);
    CheckBox5->setChecked(s.reminder);
    Edit2->setText(admin::plainNumber(s.yuanPerPoint));
    Edit3->setText(admin::plainNumber(s.ratio));
    Edit9->setText(QString::number(s.reminderDays));
    // Set explicitly because toggled fires only on a change: if the box is already unchecked and
    // points is false, CheckBox3Click does not run and Edit2 would keep its former state.
    Edit2->setEnabled(s.points);
    Edit3->setEnabled(s.useRatio);
    Edit9->setEnabled(s.reminder);
}

// Disabling Edit2 keeps its text, and BitBtn28Click still reads it, so a switched-off option keeps
// its number when saved.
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

// Collects the whole page into one MemberSettings and stops at the first bad value, before
// anything is written.
void TxtszForm::BitBtn28Click()
{
    admin::MemberSettings s;
    s.points = CheckBox3->isChecked();
    s.useRatio = CheckBox4->isChecked();
    s.reminder = CheckBox5->isChecked();
    // An emptied box is 0 (the ratio 1); a text that is no number ends the save.
    if (!ui::guarded([&] { s.yuanPerPoint = admin::numberOf(Edit2); }))
        return;
    // Runs while ratio and reminderDays still hold their initial values, so this check must not
    // depend on them. With points on and Edit2 empty, yuanPerPoint is 0 and the save is refused.
    if (admin::pointsLackBase(s)) {
        admin::refuse(Edit2, QStringLiteral("如果启用会员积分制，则消费基数不能为空或零！"), QMessageBox::Warning);
        return;
    }
    // Parsed after the points check, so a missing base is reported before a bad ratio or day
    // count. An empty Edit3 gives 1, which by the label's rule turns 100 in cash into 100 stored.
    if (!ui::guarded([&] {
            s.ratio = admin::numberOf(Edit3, 1);
            s.reminderDays = admin::integerOf(Edit9);
        }))
        return;
    // The defaults must match the fallbacks used in parsing (0, 1 and 0), so that an emptied box
    // then shows the value that was stored.
    saveSettings([&](data::Connection& connection) { admin::saveMemberSettings(connection, s); },
                 {{Edit2, QStringLiteral("0")}, {Edit3, QStringLiteral("1")}, {Edit9, QStringLiteral("0")}});
}

void TxtszForm::BitBtn29Click()
{
    openNew(app::forms().hydjForm);
}

void TxtszForm::BitBtn30Click()
{
    openEdit(DBGrid8, app::forms().hydjForm);
}

// Needs no row check of its own: unlike categories and goods, levels have no reserved entries to
// look up first.
void TxtszForm::BitBtn31Click()
{
    deleteSelected(DBGrid8, zorvexDMForm->ADODS_hydj, QStringLiteral("确定删除该等级信息吗？"));
}
