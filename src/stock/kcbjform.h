#pragma once

#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// 库存报警: the stocked goods with their stock and alarm stock; those at or below it in red.
class TkcbjForm : public QDialog
{
    Q_OBJECT
public:
    explicit TkcbjForm(QWidget* parent = nullptr);

    // Opening from the goods hub: every stocked item, every category.
    bool PrepareAlarm();
    // The text colour of an unselected row: black above the alarm stock, red at or below it.
    QColor DBGrid1DrawColumnCell(int row) const;

    QComboBox* ComboBox1; // 项目类型
    QLineEdit* Edit1;     // 项目名称
    QCheckBox* CheckBox1; // 仅显示报警商品
    QPushButton* BitBtn1; // 查询
    QPushButton* BitBtn3; // 打印
    QTableView* DBGrid1;

public slots:
    void BitBtn1Click();
    void ComboBox1Change();
    void CheckBox1Click();
    void BitBtn3Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void layoutGrid();
};
