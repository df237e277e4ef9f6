#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// 供货商信息: adds a supplier or changes one.
class TghsxxsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TghsxxsForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;      // 单位编号
    QLineEdit* Edit2;      // 单位名称
    QLineEdit* Edit3;      // 联系人
    QLineEdit* Edit4;      // 联系电话
    QLineEdit* Edit5;      // 联系地址
    QPlainTextEdit* Memo1; // 备注信息
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
