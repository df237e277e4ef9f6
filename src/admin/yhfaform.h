#pragma once

#include "admin/catalogue.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// 按消费金额优惠: adds a discount scheme with the goods items it discounts.
class TyhfaForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TyhfaForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;              // 编码/名称 search text
    QTableView* DBGrid1;           // goods list
    QLineEdit* Edit3;              // 打折比例
    QPushButton* BitBtn1;          // 添加到优惠项目
    QLineEdit* Edit2;              // 方案名称
    QDoubleSpinBox* CurrencyEdit1; // 消费金额
    QCheckBox* CheckBox1;          // 此方案仅作用于会员
    QCheckBox* CheckBox2;          // 此方案仅作用于非会员
    QTableView* DBGrid2;           // the scheme's items
    QPushButton* BitBtn2;          // 确定
    QPushButton* BitBtn3;          // 取消

    // The goods list's row filter (switched off when the search text is empty).
    QSortFilterProxyModel* goodsFilter() const { return m_goods; }

    // Empty boxes, the goods list open and the scratch list emptied.
    void prepareNew() override;
    void done(int result) override;

public slots:
    void Edit1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void CheckBox1Click();
    void CheckBox2Click();

private:
    void layoutGrids();
    QSortFilterProxyModel* m_goods;
};
