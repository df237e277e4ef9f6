#pragma once

#include "reception/reservations.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace data {
class Query;
}

// 预订登记: enters a reservation for one or more rooms or hand tags, or edits one reservation.
class TyddjlrForm : public QDialog
{
    Q_OBJECT
public:
    explicit TyddjlrForm(QWidget* parent = nullptr);

    bool IsNew = false;       // true: new reservations; false: edit ReservationId
    qint64 ReservationId = 0; // [预订包间].[编号] being edited

    QLineEdit* Edit1;     // 会员编号
    QLineEdit* Edit2;     // 宾客姓名
    QLineEdit* Edit3;     // 联系电话
    QLineEdit* Edit4;     // 公司名称
    QLineEdit* Edit5;     // 预订单号
    QComboBox* ComboBox1; // 房间类型
    QComboBox* ComboBox2; // 房间编号
    QDateEdit* DateEdit1; // 预抵时间
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2; // 保留时间
    QLineEdit* MaskEdit2;
    QDateEdit* DateEdit3; // 预离时间
    QLineEdit* MaskEdit3;
    QPlainTextEdit* Memo1; // 备注
    QLabel* Label14;
    QToolButton* SpeedButton1; // 添加到预订列表
    QGroupBox* GroupBox1;      // the waiting reservations of the chosen number
    QTableView* DBGrid1;
    QGroupBox* GroupBox2; // 本次预订的房间
    QTableView* DBGrid2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // Readies the window for new reservations, the one item given already in this reservation's
    // list (without one the list is only emptied). False after a database error.
    bool PrepareNew(const std::optional<reception::ReservedItem>& item);
    // Readies the window to edit the current row of the reservation list.
    bool PrepareEdit(const data::Query& reservation);

public slots:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void SpeedButton1Click();
    void DateEdit1Exit();
    void MaskEdit1Exit();
    void Edit1Exit();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void fillTypes(const QString& selected);
    void fillNumbers(const QString& selected);
    void showBookingsOf(const QString& number);
    void clearThisReservation();
    reception::ReservationDetails details() const;
};
