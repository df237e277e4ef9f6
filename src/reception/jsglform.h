#pragma once

#include "reception/technicianboard.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

// 技师管理: the technician board: every technician with his state and hours, his state set by
// hand, his shift changed, the list filtered and printed, and an icon per technician by state.
class TjsglForm : public QDialog
{
    Q_OBJECT
public:
    explicit TjsglForm(QWidget* parent = nullptr);

    // Icon of a technician state: "忙" 1, "停工" 2, any other 0.
    static int stateIcon(const QString& state);
    // Refills ListView1 from the technicians of that state (empty: all, each by his own state).
    void FillIcons(const QString& state = {});

    QTabWidget* PageControl1;
    // Page 技师管理
    QComboBox* ComboBox1;      // 服务班次
    QLineEdit* Edit1;          // 技师姓名
    QToolButton* SpeedButton1; // 查询
    QToolButton* SpeedButton2; // 刷新
    QToolButton* SpeedButton3; // 打印
    QGroupBox* GroupBox1;      // 服务生信息
    QTableView* DBGrid1;
    QPushButton* BitBtn4; // 排班
    QPushButton* BitBtn5; // 停工
    QPushButton* BitBtn6; // 开工
    QPushButton* BitBtn7; // 空闲
    QPushButton* BitBtn8; // 繁忙
    // Page 技师状态
    QToolButton* SpeedButton4; // 过滤状态
    QToolButton* SpeedButton5; // 刷新
    QToolButton* SpeedButton6; // 闲状态
    QToolButton* SpeedButton7; // 忙状态
    QToolButton* SpeedButton8; // 停工状态
    QListWidget* ListView1;
    QMenu* PopupMenu1;
    QAction* N1; // 所有服务生
    QAction* N2; // 空闲服务生
    QAction* N3; // 繁忙服务生
    QAction* N4; // 停工服务生

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void setState(reception::TechnicianAction action);
    bool hasTechnician() const;
};
