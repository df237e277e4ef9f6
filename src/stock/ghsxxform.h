#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// 供货商信息: the supplier list with its search and the selected supplier's documents.
class TghsxxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TghsxxForm(QWidget* parent = nullptr);

    // Opening from the goods hub: every supplier, the first one's documents, an empty search.
    bool PrepareSuppliers();
    // The documents grid for a supplier's name; an empty grid with its columns for none.
    void LoadDocuments(const QString& name, bool none = false);
    void LayoutSuppliers();

    QToolButton* SpeedButton1; // 增加
    QToolButton* SpeedButton2; // 修改
    QToolButton* SpeedButton3; // 删除
    QLineEdit* Edit1;          // 单位编号/名称
    QPushButton* BitBtn1;      // 查询
    QPushButton* BitBtn3;      // 打印
    QGroupBox* GroupBox1;
    QTableView* DBGrid1; // suppliers
    QGroupBox* GroupBox2;
    QTableView* DBGrid2; // 往来帐务

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void FormClose();

protected:
    void done(int result) override;

private:
    void loadCurrentDocuments();
};
