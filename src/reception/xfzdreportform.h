#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace print {
class Report;
}

// 消费转单: the transfer slip of one line, on 58 × 53 mm roll paper.
class TxfzdreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TxfzdreportForm(QObject* parent = nullptr);

    // The texts the caller fills; the title and the headings are fixed.
    QString SourceTag;
    QString TargetTag;
    QString ItemText;
    QString QuantityText;
    QString AmountText;
    QString TimeText; // "打印时间：" + the moment

    std::shared_ptr<print::Report> report() const;

public slots:
    // Opens the preview of the slip, not modal; it frees itself when closed.
    TVornPreview* QuickRep1Preview();
};
