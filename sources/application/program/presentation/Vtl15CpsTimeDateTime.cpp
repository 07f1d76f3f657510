/*
 * Keeps the analyzer's reported clock apart from the user's date-time and the values to send, and
 * derives UTC from the reported clock. The send and requested values are stored silently, and the
 * UTC calculation uses only the reported zone and summer-time flag.
 */
#include "Vtl15CpsTimeDateTime.h"

namespace Vtl15 {

Vtl15CpsTimeDateTime::Vtl15CpsTimeDateTime(QObject* parent)
    : Vtl15Ipg(parent)
{
    // The date-time to send is not bound: storing it is silent.
    connect(&m_analyzerDateTime, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_userDateTime, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

// Delegates to the main constructor so that the copy gets its own signal connections; it also
// takes the same parent as the source.
Vtl15CpsTimeDateTime::Vtl15CpsTimeDateTime(const Vtl15CpsTimeDateTime& other)
    : Vtl15CpsTimeDateTime(other.parent())
{
    *this = other;
}

Vtl15CpsTimeDateTime& Vtl15CpsTimeDateTime::operator=(const Vtl15CpsTimeDateTime& other)
{
    m_analyzerDateTime = other.m_analyzerDateTime;
    m_userDateTime = other.m_userDateTime;
    m_sendDateTime = other.m_sendDateTime;
    m_timeZone = other.m_timeZone;
    m_requestedTimeZone = other.m_requestedTimeZone;
    m_dst = other.m_dst;
    m_requestedDst = other.m_requestedDst;
    return *this;
}

void Vtl15CpsTimeDateTime::setAnalyzerDateTime(const QDateTime& dateTime)
{
    m_analyzerDateTime.setValue(dateTime);
}

void Vtl15CpsTimeDateTime::setTimeZone(int minutes)
{
    if (minutes == m_timeZone)
        return;
    m_timeZone = minutes;
    emit signalDataChanged();
}

void Vtl15CpsTimeDateTime::setDst(bool dst)
{
    if (dst == m_dst)
        return;
    m_dst = dst;
    emit signalDataChanged();
}

void Vtl15CpsTimeDateTime::setUserDateTime(const QDateTime& dateTime)
{
    m_userDateTime.setValue(dateTime);
}

void Vtl15CpsTimeDateTime::setSendDateTime(const QDateTime& dateTime)
{
    m_sendDateTime = dateTime;
}

void Vtl15CpsTimeDateTime::setRequestedTimeZone(int minutes)
{
    m_requestedTimeZone = minutes;
}

void Vtl15CpsTimeDateTime::setRequestedDst(bool dst)
{
    m_requestedDst = dst;
}

qint64 Vtl15CpsTimeDateTime::utcOffsetSeconds() const
{
    // Widened before multiplying so that the product cannot overflow int. Zone 60 gives -3600, and
    // summer time makes it -7200, so 14:00 on the analyzer becomes 12:00 UTC.
    qint64 seconds = -static_cast<qint64>(m_timeZone) * kSecondsPerMinute;
    if (m_dst)
        seconds -= kSummerTimeShiftSeconds;
    return seconds;
}

QDateTime Vtl15CpsTimeDateTime::analyzerUtcDateTime() const
{
    // An invalid analyzer date-time stays invalid, since addSecs() does not turn it into a real
    // one.
    return m_analyzerDateTime.value().addSecs(utcOffsetSeconds());
}

} // namespace Vtl15
