#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

// 个人消费明细查询: the consumption lines of a hand tag's open bill, their total and the room the
// guest is in, chosen from a tree of tags.
class TxfmxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxfmxForm(QWidget* parent = nullptr);

    // Shows the lines of the tag's open bill with their total and room. Returns false, changing
    // nothing, when the tag has no open bill.
    bool LoadTagConsumption(const QString& tag);
    // The lines grid's titles and widths.
    void LayOutLines();
    // Selects the first node in tree order whose text is text and scrolls it into view.
    QTreeWidgetItem* SelectNode(const QString& text);

    QLabel* Panel4;
    QLineEdit* Edit1; // 指定手牌
    QTreeWidget* TreeView1;
    QLabel* Label2; // 消费合计
    QLabel* Label3; // 所在包间
    QPushButton* BitBtn1;
    QTableView* DBGrid1;

public slots:
    void TreeView1Click();
    void Edit1KeyPress(int key);
    void BitBtn1Click();
    void FormClose();

protected:
    void done(int result) override;
};
