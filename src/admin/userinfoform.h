#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 公司信息设置: the company's name, telephone, e-mail, web site and address.
class TuserinfoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TuserinfoForm(QWidget* parent = nullptr);

    // The venue's name as the main window shows it.
    QString CompanyName;

    QLineEdit* Edit1;     // 公司名称
    QLineEdit* Edit2;     // 公司电话
    QLineEdit* Edit3;     // 电子邮箱
    QLineEdit* Edit4;     // 公司网址
    QLineEdit* Edit5;     // 公司地址
    QPushButton* BitBtn1; // 保存
    QPushButton* BitBtn2; // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
