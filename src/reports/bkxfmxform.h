#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// 宾客消费明细: the lines of the guests in the house and of those who have left.
class TbkxfmxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TbkxfmxForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // 在店宾客消费明细
    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1; // 查询
    QToolButton* SpeedButton2; // 刷新
    QToolButton* SpeedButton3; // 打印
    QLabel* Panel3;
    QTableView* DBGrid1; // ADODS_zdxf

    QWidget* TabSheet2; // 离店宾客消费明细
    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QComboBox* ComboBox2; // 结帐状态
    QComboBox* ComboBox3; // 查询条件
    QLineEdit* Edit2;
    QToolButton* SpeedButton4; // 查询
    QToolButton* SpeedButton5; // 刷新
    QToolButton* SpeedButton6; // 打印
    QLabel* Panel5;
    QTableView* DBGrid2; // ADOQ_ldxf

    // The open lines, as the hub loads them.
    void openInHouse();
    // The settled lines of the boxes' period under the chosen state and search.
    void openDeparted();
    void layOutGrid1();
    void layOutGrid2();

public slots:
    void FormCreate();
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

protected:
    void done(int result) override;
};
