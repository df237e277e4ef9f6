#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;

// 用户登陆: the log-in window, the first window of the program; closing it ends the program.
class TLoginForm : public QDialog
{
    Q_OBJECT
public:
    explicit TLoginForm(QWidget* parent = nullptr);

    QString CurrentOperator;

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Panel2;

    // The splash to free after a successful log-in.
    QWidget* splash = nullptr;

public slots:
    void FormCreate();
    void ComboBox1Click(int index);
    void BitBtn1Click();
    void BitBtn2Click();

signals:
    // The log-in window has closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_closed = false;
};
