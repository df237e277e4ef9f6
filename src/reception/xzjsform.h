#pragma once

#include "reception/technicians.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// 选择技师: the technician chooser. For a new service it takes the choice, which the
// add-consumption window writes with its own addition; for a room line it re-assigns the
// attendant itself.
class TxzjsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxzjsForm(QWidget* parent = nullptr);

    bool Confirmed = false;
    bool ReassignMode = false;
    QString HandTagNo;
    QString ItemCategory;
    QString ItemCode;
    QString BillNo;
    QString BillingMode;
    double Quantity = 0;
    double UnitPrice = 0;
    // The technician, order kind and reminder of the last confirmation.
    reception::ServiceChoice Choice;

    QLabel* Label5;   // the service item
    QLineEdit* Edit1; // 技师编号/姓名 search
    QLineEdit* Edit2; // 计时提醒, minutes
    QCheckBox* CheckBox1;
    QRadioButton* RadioButton1; // 轮单
    QRadioButton* RadioButton2; // 点单
    QLabel* Panel3;
    QTableView* DBGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // What every caller sets before showing the window: search and minutes boxes, order kind,
    // reminder box and the service item.
    void ResetControls(const QString& item);
    // Opens the list of the technicians on duty now and lays out its grid.
    void OpenOnDutyList();

    void done(int result) override;

public slots:
    void FormCreate();
    void Edit1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();
};
