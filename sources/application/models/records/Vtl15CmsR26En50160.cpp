/*
 * Stores the limits of one EN 50160 evaluation and gives them checked access. The constructor
 * sizes both vectors, and from then on neither changes length: the single setters write inside the
 * range and setHarmonicsLimits() refuses a list of another length. setDefaults() overwrites the
 * zeros of a new record, or earlier settings, and relies on those lengths because it writes by
 * index without a check. The comparison at the end covers every field that the setters can change.
 */
#include "Vtl15CmsR26En50160.h"

#include "Vtl15ElementwiseEquality.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

// The norm's tolerances by index (time, positive, negative); index 6 has none and is kept.
struct DefaultTolerance
{
    // This is the slot in m_tolerances, not the row's position: the last row stands at position 6
    // but fills slot 7. It must stay below kToleranceCount.
    int index;
    float time;
    float positive;
    float negative;
};

constexpr std::array<DefaultTolerance, 7> kDefaultTolerances = {{
    {0, 99.5f, 1.0f, -1.0f},
    {1, 0.0f, 4.0f, -6.0f},
    {2, 95.0f, 10.0f, -10.0f},
    {3, 0.0f, 10.0f, -15.0f},
    {4, 95.0f, 2.0f, 0.0f},
    {5, 95.0f, 1.0f, 0.0f},
    {7, 95.0f, 0.8f, 0.0f},
}};

// Limits of the harmonic orders 2 to 25 in percent; the orders 26 to 50 have 0.
constexpr std::array<float, 24> kDefaultHarmonicsLimitsPercent = {
    2.0f, 5.0f, 1.0f, 6.0f, 0.5f, 5.0f, 0.5f, 1.5f, 0.5f, 3.5f, 0.5f, 3.0f,
    0.5f, 0.5f, 0.5f, 2.0f, 0.5f, 1.5f, 0.5f, 0.5f, 0.5f, 1.5f, 0.5f, 1.5f,
};

constexpr float kDefaultHarmonicsTimeLimitPercent = 95.0f;
constexpr float kDefaultSupertensionTolerancePercent = 10.0f;
constexpr float kDefaultFallTolerancePercent = -10.0f;
constexpr float kDefaultPowerFailureTolerancePercent = -99.0f;
constexpr quint16 kDefaultLongShortPowerFailureThresholdSeconds = 180;

} // namespace

Vtl15CmsR26En50160::Vtl15CmsR26En50160()
    : m_tolerances(kToleranceCount)
    , m_harmonicsLimits(kHarmonicsLimitCount, 0.0f)
{
}

Vtl15CmsR26En50160::~Vtl15CmsR26En50160() = default;

void Vtl15CmsR26En50160::setDefaults()
{
    for (const DefaultTolerance& row : kDefaultTolerances)
        m_tolerances[row.index] = Vtl15CmsR26Tolerance(row.time, row.positive, row.negative);

    // Clearing first matters when the record was used before: the table below covers only 24 of
    // the 49 slots, so old values for the orders 26 to 50 would otherwise stay.
    m_harmonicsLimits.fill(0.0f);
    // Slot i holds the order i + 2, so i = 0 writes 2.0 for the order 2 and i = 23 writes 1.5 for
    // the order 25.
    for (int i = 0; i < int(kDefaultHarmonicsLimitsPercent.size()); ++i)
        m_harmonicsLimits[i] = kDefaultHarmonicsLimitsPercent[std::size_t(i)];

    m_harmonicsTimeLimit = kDefaultHarmonicsTimeLimitPercent;
    m_supertensionTolerance = kDefaultSupertensionTolerancePercent;
    m_fallTolerance = kDefaultFallTolerancePercent;
    m_powerFailureTolerance = kDefaultPowerFailureTolerancePercent;
    m_longShortPowerFailureThreshold = kDefaultLongShortPowerFailureThresholdSeconds;
    m_supertensionOscillogramEnabled = true;
    m_fallOscillogramEnabled = true;
    m_powerFailureOscillogramEnabled = true;
}

Vtl15CmsR26Tolerance Vtl15CmsR26En50160::tolerance(int index) const
{
    if (index < 0 || index >= m_tolerances.size()) {
        qWarning() << "bad argument, index:" << index;
        return Vtl15CmsR26Tolerance();
    }
    return m_tolerances.at(index);
}

void Vtl15CmsR26En50160::setTolerance(int index, const Vtl15CmsR26Tolerance& tolerance)
{
    if (index < 0 || index >= m_tolerances.size()) {
        qWarning() << "bad argument, index:" << index;
        return;
    }
    m_tolerances[index] = tolerance;
}

bool Vtl15CmsR26En50160::setHarmonicsLimits(const QVector<float>& limits)
{
    if (limits.size() != kHarmonicsLimitCount) {
        qWarning() << "bad argument, vector.size !=" << kHarmonicsLimitCount;
        return false;
    }
    m_harmonicsLimits = limits;
    return true;
}

bool operator==(const Vtl15CmsR26En50160& a, const Vtl15CmsR26En50160& b)
{
    // QVector's own == takes two vectors that share one buffer as equal without reading them, so a
    // shared NaN would go unnoticed. The single floats are compared exactly, without a tolerance.
    // A new field must be added here too.
    return elementwiseEqual(a.m_tolerances, b.m_tolerances)
        && elementwiseEqual(a.m_harmonicsLimits, b.m_harmonicsLimits)
        && a.m_harmonicsTimeLimit == b.m_harmonicsTimeLimit
        && a.m_supertensionTolerance == b.m_supertensionTolerance
        && a.m_fallTolerance == b.m_fallTolerance
        && a.m_powerFailureTolerance == b.m_powerFailureTolerance
        && a.m_longShortPowerFailureThreshold == b.m_longShortPowerFailureThreshold
        && a.m_supertensionOscillogramEnabled == b.m_supertensionOscillogramEnabled
        && a.m_fallOscillogramEnabled == b.m_fallOscillogramEnabled
        && a.m_powerFailureOscillogramEnabled == b.m_powerFailureOscillogramEnabled;
}

} // namespace Vtl15
