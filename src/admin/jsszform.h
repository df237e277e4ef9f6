#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// 技师设置: adds a technician (with the shift assignment row) or changes the details.
class TjsszForm : public QDialog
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

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
