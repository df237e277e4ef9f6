#pragma once

#include <QDialog>
#include <QIcon>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// 来宾登记: opens one bill on one or more free hand tags, with a deposit on the main tag.
class TlbdjForm : public QDialog
{
    Q_OBJECT
public:
    explicit TlbdjForm(QWidget* parent = nullptr);

    int PendingTagCount = 0;
    // Where a new type node of the list of tags to open goes; none: the top level.
    QTreeWidgetItem* PendingRoot = nullptr;

    QLabel* Panel3 = nullptr;            // 可供手牌
    QLabel* Label1 = nullptr;            // 查找手牌：
    QLineEdit* Edit1 = nullptr;          // find a tag
    QTreeWidget* TreeView1 = nullptr;    // free tags under their type
    QToolButton* SpeedButton1 = nullptr; // 添加到开单区
    QToolButton* SpeedButton2 = nullptr; // 从开单区删除
    QLabel* Panel4 = nullptr;            // 预备开单手牌 and the count
    QTreeWidget* TreeView2 = nullptr;    // tags to open under their type
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr; // 主单
    QLabel* Label4 = nullptr;
    QDoubleSpinBox* CurrencyEdit1 = nullptr; // 押金
    QLabel* Label3 = nullptr;
    QLineEdit* Edit3 = nullptr;     // 备注
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

    // The picture of every tree node: image 0, image 1 while selected.
    static QIcon nodeIcon();
    // The panel's caption for a count after a move.
    static QString countCaption(int count);
    // Type node text of a hand-tag type: "名称(性质)".
    static QString typeText(const QString& name, const QString& nature);

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TreeView2Click();
    void Edit1KeyPress(int key);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    // Moves a tag node of TreeView1 to the list of tags to open.
    void moveToPending(QTreeWidgetItem* tagNode);
};

// Tree order: depth first, over collapsed nodes too.
QTreeWidgetItem* nextInTree(QTreeWidgetItem* node);
QTreeWidgetItem* previousInTree(QTreeWidgetItem* node);
QList<QTreeWidgetItem*> treeNodes(QTreeWidget* tree);
