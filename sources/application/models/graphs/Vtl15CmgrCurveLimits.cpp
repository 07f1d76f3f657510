/*
 * Owns both curve sets, passes their point selections on and picks a set by curve type.
 */
#include "Vtl15CmgrCurveLimits.h"

namespace Vtl15 {

Vtl15CmgrCurveLimits::Vtl15CmgrCurveLimits(QObject* parent)
    : QObject(parent)
{
    // Signals are chained to a signal by their text, so the signatures must match the
    // declarations; a mismatch shows only at run time.
    connect(&m_ansi, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
            SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
    connect(&m_cbema, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
            SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
}

Vtl15CmgrCurveLimits& Vtl15CmgrCurveLimits::operator=(const Vtl15CmgrCurveLimits& other)
{
    // The set objects stay in place, so their connections survive the assignment.
    m_ansi = other.m_ansi;
    m_cbema = other.m_cbema;
    return *this;
}

const Vtl15ImgrCurveSet& Vtl15CmgrCurveLimits::curveSet(int curveType) const
{
    if (curveType == Vtl15ImgrCurve::CurveType_CBEMA)
        return m_cbema;
    return m_ansi;
}

Vtl15ImgrCurveSet& Vtl15CmgrCurveLimits::curveSet(int curveType)
{
    if (curveType == Vtl15ImgrCurve::CurveType_CBEMA)
        return m_cbema;
    return m_ansi;
}

} // namespace Vtl15
