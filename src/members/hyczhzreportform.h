#pragma once

#include "members/memberlistgui.h"

// 会员充值汇总报表: the stored-value top-ups of a period.
class ThyczhzreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit ThyczhzreportForm(QObject* parent = nullptr);

    QString QRLabel2; // left under the title: the period
    QString QRLabel3; // right under the title: the operator

    members::MemberList layout() const override;
    data::Query& rows() const override;
};
