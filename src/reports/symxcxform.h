#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// 按收银员查询收款: the bills settled in a period, by cashier and payment kind.
class TsymxcxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsymxcxForm(QWidget* parent = nullptr);

    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QComboBox* ComboBox1;      // 收款人
    QComboBox* ComboBox2;      // 收款方式
    QToolButton* SpeedButton1; // 查询
    QToolButton* SpeedButton2; // 刷新
    QToolButton* SpeedButton3; // 列清单
    QToolButton* SpeedButton4; // 打印
    QLabel* Panel4;
    QTableView* DBGrid1; // ADOQ_jzd

    // Opens ADOQ_jzd for the boxes' period with the chosen cashier and kind, and lays the grid out.
    void openBills();
    void layOutGrid();

public slots:
    void FormCreate();
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    void done(int result) override;
};
