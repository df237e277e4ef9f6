#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// 应付应收: records a payment against a purchase or a collection against a return, on the
// document query's current header.
class TyfysForm : public QDialog
{
    Q_OBJECT
public:
    explicit TyfysForm(QWidget* parent = nullptr);

    // 1 payment (adds to [已付帐款]), 2 collection (adds to [已收帐款]).
    int PayMode = 0;

    QLabel* Label1;                // 货单编号：
    QLabel* Label2;                // the balance's caption
    QLabel* Label3;                // the amount's caption
    QLabel* Label4;                // the number
    QLabel* Label5;                // the open balance
    QDoubleSpinBox* CurrencyEdit1; // the amount
    QPushButton* BitBtn1;          // 确定
    QPushButton* BitBtn2;          // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
