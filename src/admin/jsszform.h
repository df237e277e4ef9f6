#pragma once

#include "admin/catalogue.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// 技师设置: adds a technician (with the shift assignment row) or changes the details.
class TjsszForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TjsszForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;      // 编号
    QLineEdit* Edit2;      // 姓名
    QComboBox* ComboBox1;  // 性别
    QComboBox* ComboBox2;  // 技师类型
    QLineEdit* Edit3;      // 联系方式
    QLineEdit* Edit4;      // 身份证号
    QPlainTextEdit* Memo1; // 描述
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
