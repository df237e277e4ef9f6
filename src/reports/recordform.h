#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace reports {

// What the add-income and add-expense dialogs share; they differ in their words and in the sign
// the amount is stored with.
class RecordDialog : public QDialog
{
    Q_OBJECT
public:
    RecordDialog(bool income, const QString& instanceName, QWidget* parent = nullptr);

    // The finance window's range of days (its date boxes' texts), whose summary a save rebuilds.
    QString StatStartDate;
    QString StatEndDate;

    QComboBox* ComboBox1;      // 名称
    QToolButton* SpeedButton1; // the type list
    QDoubleSpinBox* CurrencyEdit1;
    QComboBox* ComboBox2; // 经办人
    QLineEdit* Edit1;     // 备注
    QPushButton* BitBtn2; // 保存
    QPushButton* BitBtn3; // 退出

    bool isIncome() const { return m_income; }
    // The opening: the type names and the operators listed, the first of each chosen, the remark
    // and the amount emptied, the range taken from the finance window.
    void prepare(const QString& statStart, const QString& statEnd);
    // Fills the name box with the names of the type list's dataset and chooses the first.
    void fillNames(const QStringList& names);

public slots:
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton1Click();

private:
    bool m_income;
};

} // namespace reports
