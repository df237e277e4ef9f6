#pragma once

#include "checkout/billbuilding.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 签单优惠: an operator who knows his own password grants a discount on the bill at the cashier
// window, as an amount, as a rate or by the final amount.
class TjdyhForm : public QDialog
{
    Q_OBJECT
public:
    explicit TjdyhForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1; // 切换签单员工
    QLineEdit* Edit1;     // 输入密码
    QLineEdit* Edit2;     // 签单优惠说明
    QLabel* Label8;       // 当前顾客消费金额: the base amount
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* Label6;   // caption of the value box by mode
    QLineEdit* Edit3; // the value
    QLabel* Label11;  // the note of the rate mode
    QLabel* Label9;   // 签单优惠后实际金额
    QLabel* Label10;  // 实际优惠
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // Prepares the window on the amount the cashier window collects: the operators with the one
    // logged in chosen, the boxes empty, the amount mode.
    void prepare(double base, const QString& currentOperator);
    checkout::SignBillMode mode() const;

public slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit3Change();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void modeChanged();
    double base() const;
    // The value box as a number, 0 when empty; throws the conversion error.
    double typedValue() const;
};
