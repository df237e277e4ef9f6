#pragma once

#include <QDialog>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;

// 结帐单查询: the bills settled in a period, searched by number or narrowed by state.
class TjzdcxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TjzdcxForm(QWidget* parent = nullptr);

    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QLineEdit* Edit1;          // 帐单号
    QToolButton* SpeedButton1; // 查询
    QToolButton* SpeedButton2; // 过滤
    QToolButton* SpeedButton3; // 刷新
    QToolButton* SpeedButton4; // 列清单
    QToolButton* SpeedButton5; // 打印
    QLabel* Panel3;
    QTableView* DBGrid1; // ADOQ_jzdcx
    QMenu* PopupMenu1;
    QAction* N1; // 结帐宾客
    QAction* N2; // 挂帐宾客
    QAction* N3; // 免费宾客
    QAction* N4; // 退单宾客
    QAction* N5; // 充值宾客

    // Opens ADOQ_jzdcx for the boxes' period with the number search, and lays the grid out.
    void openBills();
    void layOutGrid();

public slots:
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();

protected:
    void done(int result) override;

private:
    // The state filter of a menu item, in place of any other filter, over the queried period.
    void showState(const QString& state);
};
