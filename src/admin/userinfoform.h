#pragma once

#include <QDialog>

// 公司信息设置: the company's name, telephone, e-mail, web site and address.
class TuserinfoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TuserinfoForm(QWidget* parent = nullptr);

    QString CompanyName;
};
