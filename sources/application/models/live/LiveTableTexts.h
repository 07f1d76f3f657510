#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15Wire.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QColor>

namespace Vtl15 {

// Texts and looks the live harmonics and interharmonics tables share.

// The "no value" text of the tables.
QString noValueText();

// "*" after the headers of current quantities while the shown wire is N and the N current of the
// present measurement point is calculated; else empty.
QString currentMark(Wire shownWire);

// A formatter of the live tables: no name, the unit, the precision of LiveTableEnvironment (read
// now), mode 2 (one SI prefix per list) or 3 (the bare unit), group separators kept.
Vtl15CegTextFormater liveFormatter(const QString& unit, int mode);

// The horizontal header of a value table: with rows, section 0 "Unit", 1 "DC", then the orders
// 1, 2, ...; without rows an empty section 0 comes first. unitText and dcText are the translated
// texts of the calling table.
QVariant orderHeader(int section, bool hasRows, const QString& unitText, const QString& dcText);

// "[" text "]".
QString bracketed(const QString& text);

// The item of a formatted list, or an empty text beyond its end.
QString itemOf(const QStringList& texts, int index);

// The pale cell colour of a quantity colour.
QColor paleOf(const QColor& color);

QList<float> listOf(const QVector<float>& values);

// Header size hints of the value tables and of the THD and TID tables.
constexpr QSize kValueHeaderSize(70, 37);
constexpr QSize kSummaryHeaderSize(60, 37);

} // namespace Vtl15
