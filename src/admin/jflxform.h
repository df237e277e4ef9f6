#pragma once

#include "admin/catalogue.h"

class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 包厢计费类型: adds an hourly tariff or changes its fees and metering.
class TjflxForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TjflxForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;              // first opening window, minutes
    QDoubleSpinBox* CurrencyEdit1; // its fee
    QLineEdit* Edit2;              // second opening window, minutes
    QDoubleSpinBox* CurrencyEdit2; // its fee
    QGroupBox* GroupBox1;
    QLineEdit* Edit3;              // 计费类型
    QLineEdit* Edit4;              // 计费单位
    QDoubleSpinBox* CurrencyEdit3; // 单位价格
    QLineEdit* Edit5;              // 最小计费单位
    QDoubleSpinBox* CurrencyEdit4; // 最高消费
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1; // 按最小计费单位计费
    QRadioButton* RadioButton2; // 按一个计费单位计费
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit1Change();

private:
    void keepAtLeastOne(QLineEdit* box);
};
