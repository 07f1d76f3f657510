#include "Vtl15CpiProgressData.h"

#include <cmath>

namespace Vtl15 {

Vtl15CpiProgressData::Vtl15CpiProgressData(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpiProgressData::Vtl15CpiProgressData(const Vtl15CpiProgressData& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CpiProgressData& Vtl15CpiProgressData::operator=(const Vtl15CpiProgressData& other)
{
    m_percent = other.m_percent;
    m_receivedBytes = other.m_receivedBytes;
    m_startTime = other.m_startTime;
    return *this;
}

void Vtl15CpiProgressData::setPercent(float percent)
{
    if (percent == m_percent || (std::isnan(percent) && std::isnan(m_percent)))
        return;
    m_percent = percent;
    emit signalDataChanged();
}

void Vtl15CpiProgressData::setReceivedBytes(quint64 bytes)
{
    if (bytes == m_receivedBytes)
        return;
    m_receivedBytes = bytes;
    emit signalDataChanged();
}

void Vtl15CpiProgressData::setStartTime(const QDateTime& time)
{
    if (time == m_startTime && time.isNull() == m_startTime.isNull())
        return;
    m_startTime = time;
    emit signalDataChanged();
}

} // namespace Vtl15
