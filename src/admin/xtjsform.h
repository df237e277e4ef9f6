#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// 软件简介: a short description of the product.
class TxtjsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxtjsForm(QWidget* parent = nullptr);

    QLabel* Label1;        // the heading
    QPlainTextEdit* Memo1; // the description
    QPushButton* BitBtn1;  // 关闭

public slots:
    void BitBtn1Click();
};
