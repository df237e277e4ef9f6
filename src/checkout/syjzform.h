#pragma once

#include "checkout/billbuilding.h"
#include "checkout/settlement.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

// 收银结帐: the cashier window. Shows the bill a builder left in [临时结帐单], prices it for a
// member, grants sign-bill and line discounts, and settles it directly or by combined payment.
class TsyjzForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsyjzForm(QWidget* parent = nullptr);

    // ---- Public fields, set by the openers and read by the settlement ----
    QString SignBillOperator;
    QString GuestBillNo;
    QString CheckoutTagNo;
    QDateTime EntryTime;
    double SignBillAmount = 0;
    double GoodsDiscountRate = 1.0;
    double RoomDiscountRate = 1.0;
    bool SettlingChargedBill = false;
    int CheckoutSource = 0;

    // What every bill builder calls: fills the window with the built bill, priced for a guest who
    // is not a member, and shows it modally. Returns the dialog's result.
    int showBill(const checkout::BuiltBill& bill);
    // The same filling without showing, for openers that adjust the window further.
    void prepareBill(const checkout::BuiltBill& bill);
    // Shows the member's card: Label8, Label21 to Label23 and Label14, and for a stored-value card
    // the amount taken from it, read-only.
    void showCard(const checkout::MemberCard& card);

    // The amounts as shown: T, Min, D, K and the rate from the labels, M = T - K - D.
    checkout::BillFigures shownFigures() const;
    // Shows the amounts (M as 0 while 挂帐, 免费 or 退单 is ticked) and the grid's caption.
    void showFigures(const checkout::BillFigures& figures);
    // Label14 reads "扣除储值：": a stored-value member pays from the card.
    bool storedValueMode() const;
    // Label21 names a member rather than "普通宾客".
    bool memberPresent() const;
    // Label21 without the bracketed card kind at its end.
    QString memberName() const;
    double balanceShown() const; // Label23 in stored-value mode, else 0
    checkout::SpecialState specialState() const;
    // Everything the settlement reads of the window; the direct payment.
    checkout::SettlementRequest settlementRequest() const;

    // The sign-bill window's write-back once the signer is accepted.
    void grantSignBill(const QString& signer, const checkout::SignBillFigures& granted);
    // After a settlement committed: the board follows the freed items, the receipt of a direct
    // settlement is previewed, and the window closes.
    void finishSettlement(const checkout::SettlementResult& result);
    // A card short of the amount: asks whether to top it up and, on OK, shows the top-up window
    // for the member of Edit1, which refreshes Label23 when it credits the card. Nothing is settled.
    void offerTopUp(checkout::Refusal refusal);

    // ---- Controls ----
    QLabel* Label17;  // 结帐单号
    QLabel* Label18;  // 结帐手牌
    QLabel* Label19;  // 最低消费
    QLabel* Label20;  // 消费金额
    QLineEdit* Edit1; // 会员编号
    QLabel* Label21;  // 会员姓名
    QLabel* Label22;  // 会员级别
    QLabel* Label8;   // 当前积分： / 卡内余额：
    QLabel* Label23;
    QLabel* Label24;               // 打折比率
    QLabel* Label25;               // 应收金额
    QLabel* Label26;               // 已收押金
    QLabel* Label27;               // 优惠金额
    QDoubleSpinBox* CurrencyEdit1; // 实收金额
    QToolButton* SpeedButton1;     // 优惠
    QLabel* Label14;               // 宾客支付： / 扣除储值：
    QDoubleSpinBox* CurrencyEdit2;
    QLabel* Label28;      // 找零
    QLineEdit* Edit2;     // 结帐备注
    QCheckBox* CheckBox2; // 挂帐
    QCheckBox* CheckBox3; // 免费
    QCheckBox* CheckBox4; // 退单
    QPushButton* BitBtn1; // 直接结帐
    QPushButton* BitBtn2; // 联合结帐
    QPushButton* BitBtn3; // 打印清单
    QPushButton* BitBtn4; // 取消退出
    QLabel* Panel9;
    QTableView* DBGrid1;
    QMenu* PopupMenu1;
    QAction* N1; // 打折
    QFrame* Panel4;
    QLabel* Label29;
    QLineEdit* Edit3; // 打折比例
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;

    void done(int result) override;

signals:
    // A charged bill was settled: the charged list reads its bills again.
    void chargedBillSettled(const QString& number);

public slots:
    void FormCreate();
    void FormClose();
    void BitBtn4Click();
    void Edit1Click();
    // Member entry; true when the member was taken onto the bill.
    bool Edit1Exit();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox2MouseDown();
    void CheckBox3MouseDown();
    void CheckBox4MouseDown();
    void CurrencyEdit1Change();
    void CurrencyEdit2Change();
    void SpeedButton1Click();
    void N1Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void specialToggled(QCheckBox* box);
    void untickOthers(QCheckBox* keep);
    // A member number typed but not yet entered is entered first; false when that was refused.
    bool completeMemberEntry();
    // Reopens the grid's lines, the current row kept where it was.
    void reopenLines(int row = 0);
    void layoutLines();
    void printReceipt(const checkout::ReceiptTexts& texts);
    bool m_enteringMember = false;
};
