#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// 版权信息: the about window with the product's maker, terms of use and contact links.
class TbqxxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TbqxxForm(QWidget* parent = nullptr);

    QLabel* Image1;        // the picture
    QPlainTextEdit* Memo1; // terms of use
    QLabel* Label9;        // web address
    QLabel* Label10;       // e-mail addresses
    QLabel* Label12;
    QLabel* Label5;
    QLabel* Label6;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void Label9Click();
    void Label10Click();
    void Label12Click();
    void Label5Click();
    void Label6Click();

private:
    void mailTo(const QLabel* link);
};
