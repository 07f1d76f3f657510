#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The flags-and-time text of an aggregated row split at runs of white space, empty parts kept:
// "f" (fast-stream rows), the non-zero time-flag values, the date and the time.
QStringList flagTimeTokens(const QString& text);

// The flag field the text and raw forms take from those tokens for their first column: three
// tokens give the first one (with "f " in front when withFastStreamPrefix is set and the row is a
// fast-stream row), more than three give "f " and the second token for a fast-stream row and the
// first token otherwise, fewer than three an empty field.
QString flagField(const QStringList& tokens, bool fastStreamRow, bool withFastStreamPrefix);

} // namespace Vtl15
