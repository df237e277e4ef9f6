#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 更改密码: the operator now logged in changes his own password.
class TchangemmForm : public QDialog
{
    Q_OBJECT
public:
    explicit TchangemmForm(QWidget* parent = nullptr);

    // The operator whose password is changed; set by the caller.
    QString OperatorName;

    QLineEdit* Edit1;     // 原密码
    QLineEdit* Edit2;     // 新密码
    QLineEdit* Edit3;     // 确认密码
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
