#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;

// 预订管理: lists, searches and filters the reservations, cancels, restores and deletes them, and
// prints the list.
class TydglForm : public QDialog
{
    Q_OBJECT
public:
    explicit TydglForm(QWidget* parent = nullptr);

    // Opens the reservation list (latest expected arrival first) under its current filter and
    // lays its grid out.
    void ReopenList();

    QLineEdit* Edit1;          // 房间号/姓名
    QToolButton* SpeedButton1; // 添加预订
    QToolButton* SpeedButton2; // 修改
    QToolButton* SpeedButton3; // 删除
    QToolButton* SpeedButton4; // 查询
    QToolButton* SpeedButton5; // 过滤
    QToolButton* SpeedButton6; // 刷新
    QToolButton* SpeedButton7; // 打印
    QToolButton* SpeedButton8; // 取消/还原
    QLabel* Panel2;
    QTableView* DBGrid1;
    QMenu* PopupMenu1;
    QAction* N1; // 今天预订到达的宾客
    QAction* N2; // 明天预订到达的宾客
    QAction* N3; // 预订时间范围在......
    QMenu* PopupMenu2;
    QAction* N4; // 取消
    QAction* N5; // 还原

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void DBGrid1DblClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    bool hasRows() const;
    void showArrivalsOn(int daysFromToday);
    // Switches the list's filter off and shows every reservation again.
    void showAll();
};
