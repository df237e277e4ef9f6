#pragma once

#include <QDialog>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The record of a node of the chooser's guest tree, set when the launcher fills it.
struct TNodeData
{
    QString HandTagNo; // "XXXYYYZZZ" on the root
    QString BillNo;    // "XXXYYYZZZ" on the root
};
Q_DECLARE_METATYPE(TNodeData)

// 选择要结帐的手牌: the checkout tag chooser. The tags of the open bills, grouped by bill, on the
// left; the tags to settle together on the right; "结帐" builds their bill for the cashier window.
class TjzspForm : public QDialog
{
    Q_OBJECT
public:
    explicit TjzspForm(QWidget* parent = nullptr);

    int PendingTagCount = 0;
    QTreeWidgetItem* PendingRoot = nullptr; // "待结手牌" while the right tree holds a tag
    QTreeWidgetItem* GuestRoot = nullptr;   // "在店宾客", set by the launcher

    QLabel* Panel2 = nullptr; // 在店宾客
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // a tag number typed, Enter moves it over
    QLabel* Label2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Panel5 = nullptr; // 待结帐手牌 and the count
    QTreeWidget* TreeView2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 结帐
    QPushButton* BitBtn2 = nullptr; // 取消

    // A node of the guest tree with its record (the launcher's), or a node moved back without one.
    static QTreeWidgetItem* newNode(const QString& text);
    static QTreeWidgetItem* newNode(const QString& text, const TNodeData& data);
    // The record of a node; empty for nodes moved back.
    static TNodeData nodeData(const QTreeWidgetItem* node);
    // The tags to settle: the right tree's tag nodes in tree order.
    QStringList PendingTags() const;

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void TreeView1DblClick();
    void SpeedButton2Click();
    void TreeView2DblClick();
    void Edit1KeyPress(int key);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    // Moves the tag node (with its group when it leads one or the cashier settles a companion with
    // its group) to the right tree. expandAll: the whole pending tree, else only its root.
    void moveIn(QTreeWidgetItem* node, bool expandAll);
    void showCount();
};
