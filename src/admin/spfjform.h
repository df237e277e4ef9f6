#pragma once

#include "admin/catalogue.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// 增加手牌、房间: adds one hand tag or room, or changes the area of one.
class TspfjForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TspfjForm(QWidget* parent = nullptr);

    bool IsNew = false;
    int EditingTagId = 0;

    QComboBox* ComboBox1 = nullptr; // 所属项目
    QLineEdit* Edit1 = nullptr;     // 编号
    QLineEdit* Edit2 = nullptr;     // 所在区域
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

    void prepareNew() override;
    // Refused (and not shown) for a tag in use.
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
