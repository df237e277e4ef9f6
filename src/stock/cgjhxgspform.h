#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 商品信息: the line editor; asks a line's price and quantity and adds it to the pick list or
// changes a line of the document being edited.
class TcgjhxgspForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcgjhxgspForm(QWidget* parent = nullptr);

    // 1 add to the pick list; 2 change a purchase line; 3 a return line; 4 a transfer or write-off line.
    int EditMode = 0;
    QString ItemCode;
    QString ItemUnit;
    double OldAmount = 0;

    QLabel* Label4;                // 商品名称
    QDoubleSpinBox* CurrencyEdit1; // 单位成本
    QLineEdit* Edit1;              // 商品数量
    QPushButton* BitBtn1;          // 确定
    QPushButton* BitBtn2;          // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
