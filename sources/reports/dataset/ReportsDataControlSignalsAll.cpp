/*
 * Hands out and replaces the two signals by type, and combines their results for the report.
 * signal returns a copy, so a change only takes effect through setSignal.
 */
#include "ReportsDataControlSignalsAll.h"

#include <QtCore/QtGlobal>

namespace Reports {

ReportsDataControlSignal ReportsDataControlSignalsAll::signal(int signalType) const
{
    if (signalType == 1)
        return m_second;
    if (signalType != 0)
        qWarning("invalid control signal type");
    return m_first;
}

void ReportsDataControlSignalsAll::setSignal(const ReportsDataControlSignal& signal, int signalType)
{
    if (signalType == 0)
        m_first = signal;
    else if (signalType == 1)
        m_second = signal;
    else
        qWarning("invalid control signal type");
}

bool ReportsDataControlSignalsAll::hasAnyData() const
{
    return m_first.hasData() || m_second.hasData();
}

double ReportsDataControlSignalsAll::requiredPercentage() const
{
    // The second signal's share is used only when it alone has data; if both have data, the first
    // one's counts.
    if (!m_first.hasData() && m_second.hasData())
        return m_second.requiredPercentage();
    return m_first.requiredPercentage();
}

bool ReportsDataControlSignalsAll::isValidAll(int valueType, const QList<int>& phases,
                                              const QList<int>& signalTypes) const
{
    for (const int type : signalTypes) {
        // A type other than 0 and 1 warns and tests the first signal in its place.
        if (!signal(type).isValidForPhases(valueType, phases))
            return false;
    }
    return true;
}

} // namespace Reports
