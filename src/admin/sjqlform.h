#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// 数据清理: empties the business records for a fresh start on the same master data.
class TsjqlForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsjqlForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1; // 开始清理

public slots:
    void BitBtn1Click();
};
