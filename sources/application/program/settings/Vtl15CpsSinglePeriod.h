#pragma once

#include "Vtl15CpgDateTime.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// One scheduled recording period of a measurement point: an optional start and an optional stop
// time. Lives in the GUI thread with its point; emits signalDataChanged once per real change.
class Vtl15CpsSinglePeriod : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsSinglePeriod(QObject* parent = nullptr);
    Vtl15CpsSinglePeriod(const Vtl15CpsSinglePeriod& other);
    ~Vtl15CpsSinglePeriod() override = default;

    // Copies both date-times and flags without a signal.
    Vtl15CpsSinglePeriod& operator=(const Vtl15CpsSinglePeriod& other);

    const Vtl15CpgDateTime& startDateTime() const { return m_startDateTime; }
    Vtl15CpgDateTime& startDateTime() { return m_startDateTime; }
    const Vtl15CpgDateTime& stopDateTime() const { return m_stopDateTime; }
    Vtl15CpgDateTime& stopDateTime() { return m_stopDateTime; }

    bool isStartEnabled() const { return m_startEnabled; }
    void setStartEnabled(bool enabled);
    bool isStopEnabled() const { return m_stopEnabled; }
    void setStopEnabled(bool enabled);

    // Copy a date-time into the member without a signal.
    void assignStart(const QDateTime& value) { m_startDateTime = value; }
    void assignStop(const QDateTime& value) { m_stopDateTime = value; }

private:
    void bindMembers();

    Vtl15CpgDateTime m_startDateTime;
    Vtl15CpgDateTime m_stopDateTime;
    bool m_startEnabled = false;
    bool m_stopEnabled = false;
};

} // namespace Vtl15
