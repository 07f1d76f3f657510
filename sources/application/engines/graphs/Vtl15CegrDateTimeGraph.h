#pragma once

#include "Vtl15CegrGraphFixedYRange.h"

namespace Vtl15 {

// The graph of the time plots and waveform plots: date and time (nanoseconds) on the
// horizontal axis, the fixed proportion axis (-10000, 10000) vertically, a transparent
// background and a black grid.
class Vtl15CegrDateTimeGraph : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    static constexpr qint64 kProportionLimit = 10000;

    explicit Vtl15CegrDateTimeGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrDateTimeGraph() override;

    // Nothing: the set-up of the graph base, which runs in its constructor, is all it needs.
    void initialize() override;
};

} // namespace Vtl15
