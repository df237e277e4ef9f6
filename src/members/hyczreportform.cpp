/*
 * Builds the top-up slip as a single title band, captions on the left and values on the right,
 * from whatever the public labels hold when the report is asked for. The labels are therefore
 * filled before the preview is opened.
 */
#include "members/hyczreportform.h"

#include "print/vornpreviewform.h"

ThyczreportForm::ThyczreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("hyczreportForm"));
}

std::shared_ptr<print::Report> ThyczreportForm::report() const
{
    auto slip = std::make_shared<print::Report>();
    slip->setPageSize(print::topUpSlipSize());
    slip->setMargins(print::rollMargins());
    const double width = slip->contentWidth();
    print::Band& band = slip->band(print::BandKind::Title, 58);
    band.add(print::label(QRectF(0, 0, width, 9), QStringLiteral("会员充值"), Qt::AlignCenter).font(14, true));
    const QList<std::pair<QString, QString>> lines = {
        {QStringLiteral("会员编号："), QRLabel9},    {QStringLiteral("会员姓名："), QRLabel10},
        {QStringLiteral("充值时间："), QRLabel11},   {QStringLiteral("本次充值金额："), QRLabel12},
        {QStringLiteral("折兑后金额："), QRLabel13}, {QStringLiteral("卡内总金额："), QRLabel14},
        {QStringLiteral("收款人："), QRLabel15}};
    // Captions take 22 mm and the values the rest of the content width.
    constexpr double kCaptionMm = 22;
    double y = 12;
    for (int i = 0; i < lines.size(); ++i) {
        // The first six lines start at 12, 18, 24, 30, 36 and 42; the last moves from 48 to 52 and
        // ends at 57, inside the band's 58. Another line needs a taller band.
        if (i == lines.size() - 1)
            y += 4; // the cashier stands apart from the amounts
        band.add(print::label(QRectF(0, y, kCaptionMm, 5), lines[i].first).font(8));
        band.add(print::label(QRectF(kCaptionMm, y, width - kCaptionMm, 5), lines[i].second).font(8));
        y += 6;
    }
    return slip;
}

TVornPreview* ThyczreportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}
