#pragma once

#include "Vtl15CegrGraphPeriodValue.h"

namespace Vtl15 {

// The value/duration graph of the listed events: one dot cloud per value type, the event's
// duration on a logarithmic horizontal axis and its value vertically. Built completely by its
// constructor. GUI thread.
class Vtl15CegrGraphAnalysisPeriodValue : public Vtl15CegrGraphPeriodValue
{
    Q_OBJECT

public:
    // Durations.
    static constexpr int kHorizontalQuantity = 2;
    static constexpr int kLogarithmicScaleType = 1;

    Vtl15CegrGraphAnalysisPeriodValue(const Series& series, QPair<int, int> scalePainterPair,
                                      const QColor& background, const QColor& foreground,
                                      PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisPeriodValue() override;
};

} // namespace Vtl15
