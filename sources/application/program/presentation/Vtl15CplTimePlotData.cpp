/*
 * Keeps voltage, current and time stamp in three parallel vectors in which one index means one
 * sample. The shorter append() forms all end in the one taking a stamp, which trims, adds and
 * signals; clearing and trimming must treat the three vectors alike.
 */
#include "Vtl15CplTimePlotData.h"

namespace Vtl15 {

Vtl15CplTimePlotData::Vtl15CplTimePlotData(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplTimePlotData::Vtl15CplTimePlotData(const Vtl15CplTimePlotData& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplTimePlotData& Vtl15CplTimePlotData::operator=(const Vtl15CplTimePlotData& other)
{
    m_voltageSamples = other.m_voltageSamples;
    m_currentSamples = other.m_currentSamples;
    m_timeStamps = other.m_timeStamps;
    return *this;
}

void Vtl15CplTimePlotData::clear()
{
    m_voltageSamples.clear();
    m_currentSamples.clear();
    m_timeStamps.clear();
    emit signalDataChanged();
}

void Vtl15CplTimePlotData::append(const Vtl15CplTimePlotSampleSet& sample)
{
    append(sample, QDateTime::currentDateTime());
}

void Vtl15CplTimePlotData::append(float voltage, float current)
{
    append(Vtl15CplTimePlotSampleSet(voltage, current));
}

void Vtl15CplTimePlotData::append(const Vtl15CplTimePlotSampleSet& sample, const QDateTime& stamp)
{
    // Tested before adding, so the count never passes the limit: at 216000 the oldest 21600 go,
    // 194400 remain and the new sample makes 194401. The next trim comes only after 21599 further
    // samples.
    if (m_voltageSamples.size() >= kMaximumSampleCount) {
        // Dropped in blocks of a tenth of the limit, so that a full history is not shifted on
        // every poll.
        const int drop = kMaximumSampleCount / 10;
        m_voltageSamples.remove(0, drop);
        m_currentSamples.remove(0, drop);
        m_timeStamps.remove(0, drop);
    }
    m_voltageSamples.append(sample.voltage());
    m_currentSamples.append(sample.current());
    m_timeStamps.append(stamp);
    emit signalDataChanged();
}

} // namespace Vtl15
