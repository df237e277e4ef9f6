#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// 时间查询: the period that filters the guest list by arrival or departure, or the reservation
// list by expected arrival.
class TsjcxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsjcxForm(QWidget* parent = nullptr);

    // 1 arrival, 2 departure (the guest list), 3 expected arrival (the reservation list).
    int QueryMode = 0;

    QLabel* Label1; // the range's name
    QDateEdit* DateEdit1;
    QLineEdit* MaskEdit1;
    QDateEdit* DateEdit2;
    QLineEdit* MaskEdit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
