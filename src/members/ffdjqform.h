#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace data {
class Query;
}

// 发放代金券: issues a voucher for every number of a range, or edits one voucher.
class TffdjqForm : public QDialog
{
    Q_OBJECT
public:
    explicit TffdjqForm(QWidget* parent = nullptr);

    bool IsNew = false;   // true: issue a range; false: edit VoucherId
    qint64 VoucherId = 0; // [代金券].[编号] being edited

    QLineEdit* Edit1;              // first number
    QLineEdit* Edit2;              // last number
    QDoubleSpinBox* CurrencyEdit1; // face value
    QDateEdit* DateEdit1;          // issue time
    QLineEdit* MaskEdit1;
    QComboBox* ComboBox1; // 有效, 无效
    QLineEdit* Edit3;     // note
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

    // A new range: empty numbers and note, "有效", face value 0, issued now.
    void PrepareNew();
    // The current row of the voucher list; its number cannot be changed.
    void PrepareEdit(const data::Query& voucher);

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
