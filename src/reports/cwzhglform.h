#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace data {
class Query;
}

// 财务管理: income and expense totals, the business statement, and what the goods documents leave
// payable or receivable.
class TcwzhglForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcwzhglForm(QWidget* parent = nullptr);

    // The opening from the main window (its gate is the caller's): every range today, the totals
    // of today, the statement and the document list empty; then shown modally.
    void LoadFinanceWindow();
    // After a rebuild of the totals for start..end: the totals grid, and the records of its first
    // item below it.
    void showSummary(const QVariant& start, const QVariant& end);
    // The item whose records the detail grid shows, if any.
    std::optional<QString> DetailItem;

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // 费用及收入统计表
    QWidget* TabSheet2; // 经营情况统计表
    QWidget* TabSheet3; // 应收应付表

    QToolButton* SpeedButton1; // 增加费用
    QToolButton* SpeedButton2; // 增加收入
    QToolButton* SpeedButton4; // 打印
    QToolButton* SpeedButton5; // 退出
    QMenu* PopupMenu1;
    QAction* N1; // 费用及收入统计表
    QAction* N2; // 费用及收入明细表
    QDateEdit* DateEdit1;
    QDateEdit* DateEdit2;
    QComboBox* ComboBox1; // 项目类型
    QPushButton* BitBtn5; // 查询
    QTableView* DBGrid1;  // ADODS_fysrhz
    QLabel* Panel3;
    QTableView* DBGrid2; // ADOQ_fysrmx

    QToolButton* SpeedButton3; // 打印
    QToolButton* SpeedButton6; // 退出
    QDateEdit* DateEdit3;
    QDateEdit* DateEdit4;
    QToolButton* SpeedButton7; // 查询
    QTableView* DBGrid3;       // ADODS_jyqk
    QTableView* DBGrid4;       // DS_jyqkmx
    data::Query* DS_jyqkmx = nullptr;

    QToolButton* SpeedButton8; // 打印
    QToolButton* SpeedButton9; // 退出
    QDateEdit* DateEdit5;
    QDateEdit* DateEdit6;
    QToolButton* SpeedButton10; // 查询
    QTableView* DBGrid5;        // ADOQ_ysyfhz
    QTableView* DBGrid6;        // ADOQ_ysyfmx

    // Whether a document row leaves something to pay or to collect (compared in cents).
    static bool isUnsettled(double payable, double paid, double receivable, double received);

public slots:
    void FormCreate();
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void BitBtn5Click();
    void DBGrid1CellClick();
    void N1Click();
    void N2Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void DBGrid3CellClick();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void DBGrid5CellClick();

protected:
    void done(int result) override;

private:
    void layOutGrid1();
    void layOutGrid2();
    void layOutGrid4();
    void layOutGrid5();
    void layOutGrid6();
    // The records of one item in the range, or none (name empty).
    void showRecords(const QVariant& start, const QVariant& end, const std::optional<QString>& item);
    // The lines behind a statement line: query bound and shown below the statement.
    void showStatementDetail(data::Query& query, const QVariant& from, const QVariant& to, const QString& item = {});
    void showDocumentLines();
    QString printTime() const;
};
