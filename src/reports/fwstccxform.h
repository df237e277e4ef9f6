#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QTableView;
class QToolButton;

// 服务生提成查询: the technicians' commission totals of a period and the records behind one.
class TfwstccxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TfwstccxForm(QWidget* parent = nullptr);

    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QLineEdit* Edit1;          // 服务生姓名
    QToolButton* SpeedButton1; // 查询
    QToolButton* SpeedButton2; // 刷新
    QToolButton* SpeedButton3; // 列清单
    QToolButton* SpeedButton4; // 打印
    QTableView* DBGrid1;       // ADODS_ygtchz
    QTableView* DBGrid2;       // ADODS_ygtcmx

    // The technician whose records the detail holds (empty when none).
    QString DetailNumber;
    QString DetailName;

    // Both work tables emptied and both views open on them, as the hub opens the window; false
    // after an error (shown).
    bool clearStatistics();
    void layOutGrid1();
    void layOutGrid2();

public slots:
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void DBGrid1CellClick();

protected:
    void done(int result) override;

private:
    // 查询 and 刷新: the totals rebuilt, the view filtered by name or not, then the detail of the
    // first technician listed.
    void query(bool byName);
    // The detail of one technician (number and name), or of none.
    void showDetail(const QString& number, const QString& name);
};
