#pragma once

#include "stock/documentwindowgui.h"

class QDoubleSpinBox;
class QFrame;
class QToolButton;

namespace stock {

// The purchase receipt and return windows: a supplier chosen from the catalogue, one store, and
// the total with the amount paid or received at saving.
class PurchaseWindow : public DocumentWindow
{
    Q_OBJECT
public:
    void LinesChanged() override;

    QLineEdit* Edit1 = nullptr;              // 供货单位, chosen only
    QToolButton* SpeedButton1 = nullptr;     // 查询选择供货商
    QComboBox* ComboBox1 = nullptr;          // 选择仓库
    QComboBox* ComboBox2 = nullptr;          // 经手员工
    QDoubleSpinBox* CurrencyEdit1 = nullptr; // the total
    QDoubleSpinBox* CurrencyEdit2 = nullptr; // paid or received
    QFrame* Panel5 = nullptr;                // the supplier chooser
    QTableView* DBGrid2 = nullptr;           // suppliers
    QPushButton* BitBtn7 = nullptr;          // 确定
    QPushButton* BitBtn8 = nullptr;          // 取消

public slots:
    void SpeedButton1Click();
    void Edit1Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void DBGrid2DblClick();
    void CurrencyEdit1Change();
    void FormClose() override;

protected:
    PurchaseWindow(const QString& instance, const QString& caption, const QString& lineWord, const QString& totalLabel,
                   const QString& settledLabel, QWidget* parent);
    void prepareOwn(const QStringList& stores) override;
    void showOwn(const SavedHeader& header, const QStringList& stores) override;
    DocumentHeader header() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace stock
