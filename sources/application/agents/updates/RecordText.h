#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace Updates {

// The line-and-field text of every list on the update server and of the firmware files on disk:
// one record per line (line feed), fields split at "|", empty lines and lines beginning with "#"
// skipped. Nothing is trimmed: a carriage return stays at the end of the last field. A field ends
// at its first zero byte.
QList<QStringList> readRecords(const QByteArray& text);
// The inverse: fields joined by "|", each record ended by one line feed; empty records write
// nothing.
QByteArray writeRecords(const QList<QStringList>& records);

} // namespace Updates
