#pragma once

#include "admin/handover.h"

#include <QDateTime>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

// 换班登录: the outgoing cashier counts the shift's takings, hands them over and lets the next
// operator log in; the second page lists past handovers.
class ThbdlForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThbdlForm(QWidget* parent = nullptr);

    // What the tool button does before showing the window: works out the running shift, fills
    // both pages and opens the history. The window shows it until it closes.
    void LoadHandover();
    admin::ShiftFigures Figures;
    QDateTime OpenedAt;
    // The amounts in the two boxes.
    double handedUp() const;
    double handedDown() const;
    // The row the shift-change log-in records for the incoming operator.
    admin::HandoverRecord recordFor(const QString& incoming, const QDateTime& time) const;

    QTabWidget* PageControl1;
    // Page 当前交班信息
    QLabel* Label16;               // 当班时间
    QLabel* Label17;               // 前班结余
    QLabel* Label18;               // 现金收入
    QLabel* Label19;               // 储值卡收入
    QLabel* Label20;               // 代金券收入
    QLabel* Label21;               // 信用卡收入
    QLabel* Label22;               // 营业款总额
    QLabel* Label23;               // 签单金额
    QLabel* Label24;               // 帐面押金
    QLabel* Label25;               // 交接金额
    QLabel* Label26;               // 交班员工
    QDoubleSpinBox* CurrencyEdit1; // 上交营业款
    QDoubleSpinBox* CurrencyEdit2; // 下放营业款
    QPushButton* BitBtn1;          // 确定交班
    QPushButton* BitBtn2;          // 打印交班记录
    QPushButton* BitBtn3;          // 取消交班
    // Page 历史交班信息
    QComboBox* ComboBox1; // 交班人
    QDateEdit* DateEdit1; // 交班日期
    QPushButton* BitBtn5; // 查询
    QPushButton* BitBtn7; // 打印
    QTableView* DBGrid1;
    QPushButton* BitBtn4; // 确定交班
    QPushButton* BitBtn6; // 取消交班

public slots:
    // Checking an amount as the focus leaves its box; false when refused (the focus goes back).
    bool CurrencyEdit1Exit();
    bool CurrencyEdit2Exit();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void FormClose();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHandoverAmount();
};
