#pragma once

#include "members/memberlistgui.h"

// 兑换商品记录: the points redemptions of a period.
class TdhspjlreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit TdhspjlreportForm(QObject* parent = nullptr);

    members::MemberList layout() const override;
    data::Query& rows() const override;
};
