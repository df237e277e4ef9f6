#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// 营业查询: the business query hub, eight buttons that each prepare and open a query window.
class TyycxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TyycxForm(QWidget* parent = nullptr);

    QLabel* fcImager1;        // the backdrop
    QPushButton* fcShapeBtn1; // 收银明细查询
    QPushButton* fcShapeBtn2; // 宾客消费明细
    QPushButton* fcShapeBtn3; // 结帐单查询
    QPushButton* fcShapeBtn4; // 服务生提成查询
    QPushButton* fcShapeBtn5; // 商品消费统计
    QPushButton* fcShapeBtn6; // 来宾信息查询
    QPushButton* fcShapeBtn7; // 营业报表
    QPushButton* fcShapeBtn8; // 挂帐单查询

public slots:
    void fcShapeBtn1Click();
    void fcShapeBtn2Click();
    void fcShapeBtn3Click();
    void fcShapeBtn4Click();
    void fcShapeBtn5Click();
    void fcShapeBtn6Click();
    void fcShapeBtn7Click();
    void fcShapeBtn8Click();
};
