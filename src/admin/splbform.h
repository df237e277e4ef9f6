#pragma once

#include "admin/catalogue.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// 商品类别设置: adds a goods category or changes whether its items need an attendant.
class TsplbForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TsplbForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
