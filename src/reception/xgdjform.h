#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 修改登记: the deposit and the remark of a hand tag's open bill.
class TxgdjForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxgdjForm(QWidget* parent = nullptr);

    QLabel* Label1;                // the hand tag
    QDoubleSpinBox* CurrencyEdit1; // 已交押金, read-only
    QDoubleSpinBox* CurrencyEdit2; // 续交押金, paid now
    QLineEdit* Edit1;              // 备注信息
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
