#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// 退单窗口: returns part or all of a consumption line's quantity as a negative return line.
class TgktcForm : public QDialog
{
    Q_OBJECT
public:
    explicit TgktcForm(QWidget* parent = nullptr);

    QString BillNo;
    QString HandTagNo;
    QString ItemName; // the returned line's [消费项目]
    QString Waiter;   // its [服务生]
    QString BillingMode;
    double UnitPrice = 0;
    double ReturnableQty = 0;
    qint64 LineId = 0; // the returned line's [编号]

    QLineEdit* Edit1; // 退单数量
    QLabel* Label3;   // 可退数量
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
