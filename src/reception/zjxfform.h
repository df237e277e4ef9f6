#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

// 增加消费: books goods, services and rooms on the open bill of an occupied hand tag, returns,
// gives or transfers its lines, and prints what was booked during this opening as the
// consumption slip.
class TzjxfForm : public QDialog
{
    Q_OBJECT
public:
    explicit TzjxfForm(QWidget* parent = nullptr);

    QString BillNo;
    QString HandTagNo;
    QString ItemCode; // empty: no item chosen
    QString ItemName;
    double UnitPrice = 0;

    QLabel* Panel3;
    QLineEdit* Edit1; // 项目搜索
    QLineEdit* Edit2; // 消费数量
    QLabel* Label3;   // 消费手牌
    QPushButton* BitBtn7;
    QTabWidget* PageControl1;
    QTableView* DBGrid1;    // the goods
    QTreeWidget* TreeView1; // the goods by category
    QLabel* Panel4;
    QTableView* DBGrid2; // the tag's lines on this bill
    QPushButton* BitBtn1;
    QPushButton* BitBtn2; // 退单
    QPushButton* BitBtn3; // 赠单
    QPushButton* BitBtn5; // 转单
    QPushButton* BitBtn4; // 打印
    QPushButton* BitBtn6; // 退出

    // The tree of the goods by category: "全部商品", the categories in table order, and under
    // each its items as "编码:名称 ￥0.00", each leaf also holding its code, name and price.
    void LoadGoodsTree();
    // Opens the goods grid and lays it out.
    void OpenGoodsGrid();
    // Reopens the tag's lines for BillNo and HandTagNo and lays out their grid.
    void ReopenLines();
    // Chooses the item of a tree node, as a press on it does.
    void ChooseTreeNode(QTreeWidgetItem* node);

    // Roles of a leaf's item data.
    static constexpr int kCodeRole = Qt::UserRole;
    static constexpr int kNameRole = Qt::UserRole + 1;
    static constexpr int kPriceRole = Qt::UserRole + 2;

    void done(int result) override;

public slots:
    void FormCreate();
    void Edit1Change();
    void DBGrid1CellClick();
    void TreeView1MouseDown(const QPoint& position);
    void TreeView1DblClick();
    void DBGrid1DblClick();
    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void FormClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearChoice();
    void layoutGoodsGrid();
    void layoutLinesGrid();
};
