/*
 * Writes a flag once on construction and once on destruction, taking both values from one table
 * row chosen by mode. The value the flag held before is not restored.
 */
#include "Vtl15CegBoolLocker.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

// Value written on construction and on destruction, by mode.
struct ModeValues
{
    bool onConstruction;
    bool onDestruction;
};

// Indexed by mode, so the rows must keep the order of the Mode enumerators.
constexpr std::array<ModeValues, 4> kModeValues = {{
    {true, true},   // 0
    {false, false}, // 1
    {true, false},  // 2
    {false, true},  // 3
}};

bool isValidMode(int mode)
{
    return mode >= 0 && mode < static_cast<int>(kModeValues.size());
}

} // namespace

Vtl15CegBoolLocker::Vtl15CegBoolLocker(std::atomic<bool>* pFlag, int iMode)
    : m_flag(pFlag)
    , m_mode(iMode)
{
    if (!isValidMode(m_mode)) {
        qWarning().nospace() << "Invalid mode identifier: " << m_mode;
        return;
    }
    if (m_flag)
        m_flag->store(kModeValues[m_mode].onConstruction);
}

Vtl15CegBoolLocker::~Vtl15CegBoolLocker()
{
    // Checked again before the table is indexed, as construction succeeds even with a bad mode.
    if (!isValidMode(m_mode)) {
        qWarning().nospace() << "Invalid mode identifier:" << m_mode;
        return;
    }
    if (m_flag)
        m_flag->store(kModeValues[m_mode].onDestruction);
}

} // namespace Vtl15
