#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 仓库设置: adds a store or changes a store's name.
class TckszsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TckszsForm(QWidget* parent = nullptr);

    bool IsNew = false;

    QLineEdit* Edit1;     // 仓库编号
    QLineEdit* Edit2;     // 仓库名称
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
