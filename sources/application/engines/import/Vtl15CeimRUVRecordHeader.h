#pragma once

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Read-only view over the 12-byte header of one oscillogram record of an analyzer's RUV file:
// channel mask (byte 1), period mask (bytes 2-3), start and end tick (bytes 4-7, 8-11, as
// stored). Does not own the bytes, which must hold at least the header and stay unchanged while
// the view is used; tests nothing.
class Vtl15CeimRUVRecordHeader
{
public:
    static constexpr int kHeaderBytes = 12;
    // Bytes of one period of one channel.
    static constexpr int kPeriodBytes = 256;

    explicit Vtl15CeimRUVRecordHeader(const uchar* record)
        : m_record(record)
    {
    }

    // Recorded channels: set bits of the channel mask, so also the number of scale factors.
    unsigned channelCount() const { return unsigned(qPopulationCount(quint8(m_record[1]))); }
    // The record's own periods: period-mask bits 2 to 13.
    unsigned regularPeriodCount() const
    {
        return unsigned(qPopulationCount(quint8(m_record[2] & 0xFC))
                        + qPopulationCount(quint8(m_record[3] & 0x3F)));
    }
    // Periods of the window before the record: period-mask bits 14 and 15.
    unsigned precedingPeriodCount() const
    {
        return unsigned(qPopulationCount(quint8(m_record[3] & 0xC0)));
    }
    // The ticks as stored (little-endian), read without an aligned access to the bytes.
    quint32 startTick() const { return qFromLittleEndian<quint32>(m_record + 4); }
    quint32 endTick() const { return qFromLittleEndian<quint32>(m_record + 8); }
    bool firstPeriodFlag() const { return (m_record[2] & 1) != 0; }
    // Bit n (0 to 15) of the period mask.
    bool periodBit(int n) const
    {
        const quint16 mask = quint16(m_record[2] | (quint16(m_record[3]) << 8));
        return ((mask >> n) & 1) != 0;
    }

private:
    const uchar* m_record = nullptr;
};

} // namespace Vtl15
