#pragma once

#include <QDialog>

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

// 此包间预订情况: before a bill is opened on a reserved room or tag, the cashier ticks the
// reservations taken up now; confirming deletes them.
class TxzydbkForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxzydbkForm(QWidget* parent = nullptr);

    QLabel* Panel2 = nullptr;
    QTableView* DBGrid1 = nullptr;  // over [选择预订宾客]
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

    // Closing by 取消, Escape or the title bar deletes nothing.
    void reject() override;

public slots:
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();
};
