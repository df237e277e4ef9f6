#pragma once

#include <QString>

class TzorvexDMForm;

// The supplier and store catalogues' rules beyond a single statement.
namespace stock {

// The reserved rows: the supplier "普通供货商" and the store "主仓库" carry this code.
inline const QString kReservedCode = QStringLiteral("000");

// Whether a supplier other than the one with this code already has the name (a new supplier
// passes its own, not yet stored, code).
bool SupplierNameTaken(TzorvexDMForm& dm, const QString& name, const QString& ownCode);
// Deletes the supplier row with this rowid and, in the same transaction, its purchases and
// returns with their lines. Transfers and write-offs (partner "本单位") are never its own; while
// another supplier row still carries the name, the documents of that name stay with it.
void DeleteSupplier(TzorvexDMForm& dm, qint64 rowid);

// Whether a store other than the one with this code already has the name; stock is kept per
// store name, so two stores of one name would share it.
bool StoreNameTaken(TzorvexDMForm& dm, const QString& name, const QString& ownCode);

} // namespace stock
