#pragma once

#include "Vtl15CmstSingleEvent.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

// The stored form of the events a user marked in an analysis (the archive entry "E/R1"): one
// 37-byte record per event, the 20 bytes of its identifier, its begin and end (64-bit
// little-endian nanoseconds) and a status byte (0). Reading takes as many whole records as the
// bytes hold and ignores a shorter tail.
constexpr int kEventMarkRecordBytes = 37;

QByteArray eventMarkRecords(const QVector<Vtl15CmstSingleEvent>& events);
QVector<Vtl15CmstSingleEvent> eventMarksFromRecords(const QByteArray& bytes);

} // namespace Vtl15
