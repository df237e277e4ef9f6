#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

// 会员生日提醒: the members whose birthday is near, shown after log-in.
class TmrtxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TmrtxForm(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr; // blinks while the window is shown
    QTimer* Timer1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    void BitBtn1Click();
    void Timer1Timer();

    // Esc closes the window like its title bar.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormClose();
};
