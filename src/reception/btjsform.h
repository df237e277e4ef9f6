#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// 合并帐单: puts the hand tags chosen by the cashier under the bill of one main tag, which then
// pays for them all.
class TbtjsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TbtjsForm(QWidget* parent = nullptr);

    // Lays the two grids out over the open merge tables.
    void ShowAreas();

    QLabel* Panel2;            // 在店宾客
    QLineEdit* Edit1;          // 搜索手牌编号
    QTableView* DBGrid1;       // [合并区1]
    QToolButton* SpeedButton1; // 添加到合并区
    QToolButton* SpeedButton2; // 从合并区删除
    QLabel* Panel5;            // 合并区
    QLineEdit* Edit2;          // 合并后主单号
    QTableView* DBGrid2;       // [合并区2]
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void Edit1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid2CellClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void move(bool toChosen);
};
