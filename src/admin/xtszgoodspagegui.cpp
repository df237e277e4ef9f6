// The settings window's page "商品项目设置": goods categories, goods and their commission rules.
#include "admin/cascades.h"
#include "admin/catalogue.h"
#include "admin/splbform.h"
#include "admin/spszform.h"
#include "admin/tcszform.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// Stacks the category grid, a filter row and the goods grid on a new tab. PageControl1 must exist
// by then, and since addTab appends, this page's index follows from the order in which the build
// methods run. The BitBtn members are passed by address and are null until gridWithButtons fills
// them.
void TxtszForm::buildPage1()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("商品项目设置"));
    auto* v = new QVBoxLayout(page);
    DBGrid3 = makeGrid(page, QStringLiteral("DBGrid3"));
    v->addLayout(gridWithButtons(
                     new QHBoxLayout, DBGrid3,
                     {{&BitBtn10, QStringLiteral("BitBtn10"), QStringLiteral("添加类型"), &TxtszForm::BitBtn10Click},
                      {&BitBtn11, QStringLiteral("BitBtn11"), QStringLiteral("修改类型"), &TxtszForm::BitBtn11Click},
                      {&BitBtn12, QStringLiteral("BitBtn12"), QStringLiteral("删除类型"), &TxtszForm::BitBtn12Click}}),
                 1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按项目类别过滤："), page));
    ComboBox3 = admin::listBox(page, QStringLiteral("ComboBox3"));
    filter->addWidget(ComboBox3, 1);
    v->addLayout(filter);

    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"));
    // Stretch 2 against the category grid's 1 shares the spare height 1:2; the filter row between
    // them has no stretch and keeps its natural height.
    v->addLayout(gridWithButtons(
                     new QHBoxLayout, DBGrid4,
                     {{&BitBtn13, QStringLiteral("BitBtn13"), QStringLiteral("添加商品"), &TxtszForm::BitBtn13Click},
                      {&BitBtn14, QStringLiteral("BitBtn14"), QStringLiteral("修改商品"), &TxtszForm::BitBtn14Click},
                      {&BitBtn15, QStringLiteral("BitBtn15"), QStringLiteral("删除商品"), &TxtszForm::BitBtn15Click},
                      {&BitBtn17, QStringLiteral("BitBtn17"), QStringLiteral("提成设置"), &TxtszForm::BitBtn17Click}}),
                 2);
}

void TxtszForm::BitBtn10Click()
{
    openNew(app::forms().splbForm);
}

void TxtszForm::BitBtn11Click()
{
    openEdit(DBGrid3, app::forms().splbForm);
}

void TxtszForm::BitBtn13Click()
{
    openNew(app::forms().spszForm);
}

void TxtszForm::BitBtn14Click()
{
    openEdit(DBGrid4, app::forms().spszForm);
}

// Uses openEdit on the goods grid, not openNew, because commission rules are set for goods that
// already exist.
void TxtszForm::BitBtn17Click()
{
    openEdit(DBGrid4, app::forms().tcszForm);
}

// Categories are deleted by name, with their goods. The reserved check comes before the question,
// so a system category never gets as far as a confirmation.
void TxtszForm::BitBtn12Click()
{
    data::Query* row = selectedRow(DBGrid3);
    if (!row)
        return;
    const QString category = row->text(QStringLiteral("商品类别"));
    if (admin::isReservedCategory(category)) {
        ui::warning(QStringLiteral("此项目为系统项目类型，不能删除！"));
        return;
    }
    // Both grids are listed since the goods go too; DBGrid3 stands first so that it keeps its
    // position. The callback captures category by reference and must run before this handler
    // returns. It hands back a default BoardChange, as deleteCategory's result is not used for the
    // board.
    runDeletion(QStringLiteral("删除此商品类型将连同属于此商品类型的商品全部删除！真的要删除？"),
                QStringLiteral("删除"), {DBGrid3, DBGrid4}, [&] {
                    admin::deleteCategory(zorvexDMForm->mainADOC, category);
                    return admin::BoardChange();
                });
}

// The row is fetched here just for the reserved check, which goes by the goods code, not the name.
// The dataset passed to deleteSelected must be the one DBGrid4 shows.
void TxtszForm::BitBtn15Click()
{
    data::Query* row = selectedRow(DBGrid4);
    if (!row)
        return;
    if (admin::isReservedGoods(row->text(QStringLiteral("项目编码")))) {
        ui::warning(QStringLiteral("此项目为系统项目名称，不能删除！"));
        return;
    }
    deleteSelected(DBGrid4, zorvexDMForm->ADODS_spxx, QStringLiteral("确定删除该商品信息吗？"));
}
