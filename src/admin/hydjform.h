#pragma once

#include "admin/catalogue.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// 会员等级设置: adds a member level or changes its discounts, points and daily limit.
class ThydjForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit ThydjForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;      // 会员等级
    QLineEdit* Edit2;      // 初始积分
    QLineEdit* Edit3;      // 商品打折
    QLineEdit* Edit4;      // 房间费打折
    QCheckBox* CheckBox1;  // 限制每天使用
    QSpinBox* RxSpinEdit1; // 次
    QLabel* Label5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void CheckBox1Click();
};
