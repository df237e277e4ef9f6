#pragma once

#include "members/memberlistgui.h"

// 会员消费情况: the members' checkout bills of a period, as member management lists them.
class ThyxfqkreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit ThyxfqkreportForm(QObject* parent = nullptr);

    QString QRLabel16; // left under the title: the period
    QString QRLabel17; // right under the title: the operator

    members::MemberList layout() const override;
    data::Query& rows() const override;
};
