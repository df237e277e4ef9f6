#pragma once

#include "members/memberlistgui.h"

// 个人消费明细: the lines of one settled bill.
class TgrxfmxreportForm : public members::MemberListForm
{
    Q_OBJECT
public:
    explicit TgrxfmxreportForm(QObject* parent = nullptr);

    members::MemberList layout() const override;
    data::Query& rows() const override;

    // What every list of bills does for it: nothing when the list is closed or empty; otherwise
    // the lines of the list's selected bill ([帐单号]) are read and previewed.
    TVornPreview* PreviewSelectedBill(const data::Query& bills);
};
