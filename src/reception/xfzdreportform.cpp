/*
 * Draws the transfer slip from six texts that the caller has already formatted. No row source is
 * involved: the whole slip, headings and single line included, sits in one title band at fixed
 * positions. A new report is built for each preview, so the caller sets the texts before calling
 * QuickRep1Preview.
 */
#include "reception/xfzdreportform.h"

#include "print/report.h"
#include "print/vornpreviewform.h"

TxfzdreportForm::TxfzdreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("xfzdreportForm"));
}

std::shared_ptr<print::Report> TxfzdreportForm::report() const
{
    using namespace print;
    auto slip = std::make_shared<Report>();
    slip->setPageSize(transferSlipSize());
    slip->setMargins(rollMargins());
    const double w = slip->contentWidth(); // 45 mm
    const double nameWidth = 23, quantityWidth = 9;
    // The amount starts at 23 + 9 = 32 mm and keeps the remaining 13 mm of the 45.
    const double amountLeft = nameWidth + quantityWidth;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    // The band must hold its lowest item: the time starts at 34 mm and is 5 mm high, so it ends at
    // 39 of the 42.
    Band& band = slip->band(BandKind::Title, 42);
    band.add(label(QRectF(0, 0, w, 8), QStringLiteral("顾客转单"), Qt::AlignCenter).font(12, true));
    band.add(label(QRectF(0, 9, w, 5), QStringLiteral("当前手牌：") + SourceTag));
    band.add(label(QRectF(0, 14, w, 5), QStringLiteral("目标手牌：") + TargetTag));
    band.add(line(QPointF(0, 20), QPointF(w, 20)));
    band.add(label(QRectF(0, 21, nameWidth, 5), QStringLiteral("消费项目")));
    band.add(label(QRectF(nameWidth, 21, quantityWidth, 5), QStringLiteral("数量"), right));
    band.add(label(QRectF(amountLeft, 21, w - amountLeft, 5), QStringLiteral("金额"), right));
    band.add(label(QRectF(0, 27, nameWidth, 5), ItemText));
    band.add(label(QRectF(nameWidth, 27, quantityWidth, 5), QuantityText, right));
    band.add(label(QRectF(amountLeft, 27, w - amountLeft, 5), AmountText, right));
    band.add(line(QPointF(0, 33), QPointF(w, 33)));
    band.add(label(QRectF(0, 34, w, 5), TimeText));
    return slip;
}

TVornPreview* TxfzdreportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}
