#pragma once

#include "support/dbtest.h"

#include "admin/xtszform.h"
#include "app/forms.h"
#include "ui/modal.h"

#include <QDialog>

namespace test {

// The settings window over a fresh database, loaded as its launcher loads it; the datasets of
// its grids stay open as while the window is shown.
class SettingsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        app::forms().createAll();
        w = app::forms().xtszForm;
    }
    void TearDown() override
    {
        if (w)
            w->FormClose();
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    void load(int page = 0)
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        w->LoadSettingsWindow(page);
    }
    // Puts the dataset on the first row whose column holds value.
    void select(data::Query& ds, const QString& column, const QVariant& value)
    {
        for (int r = 0; r < ds.recordCount(); ++r) {
            ds.setRow(r);
            if (ds.fieldByName(column) == value)
                return;
        }
        ADD_FAILURE() << "no row with " << column.toStdString() << " = " << value.toString().toStdString();
    }
    // Exactly one message was shown: its text, caption and icon.
    void expectMessage(const QString& text, const QString& caption, QMessageBox::Icon icon)
    {
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, caption);
        EXPECT_EQ(shown[0].icon, icon);
    }
    void addType(const QString& name, const QString& nature, double allDay = 0, const QString& billing = {})
    {
        data::Query q(dm().mainADOC, "insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],"
                                     "[全天房价],[超员费],[消费浴资],[免浴资]) values (:mc,:xz,:jf,0,0,:qt,0,'无',0)");
        q.bind("mc", name);
        q.bind("xz", nature);
        q.bind("jf", billing);
        q.bind("qt", allDay);
        q.execSQL();
    }
    void addTag(const QString& number, const QString& name, const QString& nature, const QString& state = "可供")
    {
        data::Query q(dm().mainADOC, "insert into [手牌房间] ([编号],[名称],[性质],[状态],[所在区域]) "
                                     "values (:bh,:mc,:xz,:zt,'')");
        q.bind("bh", number);
        q.bind("mc", name);
        q.bind("xz", nature);
        q.bind("zt", state);
        q.execSQL();
    }
    void addGoods(const QString& code, const QString& category)
    {
        data::Query q(dm().mainADOC, "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) "
                                     "values (:bm,:lb,:bm,0)");
        q.bind("bm", code);
        q.bind("lb", category);
        q.execSQL();
    }
    void addCategory(const QString& name, const QString& service = "不需要")
    {
        data::Query q(dm().mainADOC, "insert into [商品类别] values (:lb,:fw)");
        q.bind("lb", name);
        q.bind("fw", service);
        q.execSQL();
    }

    TxtszForm* w = nullptr;
};

inline const QString kDeleteCaption = QStringLiteral("删除");

} // namespace test
