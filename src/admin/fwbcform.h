#pragma once

#include "admin/catalogue.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// 服务班次: adds a technicians' shift or changes its hours.
class TfwbcForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TfwbcForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;     // 班次名称
    QLineEdit* MaskEdit1; // 上班时间, "hh:nn:ss"
    QLineEdit* MaskEdit2; // 下班时间
    QCheckBox* CheckBox1; // 此班次不参与自动轮班
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
