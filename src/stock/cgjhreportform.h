#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace print {
class Report;
}

// 进货单: the document report of all four kinds, printed from the lines being edited.
class TcgjhreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TcgjhreportForm(QObject* parent = nullptr);

    QString QRLabel1;  // the kind's title
    QString QRLabel2;  // 填单日期
    QString QRLabel3;  // 货单编号
    QString QRLabel14; // who printed
    QString QRLabel15; // when

    // The report over ADODS_tmphd as it is now.
    std::shared_ptr<print::Report> report() const;

public slots:
    TVornPreview* QuickRep1Preview();
};
