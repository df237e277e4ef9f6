#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// 技师排班: the shift and working hours of the technician chosen on the technician board.
class TjspbForm : public QDialog
{
    Q_OBJECT
public:
    explicit TjspbForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1; // 班次名称
    QLineEdit* MaskEdit1; // 服务时间 from
    QLineEdit* MaskEdit2; // to
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
};
