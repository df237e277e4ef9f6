#pragma once

#include "data/query.h"

#include <QDate>
#include <QString>

#include <optional>

class TzorvexDMForm;

// Stock documents: their kinds, numbers, lines on the scratch tables, the save that moves the
// stock, and the payments against a saved header.
namespace stock {

enum class DocumentKind
{
    Purchase, // 进货
    Return,   // 退货
    Transfer, // 调拨
    Loss,     // 报损
    Gain      // 报溢
};

// The partner of transfers and write-offs: the centre itself.
inline const QString kOwnUnit = QStringLiteral("本单位");

// [类型] / [单据类型] of a kind, its number prefix and its registry table.
QString typeOf(DocumentKind kind);
QString prefixOf(DocumentKind kind);
QString registryOf(DocumentKind kind);
std::optional<DocumentKind> kindOfType(const QString& type);

// The next number of the kind's registry for the day: prefix + yyyyMMdd + the day's highest
// sequence by value plus one, at least four digits. With registering the number is written to
// the registry, which must happen inside the save's transaction (throws otherwise), so a save that
// fails leaves its number unused and two workstations never draw the same one.
QString NextDocumentNumber(TzorvexDMForm& dm, DocumentKind kind, const QDate& day, bool registering);

// A line's amount: price × quantity to the cent, ties to even.
double lineAmount(double price, double quantity);
// The sum of the amounts of the document's lines on [临时货单].
double scratchTotal(TzorvexDMForm& dm);

// What a document window holds besides its lines.
struct DocumentHeader
{
    DocumentKind kind = DocumentKind::Purchase;
    QDate date;          // the date box
    QString supplier;    // purchases and returns
    QString handler;     // 经手员工
    double total = 0;    // purchases and returns: payable or receivable
    double settled = 0;  // paid or received at saving
    QString remark;      // typed by the operator
    QString store;       // the store; a transfer's destination
    QString sourceStore; // a transfer's source
    QString recorder;    // the current operator
};

// [备注] as saved: the trimmed remark followed by the kind's store text.
QString remarkText(const DocumentHeader& header);

// Saves the document whose lines are on [临时货单], in one transaction (it joins the caller's):
// draws and registers the number for the header's date, writes the header, then per line in the
// table's order its stock move(s) and its [单据明细] row. Returns the number. Any failure rolls
// everything back, the number included; the lines stay on [临时货单].
QString SaveDocument(TzorvexDMForm& dm, const DocumentHeader& header);

// The picker's hand-over: appends the pick list to the document's lines, in the list's order.
void HandOverPickList(TzorvexDMForm& dm);
// A saved document shown again: its lines replace whatever [临时货单] held.
void LoadDocumentLines(TzorvexDMForm& dm, const QString& number);

// Opens ADOQ_djmx on the lines whose [时间] lies from `from` to `to` (stored date-time texts, both
// included) with the window's filter, in its order of number, item and rowid. The period is read
// through the statement that costs least for it: a period holding a large part of all lines walks
// the index of that order; fewer lines, or a filter on anything but the kind, are read by time and
// sorted. The rows and their order are the same either way.
void OpenDocumentLines(TzorvexDMForm& dm, const QString& from, const QString& to,
                       const QList<data::Query::Condition>& filter);

// Pay/collect modes of the payment dialog.
inline constexpr int kPayMode = 1;     // adds to [已付帐款]
inline constexpr int kCollectMode = 2; // adds to [已收帐款]
// Adds the amount to the paid (mode 1) or received (mode 2) total of the header with this rowid;
// any other mode writes nothing.
void AddPayment(TzorvexDMForm& dm, qint64 headerRowid, int payMode, double amount);
// A header whose payable differs from its paid or whose receivable from its received, in cents.
bool isUnsettled(double payable, double paid, double receivable, double received);

} // namespace stock
