#pragma once

#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QPair>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgrWaveform;

// One vertical range as a graph shows it on a vertical scale: the value interval, whether it
// follows its data, its name and unit for the scale title, and its single waveform (null for a
// range shared by the waveforms of one unit). The range-commander side implements it; the graph
// only reads and, for the right scale, writes the interval. GUI thread.
class GraphScaleRange
{
public:
    GraphScaleRange() = default;
    GraphScaleRange(const GraphScaleRange&) = delete;
    GraphScaleRange& operator=(const GraphScaleRange&) = delete;
    virtual ~GraphScaleRange();

    virtual QString name() const = 0;
    virtual MeasureUnitKey unitKey() const = 0;
    // False for a range set by hand.
    virtual bool isAutoScale() const = 0;
    // (from, to).
    virtual QPair<double, double> range() const = 0;
    virtual void setRange(const QPair<double, double>& range) = 0;
    virtual Vtl15ImgrWaveform* waveform() const = 0;
};

} // namespace Vtl15
