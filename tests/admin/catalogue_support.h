#pragma once

#include "support/dbtest.h"

#include <QDialog>

namespace cataloguetest {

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
