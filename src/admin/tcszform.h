#pragma once

#include "admin/catalogue.h"
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// 提成设置: the commission rules of one goods item per technician type, edited on a scratch list.
class TtcszForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TtcszForm(QWidget* parent = nullptr);

    QString ItemCode;     // 项目编码 of the item being edited
    QString ItemCategory; // its 项目类别

    QLabel* Label7;       // the item's name
    QLabel* Label8;       // its price, "0.00" + "元"
    QComboBox* ComboBox1; // 技师类型
    QLineEdit* Edit1;     // 轮单提成
    QLineEdit* Edit2;     // 点单提成
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QTableView* DBGrid1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The rules of the goods item of row, copied to the scratch list; not for an item whose
    // category needs no attendant (said so) or is missing.
    bool prepareEdit(const data::Query& row) override;
    void done(int result) override;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void layoutGrid();
};
