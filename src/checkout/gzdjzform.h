#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// 挂帐单结帐: the bills charged to members' accounts, with their lines; searched by member,
// printed as a list, and reloaded one at a time into the cashier window to be settled.
class TgzdjzForm : public QDialog
{
    Q_OBJECT
public:
    explicit TgzdjzForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;          // 宾客编号/姓名
    QToolButton* SpeedButton1 = nullptr; // 查询
    QToolButton* SpeedButton2 = nullptr; // 结帐
    QToolButton* SpeedButton3 = nullptr; // 刷新
    QToolButton* SpeedButton4 = nullptr; // 打印
    QLabel* Panel3 = nullptr;            // 会员挂帐单
    QTableView* DBGrid1 = nullptr;       // ADODS_gzd
    QLabel* Panel1 = nullptr;            // 消费明细
    QTableView* DBGrid2 = nullptr;       // ADOQ_jzqdcx

    // Reads the charged bills again (the search kept) and the lines of the first one.
    void ReopenLists();
    // The lines of the list's current bill; none while the list is empty.
    void ShowCurrentLines();

    void done(int result) override;

public slots:
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void FormClose();
};

namespace checkout {

// The one preparation of the charged-bill window, for every way in: opens the charged bills
// (paged, no search) and the lines of the first, empties the search box and shows the window
// modally. The caller has passed its own gate (the main menu's 已挂帐单结帐, the query hub's
// 挂帐单查询); settling a bill from the window asks for 已挂帐单结帐 in any case.
void OpenChargedBillsWindow();

} // namespace checkout
