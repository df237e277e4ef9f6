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
        insert("房间类型", {{"项目名称", name},
                            {"项目性质", nature},
                            {"计费方式", billing},
                            {"容纳人数", 0},
                            {"最低消费", 0},
                            {"全天房价", allDay},
                            {"超员费", 0},
                            {"消费浴资", "无"},
                            {"免浴资", 0}});
    }
    // The settings window's own rows carry an empty area.
    void addTag(const QString& number, const QString& name, const QString& nature, const QString& state = "可供")
    {
        DbTest::addTag(number, name, nature, state, QString(""));
    }
    void addGoods(const QString& code, const QString& category)
    {
        insert("商品信息", {{"项目编码", code}, {"项目类别", category}, {"项目名称", code}, {"预设单价", 0}});
    }
    void addCategory(const QString& name, const QString& service = "不需要")
    {
        insert("商品类别", {{"商品类别", name}, {"是否需要服务生提供服务", service}});
    }

    TxtszForm* w = nullptr;
};

inline const QString kDeleteCaption = QStringLiteral("删除");

} // namespace test
