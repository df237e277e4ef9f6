#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// 设置输入法: chooses the input method of the text boxes; it takes effect at the next start.
class TsrfForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsrfForm(QWidget* parent = nullptr);

    // The settings file written by 确定; the program's own unless a caller names another.
    QString settingsFile;

    QComboBox* ComboBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};
