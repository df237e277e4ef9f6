#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

// 成本分析: what each goods item sold in a period, at what average price and cost, and its gross
// profit.
class TcbfxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcbfxForm(QWidget* parent = nullptr);

    // Opening from the goods hub: today's period, every category, and an empty work table.
    bool PrepareCostAnalysis();

    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QComboBox* ComboBox1; // 项目类型
    QLineEdit* Edit1;     // 项目名称
    QCheckBox* CheckBox1; // 只显示库存中的商品
    QPushButton* BitBtn1; // 核算
    QPushButton* BitBtn3; // 打印
    QTableView* DBGrid1;

public slots:
    void BitBtn1Click();
    void ComboBox1Change();
    void CheckBox1Click();
    void BitBtn3Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void applyFilters();
    void layoutGrid();
};
