#pragma once

#include <QDialog>
#include <QPointer>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// 会员储值卡充值: puts money on a stored-value card at the ratio of the member settings.
class ThyczForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThyczForm(QWidget* parent = nullptr);

    static constexpr int kFromMembers = 1;  // the member is member management's selected row
    static constexpr int kFromCheckout = 2; // the member is found by number; the cashier's balance follows
    int TopUpSource = 0;

    QLabel* Label7;                // 会员卡编号
    QLabel* Label8;                // 持卡人姓名
    QLabel* Label9;                // 储值卡余额
    QDoubleSpinBox* CurrencyEdit1; // 本次充值金额
    QLabel* Label10;               // 折对现金比例
    QDoubleSpinBox* CurrencyEdit2; // 折对现金金额, open to overtyping
    QPushButton* BitBtn1;          // 确定
    QPushButton* BitBtn2;          // 取消

    // Fills the window for a card (its balance shown "0.00") at the ratio of the member settings,
    // both amounts 0. False after a database error (shown).
    bool PrepareTopUp(const QString& number, const QString& name, double balance, int source);
    // The top-up offered by the checkout when the card does not cover the bill: behind the gate
    // 会员充值, for a member who still exists (else "没有此会员，请查看会员输入是否有误！"); his
    // balance as stored. After the top-up, balanceLabel (the cashier window's) shows the new
    // balance. False: refused (the message shown), and the window is not to be opened.
    bool PrepareCheckoutTopUp(const QString& memberNumber, QLabel* balanceLabel);

public slots:
    void FormCreate();
    void CurrencyEdit1Change();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QPointer<QLabel> m_checkoutBalance;
};
