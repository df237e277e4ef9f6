#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

// 选择兑换商品: a member picks redeemable goods for his points.
class TxzdhspForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxzdhspForm(QWidget* parent = nullptr);

    qint64 MemberPoints = 0;   // the member's points; lowered by the redemption
    qint64 SelectedPoints = 0; // the points of the pick list
    QString RedeemMemberNo;
    QString RedeemMemberName;

    QGroupBox* GroupBox1; // 兑换商品清单
    QTableView* DBGrid1;
    QLineEdit* Edit1;     // 兑换数量
    QPushButton* BitBtn1; // 增加
    QGroupBox* GroupBox2; // 已选商品
    QTableView* DBGrid2;
    QPushButton* BitBtn2; // 删除
    QPushButton* BitBtn3; // 保存
    QPushButton* BitBtn4; // 取消

    // The redeemable goods listed, the pick list emptied, the quantity 1. False after a database
    // error (shown).
    bool PrepareRedemption(const QString& number, const QString& name, qint64 points);

public slots:
    void FormCreate();
    void BitBtn1Click();
    void DBGrid1DblClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void showPickList();
};
