#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// 日/月  营业报表: the takings bill by bill and per settlement date.
class TyybbForm : public QDialog
{
    Q_OBJECT
public:
    explicit TyybbForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // 日营业报表
    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QRadioButton* RadioButton1; // 全部帐单
    QRadioButton* RadioButton2; // 已结帐单
    QRadioButton* RadioButton3; // 挂帐单
    QRadioButton* RadioButton4; // 免费单
    QToolButton* SpeedButton1;  // 查询
    QToolButton* SpeedButton2;  // 打印
    QToolButton* SpeedButton3;  // 退出
    QLabel* Panel5;
    QTableView* DBGrid1; // ADOQ_ryybb

    QWidget* TabSheet2; // 月营业报表
    QDateEdit* DateEdit3;
    QDateEdit* DateEdit4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QToolButton* SpeedButton4; // 查询
    QToolButton* SpeedButton5; // 打印
    QToolButton* SpeedButton6; // 退出
    QLabel* Panel3;
    QTableView* DBGrid2; // ADODS_yyybb

    // The state a page's radio buttons choose ("" for 全部帐单).
    QString dailyState() const;
    QString perDateState() const;
    void openDaily();
    // Opens the per-date view as it now stands and lays it out.
    void showPerDate();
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
