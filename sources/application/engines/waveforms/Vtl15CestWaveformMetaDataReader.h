#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtTimeShift.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15IeaArchiver;

// Reads the fixed-size descriptors of one waveform kind's M1 entry: where a record's samples,
// scale and lead lie in the D1 entry, its channel and period masks and its time shift. Every
// record number is checked against the entry before a descriptor is read: an unknown record gives
// null or an invalid position (kNoPosition), never a read past the entry. One thread.
class Vtl15CestWaveformMetaDataReader
{
public:
    static constexpr quint64 kNoPosition = ~quint64(0);
    // Channel bit of no channel.
    static constexpr quint8 kNoChannel = 255;

    Vtl15CestWaveformMetaDataReader(const Vtl15IeaArchiver& archive, const QString& entryName,
                                    int descriptorBytes, int startTickOffset, int channelMaskOffset,
                                    int periodMaskOffset, int positionOffset);
    virtual ~Vtl15CestWaveformMetaDataReader();

    // Reads the descriptor entry whole. Status_NoResources when it is missing, Status_ReadError
    // when its size is no multiple of the descriptor size.
    Status open();
    void close();
    bool isOpen() const { return m_open; }
    quint64 count() const { return m_count; }

    // The descriptor of record n; null for an unknown record.
    const uchar* record(quint64 n) const;
    // The stored (re-based) time shift of record n's first sample from the start of a day; a
    // zero shift for an unknown record.
    Vtl15CmtTimeShift timeShift(quint64 n) const;
    quint8 channelMask(quint64 n) const;
    quint16 periodMask(quint64 n) const;
    // Whether record n's channel mask holds the value type's channel (false for a type or
    // channel without a bit).
    bool hasChannel(quint64 n, const Vtl15CmgValueType& valueType) const;
    // Whether record n stored its period i (bit 13 - i of the period mask); false for i >= 12.
    bool hasPeriod(quint64 n, int i) const;
    // The size bytes at a position of the descriptor entry; null when they are not all inside.
    const uchar* bytesAt(quint64 position, int size) const;
    // Byte position of the record's block in the D1 entry.
    quint64 blockPosition(quint64 n) const;
    // The samples of record n's present periods 0 to c: activeSamplesFrom(record(n), table,
    // 13 - c).
    quint64 periodOffset(quint64 n, const QVector<quint16>& table, int c) const;
    // The samples of the periods a descriptor holds from entry 13 down to entry lowest of the
    // count table (entry 13 - i counts period i): the sum of table[k] over the set period-mask
    // bits k. 0 for a null descriptor; entries beyond the table count nothing.
    quint64 activeSamplesFrom(const uchar* descriptor, const QVector<quint16>& table,
                              int lowest) const;

    // D1 position of the value type's samples, run size d values (or bytes, by kind) per channel.
    virtual quint64 dataOffset(quint64 n, const Vtl15CmgValueType& valueType, quint64 d) const = 0;
    // Position of the value type's scale (in M1 or D1, by kind); kNoPosition when it has none.
    virtual quint64 scaleOffset(quint64 n, const Vtl15CmgValueType& valueType) const = 0;
    // Position of the record's 16-bit word in the descriptor entry; 0 for a kind without one.
    virtual quint64 wordOffset(quint64 n) const;
    // D1 position of the value type's per-channel word; 0 for a kind without one.
    virtual quint64 valueOffset(quint64 n, const Vtl15CmgValueType& valueType) const;
    // The validity flag of a descriptor.
    virtual bool isRecordValid(const uchar* descriptor) const = 0;

    // Bit of the value type's channel in the channel mask (bits 0-3 voltages, 4-7 currents);
    // kNoChannel for a type or channel without one.
    static quint8 channelBit(const Vtl15CmgValueType& valueType);
    // Recorded channels of the mask below the value type's channel bit; -1 (logged "Invalid
    // MeasureChannel!") for a value type without a channel bit in the mask.
    static int channelsBefore(quint8 mask, const Vtl15CmgValueType& valueType);
    // The instant of a record's time shift, resolved against a date-time t: the start of t's UTC
    // day plus the biased tick, a day earlier when that lies after t; invalid when still after t.
    static Vtl15CmtDateTime recordStartTime(Vtl15CmtTimeShift shift, Vtl15CmtDateTime t);

protected:
    int descriptorBytes() const { return m_descriptorBytes; }
    // Bytes of the descriptor entry.
    quint64 entryBytes() const { return quint64(m_entry.size()); }

private:
    const Vtl15IeaArchiver& m_archive;
    QString m_entryName;
    int m_descriptorBytes = 0;
    int m_startTickOffset = 0;
    int m_channelMaskOffset = 0;
    int m_periodMaskOffset = 0;
    int m_positionOffset = 0;
    bool m_open = false;
    quint64 m_count = 0;
    QByteArray m_entry;
};

} // namespace Vtl15
