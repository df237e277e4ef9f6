/*
 * Lays out the small slip for opened tags and rooms from four text lines and shows it in a
 * preview. The caller sets the lines first, then asks for the preview, which builds a new report
 * each time.
 */
#include "reception/kdxxreportform.h"

#include "print/report.h"
#include "print/vornpreviewform.h"

TkdxxreportForm::TkdxxreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("kdxxreportForm"));
}

std::shared_ptr<print::Report> TkdxxreportForm::report() const
{
    auto slip = std::make_shared<print::Report>();
    slip->setPageSize(print::openingSlipSize());
    slip->setMargins(QMarginsF(5, 5, 5, 5));
    const double width = slip->contentWidth();
    // The 42.33 mm band fits the 43.18 mm left of the 53.18 mm page between its margins.
    print::Band& band = slip->band(print::BandKind::Title, 42.33);
    band.add(print::label(QRectF(0, 2.1, width, 6), QStringLiteral("开单信息"), Qt::AlignHCenter | Qt::AlignTop)
                 .font(11, true));
    // The lines wrap within the band's width; each keeps room for two lines before the next.
    const struct
    {
        // Tops are 5.3 mm apart, the height of one label: the last ends at 26.5 + 5.3 = 31.8,
        // above the signature line at 33.9.
        double top;
        const QString* text;
    } lines[] = {{10.6, &QRLabel2}, {15.9, &QRLabel3}, {21.2, &QRLabel4}, {26.5, &QRLabel5}};
    for (const auto& line : lines)
        band.add(
            print::label(QRectF(0, line.top, width, 5.3), *line.text, Qt::AlignLeft | Qt::AlignTop).font(9).wrap());
    band.add(
        print::label(QRectF(0, 33.9, width, 5.3), QStringLiteral("宾客确认："), Qt::AlignLeft | Qt::AlignTop).font(9));
    return slip;
}

TVornPreview* TkdxxreportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}
