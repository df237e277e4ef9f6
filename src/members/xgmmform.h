#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 修改密码: changes the password of a member's card.
class TxgmmForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxgmmForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;     // 会员编号, filled by the caller
    QLineEdit* Edit2;     // 旧密码
    QLineEdit* Edit3;     // 新密码
    QLineEdit* Edit4;     // 确认新密码
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
