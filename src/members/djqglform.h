#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// 代金券管理: lists the vouchers issued, filters them by issue time, and issues, edits and
// deletes them.
class TdjqglForm : public QDialog
{
    Q_OBJECT
public:
    explicit TdjqglForm(QWidget* parent = nullptr);

    // Today's whole day in the period boxes and every voucher listed. False after a database
    // error (shown).
    bool PrepareList();
    // Reads the list again under its filter and lays the grid out.
    void ReopenList();

    QDateEdit* DateEdit1; // 发放时间 起
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2; // 发放时间 止
    QLineEdit* MaskEdit2;
    QToolButton* SpeedButton1; // 发放
    QToolButton* SpeedButton2; // 修改
    QToolButton* SpeedButton3; // 删除
    QToolButton* SpeedButton4; // 查询
    QLabel* Panel2;
    QTableView* DBGrid1;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void DBGrid1DblClick();
    void FormClose();

protected:
    void done(int result) override;

private:
    bool hasRows() const;
    void layOutGrid();
};
