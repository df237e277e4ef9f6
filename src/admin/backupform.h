#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 数据备份: copies the database file to qz.vrb in a folder of the operator's choice.
class TbackupForm : public QDialog
{
    Q_OBJECT
public:
    explicit TbackupForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;     // 备份路径
    QPushButton* BitBtn1; // 备份
    QPushButton* BitBtn2; // 选择路径
    QPushButton* BitBtn3; // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};
