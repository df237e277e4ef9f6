#pragma once

#include "members/memberlistgui.h"

// 会员转帐汇总表: the stored-value transfers of a period; giving rows print negative.
class ThyzzhzreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit ThyzzhzreportForm(QObject* parent = nullptr);

    QString QRLabel2; // left under the title: the period
    QString QRLabel3; // right under the title: the operator

    members::MemberList layout() const override;
    data::Query& rows() const override;
};
