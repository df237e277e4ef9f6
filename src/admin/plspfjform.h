#pragma once

#include "admin/catalogue.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 批量增加手牌、房间: adds a numbered series of hand tags or rooms.
class TplspfjForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TplspfjForm(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;           // first number
    QLineEdit* Edit2 = nullptr;           // last number
    QLineEdit* Edit3 = nullptr;           // 标记字符
    QRadioButton* RadioButton1 = nullptr; // 置前
    QRadioButton* RadioButton2 = nullptr; // 置后
    QComboBox* ComboBox1 = nullptr;       // 所属项目
    QLineEdit* Edit4 = nullptr;           // 所在区域
    QPushButton* BitBtn1 = nullptr;       // 确定
    QPushButton* BitBtn2 = nullptr;       // 取消

    void prepareNew() override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
