#pragma once

#include "Vtl15CegrGraphPeriodValue.h"

namespace Vtl15 {

// The value/duration graph of the listed events: one dot cloud per value type, the event's
// duration on a logarithmic horizontal axis and its value vertically. The axis reaches from the
// 1-2-5 duration just below the shortest event to the one just above the longest, so that the
// dots at both ends are drawn whole. Built completely by its constructor. GUI thread.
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

    qint64 horizontalBegin() const override;
    qint64 horizontalEnd() const override;
    // The events' logarithmic positions widened as above; the base's range without events.
    QPair<qint64, qint64> horizontalRange() const override;
};

} // namespace Vtl15
