#pragma once

#include "ReportsDataControlSignal.h"

#include <QtCore/QList>

namespace Reports {

// The two mains-signalling signals of a recording (signal type 0 and 1) and whether any of them
// was evaluated.
class ReportsDataControlSignalsAll
{
public:
    ReportsDataControlSignalsAll() = default;
    virtual ~ReportsDataControlSignalsAll() = default;

    // Another type warns "invalid control signal type": a copy of the first, or no change.
    ReportsDataControlSignal signal(int signalType) const;
    void setSignal(const ReportsDataControlSignal& signal, int signalType);
    bool available() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    bool hasAnyData() const;
    // The first evaluated signal's required share; the first signal's when none was evaluated.
    double requiredPercentage() const;
    // Every listed signal passes isValidForPhases (true for an empty list).
    bool isValidAll(int valueType, const QList<int>& phases, const QList<int>& signalTypes) const;

private:
    ReportsDataControlSignal m_first;
    ReportsDataControlSignal m_second;
    bool m_available = false;
};

} // namespace Reports
