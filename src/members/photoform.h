#pragma once

#include <QDialog>

class QLabel;

// 会员照片: the member's photo enlarged, the picture filling the window.
class TphotoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TphotoForm(QWidget* parent = nullptr);

    QLabel* Image1;
};
