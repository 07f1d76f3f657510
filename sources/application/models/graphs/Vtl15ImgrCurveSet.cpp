/*
 * Finds the point nearest to a position across the upper and the lower curve, and keeps and
 * announces the selected point. The search lets each curve name its own nearest point and then
 * compares the two. It leaves the selection alone; select is what changes it.
 */
#include "Vtl15ImgrCurveSet.h"

#include <cmath>

namespace Vtl15 {

Vtl15ImgrCurveSet::Vtl15ImgrCurveSet(QObject* parent)
    : QObject(parent)
{
    // Under the name the signal's signature uses, for queued connections and signal spies.
    static const int curveType = qRegisterMetaType<Vtl15ImgrCurve*>("Vtl15ImgrCurve*");
    // The static makes the registration run once for all sets; its value is not needed.
    Q_UNUSED(curveType);
}

void Vtl15ImgrCurveSet::findNearestPoint(const QPointF& position, Vtl15ImgrCurve** curve,
                                         int* index, double* distance)
{
    // References, not copies: the pointer handed out must lead to the set's own curve.
    Vtl15ImgrCurve& upper = upperCurve();
    Vtl15ImgrCurve& lower = lowerCurve();
    const int upperIndex = upper.nearestPointIndex(position);
    const int lowerIndex = lower.nearestPointIndex(position);

    Vtl15ImgrCurve* chosen = nullptr;
    int chosenIndex = -1;
    double squared = 0.0;
    if (upperIndex >= 0 && lowerIndex >= 0) {
        const double upperSquared =
            Vtl15ImgrCurve::squaredDistance(upper.pointAt(upperIndex), position);
        const double lowerSquared =
            Vtl15ImgrCurve::squaredDistance(lower.pointAt(lowerIndex), position);
        // Squares suffice for comparing; the root is taken once at the end. Squares 4 and 4 choose
        // the upper curve and give distance 2.
        const bool upperWins = lowerSquared >= upperSquared;
        chosen = upperWins ? &upper : &lower;
        chosenIndex = upperWins ? upperIndex : lowerIndex;
        squared = upperWins ? upperSquared : lowerSquared;
    } else if (upperIndex >= 0) {
        chosen = &upper;
        chosenIndex = upperIndex;
        squared = Vtl15ImgrCurve::squaredDistance(upper.pointAt(upperIndex), position);
    } else if (lowerIndex >= 0) {
        chosen = &lower;
        chosenIndex = lowerIndex;
        squared = Vtl15ImgrCurve::squaredDistance(lower.pointAt(lowerIndex), position);
    }

    if (curve != nullptr)
        *curve = chosen;
    if (index != nullptr)
        *index = chosenIndex;
    if (chosen != nullptr && distance != nullptr)
        *distance = std::sqrt(squared);
}

bool Vtl15ImgrCurveSet::isSelected(const Vtl15ImgrCurve* curve, int index) const
{
    // Compares addresses, so a copy of the selected curve does not count as selected.
    return curve == m_selectedCurve && index == m_selectedIndex;
}

void Vtl15ImgrCurveSet::select(Vtl15ImgrCurve* curve, int index)
{
    // Stored before the signal, so a directly connected slot already reads the new selection.
    m_selectedCurve = curve;
    m_selectedIndex = index;
    emit signalPointSelected(curve, index);
}

} // namespace Vtl15
