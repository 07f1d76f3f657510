#include "Vtl15CpsPeriods.h"

#include "Vtl15CpsGeneral.h"

#include "Vtl15IpsRecordingCapabilities.h"

#include <QtCore/QDebug>

#include <atomic>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsPeriods::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

std::atomic<int> g_periodTimeOffsetS{0};

// Placeholder handed out for a period the model does not support. Settings groups live in the
// GUI thread, so the placeholders are only touched there.
Vtl15CpsSinglePeriod& placeholder(bool constForm)
{
    static Vtl15CpsSinglePeriod constPlaceholder;
    static Vtl15CpsSinglePeriod mutablePlaceholder;
    Vtl15CpsSinglePeriod& period = constForm ? constPlaceholder : mutablePlaceholder;
    const QDateTime now = QDateTime::currentDateTime();
    period.assignStart(now);
    period.assignStop(now);
    return period;
}

} // namespace

Vtl15CpsPeriods::Vtl15CpsPeriods(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
    for (Vtl15CpsSinglePeriod& period : m_periods)
        connect(&period, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsPeriods& Vtl15CpsPeriods::operator=(const Vtl15CpsPeriods& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < kPeriodCount; ++i)
        m_periods[std::size_t(i)] = other.m_periods[std::size_t(i)];
    return *this;
}

bool Vtl15CpsPeriods::isSupported(int number) const
{
    if (!recordingCapabilities())
        return number >= 1 && number <= kPeriodCount;
    return recordingCapabilities()->periodNumbers().contains(number);
}

int Vtl15CpsPeriods::indexOf(int number) const
{
    if (number >= 1 && number <= kPeriodCount)
        return number - 1;
    qWarning() << "Value not handled in switch:" << number;
    return 0;
}

const Vtl15CpsSinglePeriod& Vtl15CpsPeriods::period(int number) const
{
    if (!isSupported(number))
        return placeholder(true);
    return m_periods[std::size_t(indexOf(number))];
}

Vtl15CpsSinglePeriod& Vtl15CpsPeriods::period(int number)
{
    if (!isSupported(number))
        return placeholder(false);
    return m_periods[std::size_t(indexOf(number))];
}

int Vtl15CpsPeriods::periodTimeOffset()
{
    return g_periodTimeOffsetS.load();
}

void Vtl15CpsPeriods::setPeriodTimeOffset(int seconds)
{
    g_periodTimeOffsetS.store(seconds);
}

} // namespace Vtl15
