#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 储值卡转帐: moves part of a stored-value card's balance to another stored-value card.
class ThyzzForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThyzzForm(QWidget* parent = nullptr);

    QLabel* Label7;                // 转帐编号: the giving member
    QLabel* Label8;                // 当前余额
    QLineEdit* Edit1;              // 转帐密码
    QDoubleSpinBox* CurrencyEdit1; // 转帐金额
    QLineEdit* Edit2;              // 接收转帐人编号
    QLineEdit* Edit3;              // 接收转帐人姓名, filled by the window
    QPushButton* BitBtn1;          // 确定
    QPushButton* BitBtn2;          // 取消

    // For the giving member and his balance; the other boxes emptied, the amount 0.
    void PrepareTransfer(const QString& number, double balance);

public slots:
    void Edit2Change();
    void BitBtn1Click();
    void BitBtn2Click();
};
