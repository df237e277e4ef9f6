#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 操作人员: adds an operator with his password; opened from the permission window.
class TgzrysingleForm : public QDialog
{
    Q_OBJECT
public:
    explicit TgzrysingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;     // 操作人员
    QLineEdit* Edit2;     // 操作密码
    QLineEdit* Edit3;     // 重复密码
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    // The box with the focus stands out; the others look plain.
    void highlight(QLineEdit* focused);
};
