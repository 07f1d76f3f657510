#pragma once

#include "Vtl15SmgrBoundedDot.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QVector>

namespace Vtl15 {

// What the live-mode plot models share: the smallest positive x step between neighbouring dots
// (0 when there is none) and the reduction of dots in ascending x to one bounded sample per
// bucket of (to - from) / count (rounded up, at least 1), each sample holding its bucket's lowest
// and highest dot, width the bucket width and position the bucket's end. A dot inside the range
// but before the current bucket (values out of time order) enters no bucket and is skipped.

qint64 smallestPositiveStep(const QVector<Vtl15SmgrDot>& dots);

QVector<Vtl15SmgrBoundedDot> reduceLiveDots(const QVector<Vtl15SmgrDot>& dots, qint64 from,
                                            qint64 to, unsigned count);

} // namespace Vtl15
