/*
 * Makes the column descriptions that a list report's layout() returns; text, money and number
 * columns differ in kind, default width and whether they ask for a total.
 */
#pragma once

// Column makers of the list reports (one copy per report form file).
#include "print/ruledtable.h"

namespace {
// Column makers: heading, field (empty: the heading) and relative width.
[[maybe_unused]] print::RuledColumn text(const char* heading, double width, const QString& field = {})
{
    print::RuledColumn c;
    c.heading = QString::fromUtf8(heading);
    c.field = field;
    c.width = width;
    return c;
}
[[maybe_unused]] print::RuledColumn money(const char* heading, const QString& field = {}, bool summed = true,
                                          double width = 16)
{
    print::RuledColumn c;
    c.heading = QString::fromUtf8(heading);
    c.field = field;
    c.width = width;
    c.kind = print::RuledColumn::Kind::Money;
    c.summed = summed;
    return c;
}
// A string literal as field selects this overload. It hands on a QString, which picks the overload
// above instead of recursing, and the width stays at the default 16; another width needs the
// QString form.
[[maybe_unused]] print::RuledColumn money(const char* heading, const char* field, bool summed = true)
{
    return money(heading, QString::fromUtf8(field), summed);
}
// Unlike money(), this leaves summed at the default of RuledColumn.
[[maybe_unused]] print::RuledColumn number(const char* heading, const QString& field = {}, double width = 12)
{
    print::RuledColumn c;
    c.heading = QString::fromUtf8(heading);
    c.field = field;
    c.width = width;
    c.kind = print::RuledColumn::Kind::Number;
    return c;
}
[[maybe_unused]] print::RuledColumn number(const char* heading, const char* field)
{
    return number(heading, QString::fromUtf8(field));
}
} // namespace
