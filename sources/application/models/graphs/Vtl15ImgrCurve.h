#pragma once

#include "Vtl15CmgrCurvePoint.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointF>

namespace Vtl15 {

// Base of the tolerance curves: the points in order and the band of the diagram the curve lies
// in. Curves are values; copying one copies everything it holds. GUI thread only.
class Vtl15ImgrCurve
{
public:
    // The kinds answered by curveType.
    enum CurveType {
        CurveType_ANSI = 0,
        CurveType_CBEMA = 1,
        CurveType_Signals = 2,
    };

    static constexpr double kDefaultLastYMin = 0.0;
    static constexpr double kDefaultLastYMax = 1.0;

    Vtl15ImgrCurve() = default;
    virtual ~Vtl15ImgrCurve() = default;

    virtual int curveType() const = 0;

    int pointCount() const { return m_points.size(); }
    // The point at index; for an index out of range a shared point (NaN, NaN).
    const Vtl15CmgrCurvePoint& pointAt(int index) const;
    // The point at index for changing; for an index out of range this curve's own spare point,
    // set back to (NaN, NaN) on every such call: a write to it reaches neither the points nor
    // any other curve.
    Vtl15CmgrCurvePoint& point(int index);
    void appendPoint(const Vtl15CmgrCurvePoint& point);
    // Inserts before the point at index a copy of it; an index out of range changes nothing.
    void duplicatePoint(int index);
    // An index out of range changes nothing.
    void removePoint(int index);
    // Index of the point nearest to position (squared distance, the earlier point on a tie);
    // -1 for a curve without points.
    int nearestPointIndex(const QPointF& position) const;

    double lastYMin() const { return m_lastYMin; }
    void setLastYMin(double value) { m_lastYMin = value; }
    double lastYMax() const { return m_lastYMax; }
    void setLastYMax(double value) { m_lastYMax = value; }

    // Squared distance between a curve point and a position, in double precision.
    static double squaredDistance(const Vtl15CmgrCurvePoint& point, const QPointF& position);

protected:
    Vtl15ImgrCurve(const Vtl15ImgrCurve&) = default;
    Vtl15ImgrCurve& operator=(const Vtl15ImgrCurve&) = default;

private:
    QList<Vtl15CmgrCurvePoint> m_points;
    Vtl15CmgrCurvePoint m_sparePoint;
    double m_lastYMin = kDefaultLastYMin;
    double m_lastYMax = kDefaultLastYMax;
};

} // namespace Vtl15

// Carried by the sets' signalPointSelected, so that queued connections and signal spies can hold
// it.
Q_DECLARE_METATYPE(Vtl15::Vtl15ImgrCurve*)
