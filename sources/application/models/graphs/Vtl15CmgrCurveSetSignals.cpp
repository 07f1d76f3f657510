/*
 * Finds and selects points of the signalling curve and converts between values and diagram
 * positions. A search only reports the nearest point; selecting it is a separate call. The
 * conversions are static and come in inverse pairs.
 */
#include "Vtl15CmgrCurveSetSignals.h"

#include <cmath>

namespace Vtl15 {
namespace {

// Decades of the frequency axis (0.1 to 100) and the value at its left end, as a factor.
constexpr double kDecades = 3.0;
constexpr double kLeftEndFactor = 10.0;
// Level at the top of the diagram.
constexpr double kLevelAtTop = 10.0;
constexpr double kHorizontalScale = 1000.0;

} // namespace

Vtl15CmgrCurveSetSignals::Vtl15CmgrCurveSetSignals(QObject* parent)
    : QObject(parent)
{
    // The static runs the registration once; Qt needs the type name to carry the pointer through
    // queued connections.
    static const int curveType = qRegisterMetaType<Vtl15ImgrCurve*>("Vtl15ImgrCurve*");
    Q_UNUSED(curveType);
    m_curve.setLastYMin(kDefaultLastYMin);
    m_curve.setLastYMax(kDefaultLastYMax);
}

Vtl15CmgrCurveSetSignals& Vtl15CmgrCurveSetSignals::operator=(const Vtl15CmgrCurveSetSignals& other)
{
    m_curve = other.m_curve;
    return *this;
}

void Vtl15CmgrCurveSetSignals::findNearestPoint(const QPointF& position, int* index,
                                                double* distance) const
{
    const Vtl15CmgrCurveSignals& signalCurve = curve();
    const int nearest = signalCurve.nearestPointIndex(position);
    if (index != nullptr)
        *index = nearest < 0 ? -1 : nearest;
    if (nearest >= 0 && distance != nullptr)
        *distance =
            std::sqrt(Vtl15ImgrCurve::squaredDistance(signalCurve.pointAt(nearest), position));
}

void Vtl15CmgrCurveSetSignals::select(int index)
{
    // Stored before the signal, so a slot that asks for the selection sees the new index. The
    // index is not checked.
    m_selectedIndex = index;
    emit signalPointSelected(&curve(), index);
}

double Vtl15CmgrCurveSetSignals::toX(double value)
{
    // Value 1 gives log10(10) / 3, a third of the width.
    return std::log10(kLeftEndFactor * value) / kDecades;
}

double Vtl15CmgrCurveSetSignals::fromX(double x)
{
    // Inverse of toX: 2/3 gives 10^2 / 10 = 10.
    return std::pow(10.0, kDecades * x) / kLeftEndFactor;
}

double Vtl15CmgrCurveSetSignals::toY(double value)
{
    return value / kLevelAtTop;
}

double Vtl15CmgrCurveSetSignals::fromY(double y)
{
    return y * kLevelAtTop;
}

double Vtl15CmgrCurveSetSignals::horizontalScale()
{
    return kHorizontalScale;
}

} // namespace Vtl15
