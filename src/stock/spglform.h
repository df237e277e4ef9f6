#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// 商品管理: the goods hub; the entry to every goods, purchasing and stock window.
class TspglForm : public QDialog
{
    Q_OBJECT
public:
    explicit TspglForm(QWidget* parent = nullptr);

    QLabel* Image1;
    QPushButton* BitBtn1; // 采购进货
    QPushButton* BitBtn2; // 采购退货
    QPushButton* BitBtn3; // 库存调拨
    QPushButton* BitBtn4; // 报损报溢
    QPushButton* BitBtn5; // 单据查询
    QPushButton* BitBtn6; // 库存查询
    QPushButton* BitBtn7; // 成本分析
    QPushButton* BitBtn8; // 库存报警
    QGroupBox* GroupBox1;
    QToolButton* SpeedButton1; // 商品设置
    QToolButton* SpeedButton2; // 供货商信息
    QToolButton* SpeedButton3; // 仓库设置

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
};
