#pragma once

#include "Vtl15CwhHistory.h"

namespace Vtl15 {

// The history band of spans: every line of the projection shows the spans of plane 0 as grey
// bars and those of plane 3 as orange bars over them, with the line's title above. The
// time-line selector shows the recording configurations with it. GUI thread only.
class Vtl15CwhHistorySpan : public Vtl15CwhHistory
{
    Q_OBJECT

public:
    // Bounds of the bar height: half of the least line height and two thirds of it.
    static constexpr double kMinimumSpanHeightPx = 25.0 / 2.0;
    static constexpr double kMaximumSpanHeightPx = 2.0 * 25.0 / 3.0;

    Vtl15CwhHistorySpan(int lineStacking, QObject* parent, QAbstractSlider* verticalSlider);
    ~Vtl15CwhHistorySpan() override;

    double markSize() const override { return spanHeight(); }
    // Half the line height within the two bounds.
    double spanHeight() const;

protected:
    void drawData(QPainter& painter, const Vtl15CmtDateTimeRange& visible) override;

private:
    void drawSpans(QPainter& painter, const QVector<Vtl15CmtDateTime>& times, int top, int height,
                   const QColor& color);
};

} // namespace Vtl15
