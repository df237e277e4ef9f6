/*
 * Takes one table away at a time, runs the save of a catalogue dialog and checks that the failed
 * look-up ends as a single critical message, with no exception and the dialog not accepted. The
 * shared helper renames the table, calls the save handed to it as a lambda, takes the messages and
 * gives the table its name back, so one test can go through several tables on the same database.
 * The boxes are filled just far enough for the save to pass its checks for empty input and reach
 * the look-up.
 */
#include "catalogue_support.h"

#include "admin/fwbcform.h"
#include "admin/fwsdjform.h"
#include "admin/hydjform.h"
#include "admin/jflxform.h"
#include "admin/jsszform.h"
#include "admin/splbform.h"
#include "admin/spszform.h"
#include "admin/yhfaform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <functional>

using cataloguetest::expectStillOpen;

namespace {

// A database error in the look-up before a save is shown like any other database error and
// ends the save; it never escapes the handler.
class CatalogueReadFaults : public test::DbTest
{
protected:
    // Runs the save with `table` missing; the one message is the database error.
    void expectShownAndStopped(const QString& table, QDialog& dialog, const std::function<void()>& save)
    {
        SCOPED_TRACE(table.toStdString());
        exec("alter table [" + table + "] rename to [gone]");
        EXPECT_NO_THROW(save());
        const QList<ui::ShownMessage> shown = messages().take();
        // A wrong count leaves this helper at once, before the table has its name back, so later
        // calls in the same test can fail as a result; read the first failure first.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(shown[0].caption, QStringLiteral("提示信息"));
        expectStillOpen(dialog);
        exec("alter table [gone] rename to [" + table + "]");
    }
};

TEST_F(CatalogueReadFaults, TheDuplicateLookUpOfEveryDialogFailsSafely)
{
    TsplbForm splb;
    splb.IsNew = true;
    splb.Edit1->setText("足疗");
    expectShownAndStopped("商品类别", splb, [&] { splb.BitBtn1Click(); });

    TspszForm spsz;
    spsz.IsNew = true;
    spsz.Edit1->setText("X1");
    spsz.Edit2->setText("茶");
    // The first item added to an empty combo box becomes the current one, which gives the save the
    // category it asks for.
    spsz.ComboBox2->addItem("基础类");
    expectShownAndStopped("商品信息", spsz, [&] { spsz.BitBtn1Click(); });

    TfwbcForm fwbc;
    fwbc.IsNew = true;
    fwbc.Edit1->setText("夜班");
    expectShownAndStopped("班次", fwbc, [&] { fwbc.BitBtn1Click(); });

    TjsszForm jssz;
    jssz.IsNew = true;
    jssz.Edit1->setText("T9");
    expectShownAndStopped("技师", jssz, [&] { jssz.BitBtn1Click(); });

    TfwsdjForm fwsdj;
    fwsdj.IsNew = true;
    fwsdj.Edit1->setText("B1");
    fwsdj.Edit2->setText("初级");
    expectShownAndStopped("技师类型", fwsdj, [&] { fwsdj.BitBtn1Click(); });

    ThydjForm hydj;
    hydj.IsNew = true;
    hydj.Edit1->setText("Silver");
    expectShownAndStopped("会员等级", hydj, [&] { hydj.BitBtn1Click(); });

    TjflxForm jflx;
    jflx.IsNew = true;
    jflx.Edit3->setText("小包");
    expectShownAndStopped("钟点计费", jflx, [&] { jflx.BitBtn1Click(); });
}

TEST_F(CatalogueReadFaults, TheSchemeDialogsLookUpsFailSafely)
{
    exec("insert into [商品信息] ([项目编码],[项目名称],[预设单价]) values ('K1','Cola',5)");
    TyhfaForm form;
    dm().ADODS_xfyhsp.open();
    dm().ADODS_tmpyhmx.open();
    form.DBGrid1->setCurrentIndex(form.goodsFilter()->index(0, 0));
    expectShownAndStopped("临时优惠明细", form, [&] { form.BitBtn1Click(); });
    // No item was added above, yet a database error is expected rather than the message about
    // missing items: the look-up of the name comes before the check for items.
    form.Edit2->setText("满百");
    expectShownAndStopped("优惠方案", form, [&] { form.BitBtn2Click(); });
    EXPECT_EQ(count("优惠方案"), 0);
}

} // namespace
