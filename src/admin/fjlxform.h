#pragma once

#include "admin/catalogue.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 房间类型: adds and modifies a hand-tag or room type.
class TfjlxForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TfjlxForm(QWidget* parent = nullptr);

    bool IsNew = false;
    int EditingTypeId = 0;

    QLineEdit* Edit1 = nullptr;              // 项目名称
    QComboBox* ComboBox1 = nullptr;          // 项目性质
    QCheckBox* CheckBox1 = nullptr;          // 指定计费方式
    QComboBox* ComboBox2 = nullptr;          // tariff names
    QLineEdit* Edit2 = nullptr;              // 容纳人数
    QDoubleSpinBox* CurrencyEdit1 = nullptr; // 最低消费
    QDoubleSpinBox* CurrencyEdit2 = nullptr; // 全天房价
    QDoubleSpinBox* CurrencyEdit3 = nullptr; // 超员费
    QLabel* Label10 = nullptr;               // 消费浴资
    QRadioButton* RadioButton1 = nullptr;    // 男浴资
    QRadioButton* RadioButton2 = nullptr;    // 女浴资
    QCheckBox* CheckBox2 = nullptr;          // 开此类包间时自动免浴资
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

    void prepareNew() override;
    // The type of the row's [编号], read afresh; a type that is gone leaves the add's values.
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox1Change();
    void CheckBox1Click();

private:
    // The tariff list refilled and every control on its default.
    void reset();
    // The bath-fee controls for a nature: a room type may waive the fee, any other type charges one.
    void showNature(bool room, bool freeBath, bool menFee);
};
