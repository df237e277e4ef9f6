#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// 调换手牌: moves a guest from an occupied hand tag to a free one, or a room's charge from an
// occupied room to a free one.
class TthspForm : public QDialog
{
    Q_OBJECT
public:
    explicit TthspForm(QWidget* parent = nullptr);

    QString TypeNature; // of the occupied item; "包间" for a room

    QLabel* Label1;       // 原手牌：
    QLabel* Label3;       // the occupied item
    QLabel* Label2;       // 调整为：
    QComboBox* ComboBox1; // the free items of the same kind
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};
