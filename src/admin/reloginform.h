#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// 换班登录: the incoming operator's log-in that records the handover and takes over the program.
class TreloginForm : public QDialog
{
    Q_OBJECT
public:
    explicit TreloginForm(QWidget* parent = nullptr);

    // Every operator in table order, the first chosen, the password box empty.
    void FillOperators();

    QComboBox* ComboBox1; // 操作人员
    QLineEdit* Edit1;     // 用户密码
    QPushButton* BitBtn1; // 登录
    QPushButton* BitBtn2; // 取消

public slots:
    void ComboBox1Click(int index);
    void BitBtn1Click();
    void BitBtn2Click();
};
