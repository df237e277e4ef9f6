/*
 * Draws the handover slip as captions on the left and values on the right, calculating nothing
 * itself. The string fields must be filled before QuickRep1Preview, which builds a fresh report
 * from them at each call.
 */
#include "admin/jbxxreportform.h"

#include "print/report.h"
#include "print/vornpreviewform.h"

TjbxxreportForm::TjbxxreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("jbxxreportForm"));
}

std::shared_ptr<print::Report> TjbxxreportForm::report() const
{
    auto slip = std::make_shared<print::Report>();
    slip->setPageSize(QSizeF(58, 95.25));
    slip->setMargins(QMarginsF(5, 5, 8, 5));
    const double width = slip->contentWidth();
    // The band takes the full height between the margins: 95.25 − 5 − 5 = 85.25. The width left is
    // 58 − 5 − 8 = 45.
    print::Band& band = slip->band(print::BandKind::Title, 85.25);
    band.add(print::label(QRectF(0, 0, width, 6), QStringLiteral("交班信息"), Qt::AlignHCenter | Qt::AlignTop)
                 .font(11, true));
    const std::pair<const char*, const QString*> lines[] = {
        {"起始时间：", &StartTime},    {"终止时间：", &EndTime},       {"前班结余：", &Carried},
        {"现金收入：", &Cash},         {"储值卡收入：", &StoredValue}, {"代金券收入：", &Voucher},
        {"信用卡收入：", &CreditCard}, {"营业款总额：", &Takings},     {"签单金额：", &SignedOff},
        {"上交营业款：", &HandedUp},   {"下放营业款：", &HandedDown},  {"账面押金：", &Deposits},
        {"交接金额：", &Handover},     {"交班员工：", &Outgoing},      {"交班时间：", &PrintedAt},
    };
    constexpr double kTopMm = 8;
    // Fifteen lines of 5.1 mm from 8 mm down end at 84.5 mm, just inside the band; a sixteenth
    // would not fit.
    constexpr double kLineMm = 5.1;
    constexpr double kCaptionMm = 20;
    double top = kTopMm;
    for (const auto& [caption, value] : lines) {
        band.add(print::label(QRectF(0, top, kCaptionMm, kLineMm), QString::fromUtf8(caption)).font(8));
        band.add(print::label(QRectF(kCaptionMm, top, width - kCaptionMm, kLineMm), *value).font(8));
        top += kLineMm;
    }
    return slip;
}

TVornPreview* TjbxxreportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}
