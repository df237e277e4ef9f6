#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;
class QToolButton;

namespace data {
class Query;
}

// 会员管理: lists and searches the members, adds, edits and deletes them, changes card passwords,
// opens the top-up, transfer and redemption windows, and lists and prints for a period the
// members' bills, transfers, top-ups and redemptions.
class ThyglForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThyglForm(QWidget* parent = nullptr);

    // Fills the level list, lists every member and today's bills, transfers, top-ups and
    // redemptions, on the first tab. False after a database error (shown).
    bool PrepareWindow();

    // After a window wrote members or their records: the list read again under its filter, the
    // selected row kept, the grid laid out.
    void ReopenMembers();
    // Today's whole day read again into the tab's list (its filter kept) and its grid laid out.
    void ShowTodaysTransfers();
    void ShowTodaysTopUps();
    void ShowTodaysRedemptions();
    // The period of a tab (2 to 5) as its print label reads it.
    QString periodText(int tab) const;

    QTabWidget* PageControl1;

    // Tab 1 "会员基本信息维护"
    QToolButton* SpeedButton1; // 添加会员
    QToolButton* SpeedButton2; // 修改
    QToolButton* SpeedButton3; // 删除
    QToolButton* SpeedButton4; // 充值
    QToolButton* SpeedButton5; // 转帐
    QToolButton* SpeedButton6; // 兑换商品
    QToolButton* SpeedButton7; // 改密码
    QToolButton* SpeedButton8; // 查询
    QToolButton* SpeedButton9; // 打印
    QLineEdit* Edit1;          // 会员姓名
    QComboBox* ComboBox1;      // 会员等级
    QTableView* DBGrid1;

    // Tab 2 "会员消费信息查询"
    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QLineEdit* Edit2;           // 会员姓名 (or number)
    QToolButton* SpeedButton10; // 过滤
    QToolButton* SpeedButton11; // 查询
    QToolButton* SpeedButton12; // 刷新
    QToolButton* SpeedButton13; // 列清单
    QToolButton* SpeedButton14; // 打印
    QTableView* DBGrid2;
    QMenu* PopupMenu1; // the bill states
    QAction* N1;       // 所有帐单
    QAction* N2;       // 结帐帐单
    QAction* N3;       // 挂帐帐单
    QAction* N4;       // 免费帐单
    QAction* N5;       // 已退帐单
    QAction* N6;       // 会员充值

    // Tab 3 "储值卡转帐记录查询"
    QDateEdit* DateEdit3;
    QLineEdit* MaskEdit3;
    QDateEdit* DateEdit4;
    QLineEdit* MaskEdit4;
    QComboBox* ComboBox2;       // 转帐类型
    QLineEdit* Edit3;           // 会员姓名
    QToolButton* SpeedButton15; // 查询
    QToolButton* SpeedButton16; // 打印
    QTableView* DBGrid3;

    // Tab 4 "储值卡充值记录"
    QDateEdit* DateEdit5;
    QLineEdit* MaskEdit5;
    QDateEdit* DateEdit6;
    QLineEdit* MaskEdit6;
    QLineEdit* Edit4;
    QToolButton* SpeedButton17; // 查询
    QToolButton* SpeedButton18; // 打印
    QTableView* DBGrid4;

    // Tab 5 "兑换商品记录"
    QDateEdit* DateEdit7;
    QLineEdit* MaskEdit7;
    QDateEdit* DateEdit8;
    QLineEdit* MaskEdit8;
    QLineEdit* Edit5;
    QToolButton* SpeedButton19; // 查询
    QToolButton* SpeedButton20; // 删除
    QToolButton* SpeedButton21; // 打印
    QTableView* DBGrid5;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void DBGrid1DblClick();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    struct Period
    {
        QDateEdit* startDate;
        QLineEdit* startTime;
        QDateEdit* endDate;
        QLineEdit* endTime;
    };
    Period period(int tab) const;
    // The selected member: false when the list is closed or empty.
    bool hasMember() const;
    // Runs the tab's query for the period in its boxes, under the filter already set, and lays its
    // grid out.
    void runPeriod(int tab, data::Query& query);
    void showToday(int tab, data::Query& query);
    void layOutGrid(int tab);
    void showBillsInState(const QString& state);
};
