#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

// 消费转单: moves a consumption line to another occupied hand tag's open bill.
class TxfzdForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxfzdForm(QWidget* parent = nullptr);

    QString BillNo;    // the source bill
    qint64 LineId = 0; // the line's [编号]

    QLabel* Label5;       // 当前手牌
    QLabel* Label6;       // 转单项目
    QLabel* Label7;       // 转单金额
    QComboBox* ComboBox1; // 目标手牌: the occupied hand tags
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The list of targets: every occupied hand tag (rooms excluded) by number, none chosen.
    void FillTargets();

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
