#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// 会员密码输入窗口: asks for the card password of a member entered at the cashier window.
class ThymmForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThymmForm(QWidget* parent = nullptr);

    QString ExpectedPassword; // [会员信息].[密码] as stored: a hash, or readable text
    bool PasswordAccepted = false;

    QLabel* Label1;
    QLineEdit* Edit1; // 会员卡密码
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
