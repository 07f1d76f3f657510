#include "Vtl15CeimRawDataFeeder.h"

#include "Vtl15ImimFeedReport.h"

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;

} // namespace

Vtl15CeimRawDataFeeder::Vtl15CeimRawDataFeeder(Vtl15ImimFeedReport* report)
    : m_report(report)
{
}

void Vtl15CeimRawDataFeeder::addDay(Vtl15CmtDateTime day, const QByteArray& bytes)
{
    m_days.append(
        Day{qint64(m_bytes.size()), Vtl15CmtDateTime(day.nanoseconds() / kDayNs * kDayNs)});
    m_bytes.append(bytes);
}

Status Vtl15CeimRawDataFeeder::next(quint32 n)
{
    if (m_report && m_report->isEndOfFeedForced())
        return Status_Terminated;
    if (qint64(n) > qint64(m_bytes.size()) - m_position)
        return Status_EndOfFile;
    m_current = m_position;
    m_position += n;
    if (m_report)
        m_report->reportProgress(n);
    return Status_Ok;
}

void Vtl15CeimRawDataFeeder::stepBack(quint32 n)
{
    m_position = std::max<qint64>(0, m_position - qint64(n));
}

const uchar* Vtl15CeimRawDataFeeder::current() const
{
    if (m_current < 0)
        return nullptr;
    return reinterpret_cast<const uchar*>(m_bytes.constData()) + m_current;
}

Vtl15CmtDateTime Vtl15CeimRawDataFeeder::currentDay() const
{
    // The last day file that starts at or before the current bytes.
    const auto it =
        std::upper_bound(m_days.cbegin(), m_days.cend(), std::max<qint64>(0, m_current),
                         [](qint64 position, const Day& d) { return position < d.begin; });
    if (it == m_days.cbegin())
        return Vtl15CmtDateTime();
    return (it - 1)->day;
}

} // namespace Vtl15
