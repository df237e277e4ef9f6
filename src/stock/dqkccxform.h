#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace data {
class Query;
}
namespace ui {
class DatasetModel;
}

// 当前库存查询: the stock of the stocked goods over all stores or in one store, with the selected
// item's movements of a period.
class TdqkccxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TdqkccxForm(QWidget* parent = nullptr);

    // Opening from the goods hub: all stores, every category, today's period.
    bool PrepareStock();
    // The view the grid shows: ADOQ_spkcck while a store is chosen, else ADODS_spkc.
    data::Query* DS_spkc = nullptr;
    // The statistics bar for an item and a period (stored date-time texts).
    void ShowItemMovementSums(const QString& itemCode, const QString& from, const QString& to);

    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QComboBox* ComboBox1; // 选择仓库
    QComboBox* ComboBox2; // 项目类型
    QLineEdit* Edit1;     // 项目名称
    QPushButton* BitBtn1; // 查询
    QPushButton* BitBtn3; // 打印
    QLabel* Label14;      // 统计项目
    QLabel* Label15;      // 当前库存
    QLabel* Label16;      // 进货
    QLabel* Label17;      // 退货
    QLabel* Label18;      // 调拔
    QLabel* Label19;      // 报损
    QLabel* Label20;      // 报溢
    QTableView* DBGrid1;

public slots:
    void BitBtn1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void DBGrid1CellClick();
    void BitBtn3Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void layoutGrid();
    void clearStatistics();
    void showItem(const QString& from, const QString& to);
    data::Query* chosenView() const;
    ui::DatasetModel* m_allStores;
    ui::DatasetModel* m_oneStore;
};
