#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTableView;
class QToolButton;

// 开房间: puts guests' hand tags into a private room with its billing, reminder and deposit.
class TkfjForm : public QDialog
{
    Q_OBJECT
public:
    explicit TkfjForm(QWidget* parent = nullptr);

    QString RoomState;
    QString RoomGuestTags;
    int RoomGuestCount = 0;

    QLabel* Label11 = nullptr;      // 房间编号
    QLabel* Label12 = nullptr;      // 容纳人数
    QLabel* Label13 = nullptr;      // 当前人数
    QLabel* Label14 = nullptr;      // 最低消费
    QLabel* Label15 = nullptr;      // 全天房价
    QLabel* Label16 = nullptr;      // 超员费
    QComboBox* ComboBox1 = nullptr; // 计费方式
    QLineEdit* Edit1 = nullptr;     // 计时提醒, minutes
    QLabel* Label10 = nullptr;
    QLineEdit* Edit2 = nullptr;          // 请输入开房手牌
    QListWidget* ListBox1 = nullptr;     // every hand tag
    QToolButton* SpeedButton1 = nullptr; // 添加到开单区
    QToolButton* SpeedButton2 = nullptr; // 从开单区删除
    QTableView* DBGrid1 = nullptr;       // the chosen tags
    QLabel* Label17 = nullptr;
    QLineEdit* Edit3 = nullptr; // 主单
    QLabel* Label18 = nullptr;
    QDoubleSpinBox* CurrencyEdit1 = nullptr; // 押金
    QPushButton* BitBtn1 = nullptr;          // 确定
    QPushButton* BitBtn2 = nullptr;          // 取消

    // Whether the reminder box takes the key: digits and backspace.
    static bool Edit1KeyPress(QChar key);

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Edit2KeyPress(int key);
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    // Closing by 取消, Escape or the title bar closes the chosen tags' dataset too.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tag chosen in ListBox1 goes to the chosen tags; false when nothing moved.
    bool addSelectedTag();
};
