#pragma once

#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QString>

namespace Vtl15 {

// The extent of one axis of a graph: computed from the data by update() unless it was fixed by
// hand, optionally moved to start at zero. Only the two flags live here; none of the operations
// emits anything. Owned by the graph or its range commander. GUI thread.
class Vtl15ImgrRange
{
public:
    Vtl15ImgrRange() = default;
    Vtl15ImgrRange(const Vtl15ImgrRange&) = default;
    Vtl15ImgrRange& operator=(const Vtl15ImgrRange&) = default;
    virtual ~Vtl15ImgrRange();

    // The text of the axis (a waveform's name, "All U").
    virtual QString name() const = 0;
    virtual MeasureUnitKey unitKey() const = 0;
    // Recomputes the range from the data; a fixed range keeps its interval.
    virtual void update() = 0;
    // Not fixed by hand.
    virtual bool isAutoScale() const;
    virtual void setAutoScale(bool autoScale);
    // A computed range reaching below zero is moved to start at zero.
    virtual bool isZeroBased() const;
    virtual void setZeroBased(bool zeroBased);

private:
    bool m_fixed = false;
    bool m_zeroBased = false;
};

} // namespace Vtl15
