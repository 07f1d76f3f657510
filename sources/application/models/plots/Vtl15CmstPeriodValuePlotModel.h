#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15ImstPointDataPlotModel.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

// Events drawn by duration and value for the voltage-tolerance curve views (ANSI, CBEMA): the
// horizontal axis is logarithmic in the duration, and every dot carries the event's begin as its
// tag, so that a view can tell which events are drawn. Fixed after construction. GUI thread.
class Vtl15CmstPeriodValuePlotModel final : public Vtl15ImstPointDataPlotModel
{
    Q_OBJECT

public:
    // One event: x the duration (nanoseconds; on the logarithmic scale inside the model), y the
    // value, and the event's begin.
    struct Point
    {
        Vtl15SmgrDot dot;
        Vtl15CmtDateTime tag;
    };

    // Scales every duration, keeps values and tags, and sorts the points by the scaled duration
    // (points of equal duration keep their order).
    Vtl15CmstPeriodValuePlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                  const QVector<Point>& points, QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // Smallest and largest scaled duration; (0, 0) without points.
    QPair<qint64, qint64> horizontalRange() const override;
    qint64 resolution() const override { return 1; }
    // The dots with from <= x <= to, in point order; the count is ignored.
    QVector<Vtl15SmgrDot> data(qint64 from, qint64 to, unsigned pixelCount) override;
    // Smallest and largest value present, missing (NaN) values passed over; (0.0, 0.0) without
    // points, NaN on both sides when no point has a value.
    QPair<double, double> verticalRange() const override;
    // The tags of exactly the points data() gives for the same range, in the same order.
    QVector<qint64> tagsInRange(qint64 from, qint64 to) const;

    // The position of a duration on the logarithmic axis: the nearest integer to
    // log10(duration) x 4194304 (halves up) for a positive duration, else 0.
    static qint64 scaledDuration(qint64 duration);

private:
    Vtl15CmgValueTypeWithUnit m_valueType;
    QVector<Point> m_points;
    QPair<qint64, qint64> m_horizontalRange{0, 0};
    QPair<double, double> m_verticalRange{0.0, 0.0};
};

} // namespace Vtl15
