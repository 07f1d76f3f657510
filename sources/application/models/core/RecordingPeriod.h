#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One stretch in which a measurement point actually recorded, as the analyzer log reports it: the
// begin and end time stamps (nanosecond counts of Vtl15CmtDateTime) and three one-byte codes (two
// channel codes and a probe-type code). Exactly 19 packed bytes, copied bytewise.
#pragma pack(push, 1)
class RecordingPeriod
{
public:
    static constexpr quint8 kDefaultChannelCode = MeasureChannel_Total;
    static constexpr quint8 kDefaultProbeType = 0;

    RecordingPeriod() = default;
    RecordingPeriod(qint64 begin, qint64 end, quint8 firstChannel = kDefaultChannelCode,
                    quint8 secondChannel = kDefaultChannelCode,
                    quint8 probeType = kDefaultProbeType);

    qint64 begin() const { return m_begin; }
    qint64 end() const { return m_end; }
    quint8 firstChannel() const { return m_firstChannel; }
    quint8 secondChannel() const { return m_secondChannel; }
    quint8 probeType() const { return m_probeType; }

    void setBegin(qint64 begin) { m_begin = begin; }
    void setEnd(qint64 end) { m_end = end; }
    void setFirstChannel(quint8 code) { m_firstChannel = code; }
    void setSecondChannel(quint8 code) { m_secondChannel = code; }
    void setProbeType(quint8 code) { m_probeType = code; }

    // A period is set (closed) once its end time stamp is not 0.
    bool isSet() const { return m_end != 0; }

    Vtl15CmtDateTime beginDateTime() const;
    Vtl15CmtDateTime endDateTime() const;

    // The stream form of the archive's "rpd" entry: per period, big-endian, begin and end (signed
    // 64-bit) and the three one-byte codes, as the log import writes them. The codes are carried
    // as stored, so that what is read writes back unchanged.
    static QByteArray serialize(const QVector<RecordingPeriod>& periods);
    // Reads whole periods until the bytes end; a cut last period is dropped.
    static QVector<RecordingPeriod> deserialize(const QByteArray& bytes);

    bool operator==(const RecordingPeriod& other) const;
    bool operator!=(const RecordingPeriod& other) const { return !(*this == other); }

private:
    qint64 m_begin = 0;
    qint64 m_end = 0;
    quint8 m_firstChannel = kDefaultChannelCode;
    quint8 m_secondChannel = kDefaultChannelCode;
    quint8 m_probeType = kDefaultProbeType;
};
#pragma pack(pop)

static_assert(sizeof(RecordingPeriod) == 19, "a recording period is exactly 19 bytes");

using RecordingPeriods = QVector<RecordingPeriod>;

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::RecordingPeriod)
