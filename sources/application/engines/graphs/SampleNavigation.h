#pragma once

#include "Vtl15SmgrDot.h"
#include "Vtl15SmgrPlotSample.h"

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Keyboard navigation over plot samples, shared by the line and bar drawers. A sample's key is
// where its interval starts; the drawers differ only in how they compute it. Each operation
// returns false and leaves out untouched for empty data.
namespace SampleNavigation {

using Samples = QVector<Vtl15SmgrPlotSample>;
using StartKey = qint64 (*)(const Vtl15SmgrPlotSample& sample);

// The sample's time minus its span, or 0 when the time is smaller than the span.
qint64 lineStart(const Vtl15SmgrPlotSample& sample);

// The first dot when it lies at least as near to the reference value as the second one, else the
// second. A non-finite value counts as infinitely far, so a finite dot wins over a missing one.
bool takesSecond(const Vtl15SmgrPlotSample& sample, double referenceValue);
Vtl15SmgrDot chosenDot(const Vtl15SmgrPlotSample& sample, bool second);

// The bar and limit drawers' point: the dot of the sample whose interval holds the reference x
// (the last one beyond the data, the first one before it), the dot that lies nearer to the
// reference value of the sample where the search stopped.
bool stepPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
               StartKey start);

// The dot of the sample after (before) the one that holds the reference x. Without
// moveFromFirst, a search that stops at the first sample stays there (the limit drawer's way).
bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
               StartKey start, bool moveFromFirst = true);
bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
                   StartKey start);
bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);
bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data);

} // namespace SampleNavigation

} // namespace Vtl15
