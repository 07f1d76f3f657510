/*
 * Runs two 15-minute averagers side by side, for active and reactive power, and writes the
 * quotient of their means.
 */
#include "Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi.h"

#include <QtCore/QtEndian>

#include <cmath>

namespace Vtl15 {

Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi::Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi(
    int destinationOffset, int activeOffset, int reactiveOffset, int timeOffset)
    : Vtl15IeimPQAFragment(destinationOffset, activeOffset)
    , m_active(0, activeOffset, timeOffset)
    , m_reactive(0, reactiveOffset, timeOffset)
{
}

bool Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi::isPresent(const uchar* payload)
{
    // Both calls are made before the && because each may store values; short-circuiting could
    // leave the reactive side behind.
    const bool active = m_active.isPresent(payload);
    const bool reactive = m_reactive.isPresent(payload);
    return active && reactive;
}

void Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi::convert(uchar* row, const uchar* payload)
{
    uchar p[4] = {};
    uchar q[4] = {};
    m_active.convert(p, payload);
    m_reactive.convert(q, payload);
    float tangent = qFromLittleEndian<float>(q) / qFromLittleEndian<float>(p);
    // 0 / 0 and a NaN mean from an incomplete quarter both end as 0.
    if (std::isnan(tangent))
        tangent = 0;
    qToLittleEndian(tangent, row + m_destinationOffset);
}

} // namespace Vtl15
