#pragma once

#include "admin/catalogue.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// 商品项目设置: adds or modifies one goods item.
class TspszForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TspszForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;              // 编码
    QLineEdit* Edit2;              // 名称
    QLineEdit* Edit3;              // 单位
    QDoubleSpinBox* CurrencyEdit1; // 单位成本
    QComboBox* ComboBox1;          // 计费方式
    QDoubleSpinBox* CurrencyEdit2; // 预设单价
    QComboBox* ComboBox2;          // 项目类别
    QLineEdit* Edit4;              // 报警库存
    QCheckBox* CheckBox1;          // 允许进货
    QCheckBox* CheckBox2;          // 允许兑换
    QLineEdit* Edit5;              // 兑换积分
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void CheckBox2Click();

private:
    // Both ways: the lists refilled and every box on its default; then the item of row, if any.
    void prepare(const data::Query* row);
};
