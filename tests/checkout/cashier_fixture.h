#pragma once

#include "settle_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "checkout/hymmform.h"
#include "checkout/jdyhform.h"
#include "checkout/jzdreportform.h"
#include "checkout/lhjzform.h"
#include "checkout/syjzform.h"
#include "data/money.h"
#include "members/hyczform.h"
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>

#include <functional>

namespace test {

// Plays the modal dialogs shown while it lives, each by its objectName; a dialog without a
// player is closed at once.
class Dialogs
{
public:
    using Player = std::function<int(QDialog*)>;
    void on(const QString& name, Player player) { m_players[name] = std::move(player); }
    const QStringList& shown() const { return m_script.shown(); }

private:
    QMap<QString, Player> m_players;
    ui::ModalScript m_script{[this](QDialog* dialog) {
        const auto it = m_players.constFind(dialog->objectName());
        return it == m_players.constEnd() ? int(QDialog::Rejected) : (*it)(dialog);
    }};
};

// The settlement fixture's centre with every window of the program, the super user logged in.
class CashierTest : public SettleTest
{
protected:
    void SetUp() override
    {
        SettleTest::SetUp();
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        closePreviews();
        app::forms().destroyAll();
        SettleTest::TearDown();
    }

    TsyjzForm* cashier() { return app::forms().syjzForm; }
    TmainForm* board() { return app::forms().mainForm; }

    // Builds the bill as the board's items do and fills the cashier window without showing it.
    checkout::BuiltBill open(checkout::BuildScope scope, const QString& tag)
    {
        const checkout::BuiltBill bill = build(scope, {tag});
        cashier()->prepareBill(bill);
        return bill;
    }
    checkout::BuiltBill openWholeFirstBill() { return open(checkout::BuildScope::WholeBill, "A01"); }

    // Types a member number into the window and leaves the box.
    bool enterMember(const QString& number)
    {
        cashier()->Edit1->setText(number);
        return cashier()->Edit1Exit();
    }

    // Label20 T, Label27 K, Label25 T-K, Label26 D, CurrencyEdit1 M, CurrencyEdit2 paid, Label28 change.
    QStringList amounts()
    {
        TsyjzForm* w = cashier();
        return {w->Label20->text(),
                w->Label27->text(),
                w->Label25->text(),
                w->Label26->text(),
                core::formatMoney(w->CurrencyEdit1->value()),
                core::formatMoney(w->CurrencyEdit2->value()),
                w->Label28->text()};
    }

    void setMemberPassword(const QString& number, const QString& stored)
    {
        data::Query q(dm().mainADOC, "update [会员信息] set [密码]=:mm where [会员编号]=:bh");
        q.bind("mm", stored);
        q.bind("bh", number);
        q.execSQL();
    }
    void allowLineDiscounts() { exec("update [消费设置] set [任意打折]=1"); }

    QListWidgetItem* boardItem(const QString& no)
    {
        for (int i = 0; i < board()->BoardViewCount; ++i) {
            const auto found = board()->BoardViews[i]->findItems(no, Qt::MatchExactly);
            if (!found.isEmpty())
                return found.first();
        }
        return nullptr;
    }
    int picture(const QString& no) { return TmainForm::boardItemPicture(boardItem(no)); }
    // total, 占用, 可供, 预订, 停用
    QStringList counters()
    {
        TmainForm* f = board();
        return {f->Label22->text(), f->Label23->text(), f->Label24->text(), f->Label25->text(), f->Label26->text()};
    }

    // Exactly one message, with the caption of every hint of these windows.
    void expectMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning)
    {
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, icon);
    }
};

} // namespace test
