#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

// 手牌状态: takes a hand tag or room out of service and back, and leads a free or reserved one to
// its registration, room opening or reservation.
class TspztForm : public QDialog
{
    Q_OBJECT
public:
    explicit TspztForm(QWidget* parent = nullptr);

    // Set by the openers: the item's [名称] and [性质] ("包间" for a room).
    QString TypeName;
    QString TypeNature;

    QLabel* Label1;            // 所选手牌：
    QLabel* Label2;            // 当前状态：
    QLabel* Label3;            // the item's number
    QLabel* Label4;            // its state as the opener read it
    QToolButton* SpeedButton1; // 变为可供
    QToolButton* SpeedButton2; // 变为占用
    QToolButton* SpeedButton3; // 变为预订
    QToolButton* SpeedButton4; // 变为停用

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

private:
    // 停用 -> 可供 (toFree) or 可供 -> 停用, with the board's picture and counters.
    void setInService(bool toFree);
    void refuse();
};
