#pragma once

#include "members/memberlistgui.h"

// 会员信息报表: the printed member list, as member management's search leaves it.
class ThyxxreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit ThyxxreportForm(QObject* parent = nullptr);

    members::MemberList layout() const override;
    data::Query& rows() const override;
};
