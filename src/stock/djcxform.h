#pragma once

#include <QColor>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

// 单据查询: the saved stock documents of a period with their lines, payments against them, and
// the document lines of a period with their headers.
class TdjcxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TdjcxForm(QWidget* parent = nullptr);

    // Opening from the goods hub: both tabs on today, every kind, no search text. False when the
    // database could not be read.
    bool PrepareQuery();
    // The text colour of an unselected header row: red while it is still to be paid or collected.
    QColor DBGrid1DrawColumnCell(int row) const;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    // First tab: headers.
    QDateEdit* DateEdit1;
    QDateEdit* DateEdit2;
    QComboBox* ComboBox1; // 类型
    QLineEdit* Edit1;     // 单号
    QPushButton* BitBtn1; // 查询
    QPushButton* BitBtn2; // 明细
    QPushButton* BitBtn3; // 付款
    QPushButton* BitBtn4; // 收款
    QPushButton* BitBtn6; // 打印
    QGroupBox* GroupBox1;
    QTableView* DBGrid1; // headers
    QGroupBox* GroupBox2;
    QTableView* DBGrid2; // lines of the selected header
    // Second tab: lines.
    QDateEdit* DateEdit3;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit4;
    QLineEdit* MaskEdit2;
    QComboBox* ComboBox2; // 项目类型
    QLineEdit* Edit2;     // 项目名称
    QPushButton* BitBtn7; // 查询
    QPushButton* BitBtn9; // 打印
    QGroupBox* GroupBox3;
    QTableView* DBGrid3; // lines
    QGroupBox* GroupBox4;
    QTableView* DBGrid4; // the selected line's header

public slots:
    void BitBtn1Click();
    void ComboBox1Change();
    void DBGrid1CellClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void ComboBox2Change();
    void DBGrid3CellClick();
    void BitBtn9Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void queryHeaders();
    void loadLines();
    void queryLines();
    void loadHeaderOfLine();
    void pay(int mode);
};
