#pragma once

#include "checkout/settlement.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 联合结帐方式: splits the cashier window's amount to settle over cash, vouchers, a credit card and
// the member's stored-value card, and settles the bill with that split.
class TlhjzForm : public QDialog
{
    Q_OBJECT
public:
    explicit TlhjzForm(QWidget* parent = nullptr);

    bool SettlingChargedBill = false;

    QLabel* Label1;
    QDoubleSpinBox* CurrencyEdit1; // 结算金额
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1; // 用现金支付
    QDoubleSpinBox* CurrencyEdit2;
    QCheckBox* CheckBox2; // 代金券支付
    QDoubleSpinBox* CurrencyEdit3;
    QCheckBox* CheckBox3; // 信用卡支付
    QDoubleSpinBox* CurrencyEdit4;
    QLineEdit* Edit1;     // 卡号
    QCheckBox* CheckBox4; // 储值卡支付
    QDoubleSpinBox* CurrencyEdit5;
    QLineEdit* Edit2;     // 结帐备注
    QPushButton* BitBtn3; // 确定
    QPushButton* BitBtn4; // 取消

    // Each opening: the boxes unticked, the amounts 0, the card box usable only for a
    // stored-value member.
    void prepare(double toSettle, bool storedValue, bool settlingChargedBill);
    checkout::CombinedSplit split() const;

public slots:
    void FormCreate();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    // Ticked: the amount box takes what the other three leave of the amount to settle.
    void kindToggled(QCheckBox* box, QDoubleSpinBox* amount);
};
