#pragma once

#include <QDialog>

class QPushButton;
class QTableView;

// 仓库设置: the store list.
class TckszForm : public QDialog
{
    Q_OBJECT
public:
    explicit TckszForm(QWidget* parent = nullptr);

    // Opening from the goods hub: every store, by code.
    bool PrepareStores();
    void LayoutStores();

    QTableView* DBGrid1;
    QPushButton* BitBtn1; // 添加
    QPushButton* BitBtn2; // 修改
    QPushButton* BitBtn3; // 删除
    QPushButton* BitBtn4; // 关闭

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void DBGrid1DblClick();
    void FormClose();

protected:
    void done(int result) override;
};
