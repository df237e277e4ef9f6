// The settings window's page "基础项目设置": hand-tag and room types, hand tags and rooms.
#include "admin/cascades.h"
#include "admin/catalogue.h"
#include "admin/fjlxform.h"
#include "admin/plspfjform.h"
#include "admin/spfjform.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// Puts the type grid above the hand tags and rooms, with the type filter between them. Only
// widgets and button handlers are set up here; no dataset is opened.
void TxtszForm::buildPage0()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("基础项目设置"));
    auto* v = new QVBoxLayout(page);
    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"));
    v->addLayout(
        gridWithButtons(new QHBoxLayout, DBGrid1,
                        {{&BitBtn2, QStringLiteral("BitBtn2"), QStringLiteral("添加类型"), &TxtszForm::BitBtn2Click},
                         {&BitBtn3, QStringLiteral("BitBtn3"), QStringLiteral("修改类型"), &TxtszForm::BitBtn3Click},
                         {&BitBtn4, QStringLiteral("BitBtn4"), QStringLiteral("删除类型"), &TxtszForm::BitBtn4Click}}),
        1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按包间类型过滤："), page));
    ComboBox2 = admin::listBox(page, QStringLiteral("ComboBox2"));
    filter->addWidget(ComboBox2, 1);
    // The note has no stretch, so ComboBox2 takes the spare width of the row.
    auto* note = new QLabel(QStringLiteral("注：手牌（包间）编号必须要保持唯一性！"), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    filter->addWidget(note);
    v->addLayout(filter);

    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"));
    v->addLayout(
        gridWithButtons(new QHBoxLayout, DBGrid2,
                        {{&BitBtn6, QStringLiteral("BitBtn6"), QStringLiteral("单个添加"), &TxtszForm::BitBtn6Click},
                         {&BitBtn7, QStringLiteral("BitBtn7"), QStringLiteral("批量添加"), &TxtszForm::BitBtn7Click},
                         {&BitBtn8, QStringLiteral("BitBtn8"), QStringLiteral("修改包间"), &TxtszForm::BitBtn8Click},
                         {&BitBtn9, QStringLiteral("BitBtn9"), QStringLiteral("删除包间"), &TxtszForm::BitBtn9Click}}),
        2);
}

void TxtszForm::BitBtn2Click()
{
    openNew(app::forms().fjlxForm);
}

void TxtszForm::BitBtn3Click()
{
    openEdit(DBGrid1, app::forms().fjlxForm);
}

void TxtszForm::BitBtn6Click()
{
    openNew(app::forms().spfjForm);
}

// Batch adding differs from BitBtn6Click only in the dialog it opens.
void TxtszForm::BitBtn7Click()
{
    openNew(app::forms().plspfjForm);
}

void TxtszForm::BitBtn8Click()
{
    openEdit(DBGrid2, app::forms().spfjForm);
}

// Deletes a type with its hand tags and goods, unless it is in use. Name, kind and id are read
// from the row up front, so the deletion works on the type that was checked.
void TxtszForm::BitBtn4Click()
{
    data::Query* row = selectedRow(DBGrid1);
    if (!row)
        return;
    data::Connection& connection = zorvexDMForm->mainADOC;
    const admin::TypeName type{row->text(QStringLiteral("项目名称")), row->text(QStringLiteral("项目性质"))};
    const qint64 id = row->integer(QStringLiteral("编号"));
    bool inUse = false;
    // The usage check can fail. Returning then matters because inUse would still be false and the
    // type would pass as unused.
    if (!ui::guarded([&] { inUse = admin::typeInUse(connection, type); }))
        return;
    if (inUse) {
        ui::warning(QStringLiteral("此包间类型正在使用，不能删除！"));
        return;
    }
    // The deletion reaches beyond types, so the room, category and goods grids are reloaded too.
    // The BoardChange from deleteType is passed on, and the board follows it once the deletion has
    // gone through.
    runDeletion(QStringLiteral("删除此包间类型将连同属于此包间类型的手牌及商品全部删除！真的要删除？"),
                QStringLiteral("删除"), {DBGrid1, DBGrid2, DBGrid3, DBGrid4},
                [&] { return admin::deleteType(connection, id, type); });
}

// Whether the tag is in use is judged from the status text in the loaded row, without a query, so
// no guard is needed here.
void TxtszForm::BitBtn9Click()
{
    data::Query* row = selectedRow(DBGrid2);
    if (!row)
        return;
    if (admin::tagInUse(row->text(QStringLiteral("状态")))) {
        ui::warning(QStringLiteral("此手牌正在使用，不能删除！"));
        return;
    }
    // This dataset names its columns differently from the type grid: 名称 and 性质 here, 项目名称 and 项目性质
    // there. 编号 is the tag's number, read as text, and ID is the integer id, whereas in the type
    // grid 编号 is the integer id.
    const admin::TypeName type{row->text(QStringLiteral("名称")), row->text(QStringLiteral("性质"))};
    const QString number = row->text(QStringLiteral("编号"));
    const qint64 id = row->integer(QStringLiteral("ID"));
    // The goods grid is reloaded only for a room. For any other type the list is DBGrid2 and null,
    // and runDeletion skips the null.
    runDeletion(QStringLiteral("删除后将不能恢复，真的要删除？"), ui::kHintCaption,
                {DBGrid2, type.isRoom() ? DBGrid4 : nullptr},
                [&] { return admin::deleteTag(zorvexDMForm->mainADOC, id, number, type); });
}
