#pragma once

#include "print/report.h"

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace data {
class Query;
}

// 消费单据: the consumption slip, the lines booked during one opening of the add-consumption
// window, on 58 mm roll paper 6 mm longer per line.
class TxfdjreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TxfdjreportForm(QObject* parent = nullptr);

    // The labels the caller fills.
    QString TitleText;   // "顾客新增消费单"
    QString HandTagText; // the hand tag, after "手牌号："
    QString TimeText;    // "消费时间：" + the moment
    // The pick list: a copy of its rows is taken, so the slip stays as it was when printed.
    void setRows(const data::Query& pickList);
    int rowCount() const;

    std::shared_ptr<print::Report> BuildReport() const;
    // Opens a preview of the slip.
    TVornPreview* QuickRep1Preview();

private:
    std::shared_ptr<const print::RowSource> m_rows;
};
