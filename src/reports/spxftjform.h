#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// 商品消费统计: what was sold in a period, summed per item and line by line.
class TspxftjForm : public QDialog
{
    Q_OBJECT
public:
    explicit TspxftjForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // 商品消费汇总
    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QLineEdit* Edit1;          // 商品名称
    QToolButton* SpeedButton1; // 统计
    QToolButton* SpeedButton2; // 打印
    QToolButton* SpeedButton3; // 退出
    QTableView* DBGrid1;       // ADODS_spxfhz

    QWidget* TabSheet2; // 商品消费明细
    QDateEdit* DateEdit3;
    QLineEdit* MaskEdit3;
    QDateEdit* DateEdit4;
    QLineEdit* MaskEdit4;
    QLineEdit* Edit2;
    QToolButton* SpeedButton4; // 统计
    QToolButton* SpeedButton5; // 打印
    QToolButton* SpeedButton6; // 退出
    QTableView* DBGrid2;       // ADOQ_spxfmx

    void showSummary();
    void openDetail();
    void layOutGrid1();
    void layOutGrid2();

public slots:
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
