#pragma once

#include <QDialog>

class QFileDialog;
class QLineEdit;
class QPushButton;

// 数据恢复: puts a backup copy in place of the database.
class TrestoreForm : public QDialog
{
    Q_OBJECT
public:
    explicit TrestoreForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;                   // 恢复文件
    QPushButton* BitBtn1;               // 恢复
    QPushButton* BitBtn2;               // 选择文件
    QPushButton* BitBtn3;               // 取消
    QFileDialog* OpenDialog1 = nullptr; // the open dialog of 选择文件

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};
