/*
 * Converts recording periods to and from a plain byte stream, and their raw stamps to date-times.
 * The stream has no count or header: periods follow one another at 19 bytes each, so the reader
 * finds their number from the length alone.
 */
#include "RecordingPeriod.h"

#include <QtCore/QDataStream>

namespace Vtl15 {

RecordingPeriod::RecordingPeriod(qint64 begin, qint64 end, quint8 firstChannel,
                                 quint8 secondChannel, quint8 probeType)
    : m_begin(begin)
    , m_end(end)
    , m_firstChannel(firstChannel)
    , m_secondChannel(secondChannel)
    , m_probeType(probeType)
{
}

Vtl15CmtDateTime RecordingPeriod::beginDateTime() const
{
    // A negative stamp cannot name an instant after 1970; it reads as "not set".
    return Vtl15CmtDateTime(m_begin > 0 ? static_cast<quint64>(m_begin) : 0);
}

Vtl15CmtDateTime RecordingPeriod::endDateTime() const
{
    // As for the begin: an end of -5 or 0 gives the date-time of 0.
    return Vtl15CmtDateTime(m_end > 0 ? static_cast<quint64>(m_end) : 0);
}

QByteArray RecordingPeriod::serialize(const QVector<RecordingPeriod>& periods)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const RecordingPeriod& period : periods) {
        // The order and widths are the format, 8 + 8 + 1 + 1 + 1 bytes, and deserialize() must
        // read the same sequence.
        stream << period.m_begin << period.m_end << period.m_firstChannel << period.m_secondChannel
               << period.m_probeType;
    }
    return bytes;
}

QVector<RecordingPeriod> RecordingPeriod::deserialize(const QByteArray& bytes)
{
    QVector<RecordingPeriod> periods;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        RecordingPeriod period;
        stream >> period.m_begin >> period.m_end >> period.m_firstChannel >> period.m_secondChannel
            >> period.m_probeType;
        // Checked before appending: 40 bytes hold two periods, and the 2 bytes left over fail the
        // third read, whose half-filled period must not be kept.
        if (stream.status() != QDataStream::Ok)
            break;
        periods.append(period);
    }
    return periods;
}

bool RecordingPeriod::operator==(const RecordingPeriod& other) const
{
    return m_begin == other.m_begin && m_end == other.m_end
        && m_firstChannel == other.m_firstChannel && m_secondChannel == other.m_secondChannel
        && m_probeType == other.m_probeType;
}

} // namespace Vtl15
