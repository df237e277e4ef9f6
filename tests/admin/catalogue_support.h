#pragma once

#include "support/dbtest.h"

#include <QDialog>

#include <memory>

namespace cataloguetest {

// A catalogue dialog under test: the fixture's SetUp makes `form` once its rows are in, and the
// dialog goes before the database does.
template <class Dialog> class DialogTest : public test::DbTest
{
protected:
    void TearDown() override
    {
        form.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<Dialog> form;
};

// The one message a refusal shows: its text and icon, always under "提示信息".
inline void expectOnly(ui::MessageScript& script, const QString& text, QMessageBox::Icon icon)
{
    const QList<ui::ShownMessage> shown = script.take();
    ASSERT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[0].caption, QStringLiteral("提示信息"));
    EXPECT_EQ(shown[0].icon, icon);
}

// A dialog that was neither accepted nor rejected is still open for the user.
inline void expectStillOpen(const QDialog& dialog)
{
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace cataloguetest
