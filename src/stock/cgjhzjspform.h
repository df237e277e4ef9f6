#pragma once

#include "stock/documents.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// 增加商品: the goods picker; puts several lines on a pick list and hands them to the document.
class TcgjhzjspForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcgjhzjspForm(QWidget* parent = nullptr);

    // 1 purchase, 2 return, 3 transfer or write-off: whose total the picked lines move.
    int CallerKind = 0;

    // What a document window's add button does before showing the picker: an empty filter,
    // the whole goods list, an empty pick list, the captions of the caller's kind. False when the
    // database could not be read.
    bool PreparePicker(stock::DocumentKind caller);

    QLabel* Panel1;                // 商品项目
    QLineEdit* Edit1;              // 项目编码/名称
    QLabel* Label2;                // the current item's name
    QDoubleSpinBox* CurrencyEdit1; // 单价
    QLineEdit* Edit2;              // 数量
    QPushButton* BitBtn1;          // pick
    QTableView* DBGrid1;           // the goods
    QLabel* Panel4;                // the pick list's title
    QTableView* DBGrid2;           // the pick list
    QPushButton* BitBtn2;          // 保存
    QPushButton* BitBtn3;          // 删除
    QPushButton* BitBtn4;          // 取消

public slots:
    void Edit1Change();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void showCurrentItem();
};
