#pragma once

#include "Vtl15CmtTimeShift.h"

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

#include <cstring>

namespace Vtl15 {

// One record of a version-2 event file (every model but the R26 family), 30 bytes,
// little-endian, read in place: magic "EV", record length 30, event group (bit 3: the event is
// tested against the clock corrections), measure type, channel, value byte, span kind, begin and
// end as 100 us ticks of the file's day biased by 2^31 (all ones: before or after the day),
// extreme and average value.
struct Vtl15SmimPQEv2Record
{
    static constexpr int kBytes = 30;
    static constexpr quint16 kMagic = 0x5645;
    static constexpr quint32 kNoTime = 0xFFFFFFFFu;
    static constexpr quint8 kLastMeasureType = 50;
    static constexpr quint8 kLastChannel = 3;
    static constexpr quint8 kSumChannel = 8;
    static constexpr quint8 kLastValue = 50;
    // Measure types whose value byte is no order and may take any value.
    static constexpr quint8 kRvcMeasureType = 37;
    static constexpr quint8 kPerPhaseVoltageMeasureType = 38;
    static constexpr quint8 kClockCorrectionGroupBit = 0x08;

    uchar bytes[kBytes];

    // The record that starts at p (kBytes bytes readable there).
    static const Vtl15SmimPQEv2Record& at(const uchar* p)
    {
        return *reinterpret_cast<const Vtl15SmimPQEv2Record*>(p);
    }

    quint16 magic() const { return qFromLittleEndian<quint16>(bytes); }
    quint16 length() const { return qFromLittleEndian<quint16>(bytes + 2); }
    quint8 group() const { return bytes[5]; }
    quint8 measureType() const { return bytes[6]; }
    quint8 channel() const { return bytes[7]; }
    quint8 value() const { return bytes[8]; }
    quint8 spanKind() const { return bytes[9]; }
    quint32 storedBegin() const { return qFromLittleEndian<quint32>(bytes + 10); }
    quint32 storedEnd() const { return qFromLittleEndian<quint32>(bytes + 14); }
    // The stored begin and end as shifts from midnight of the file's day.
    Vtl15CmtTimeShift beginShift() const { return Vtl15CmtTimeShift(storedBegin()); }
    Vtl15CmtTimeShift endShift() const { return Vtl15CmtTimeShift(storedEnd()); }
    // Ticks after midnight of the file's day (the stored value less the bias, modulo 2^32); all
    // ones when not set.
    quint32 begin() const { return unbiased(storedBegin()); }
    quint32 end() const { return unbiased(storedEnd()); }
    float extreme() const { return floatAt(22); }
    float average() const { return floatAt(26); }
    bool isClockCorrected() const { return (group() & kClockCorrectionGroupBit) != 0; }

    // Magic "EV" and length 30; channel at most 3 or 8; measure type at most 50; value byte at
    // most 50 unless the measure type is 37 or 38; begin not set or end not below it (as stored).
    bool isValid() const
    {
        const quint8 type = measureType();
        const quint32 first = storedBegin();
        return magic() == kMagic && length() == kBytes
            && (channel() <= kLastChannel || channel() == kSumChannel) && type <= kLastMeasureType
            && (type == kRvcMeasureType || type == kPerPhaseVoltageMeasureType
                || value() <= kLastValue)
            && (first == kNoTime || storedEnd() >= first);
    }

private:
    static quint32 unbiased(quint32 stored)
    {
        return stored == kNoTime ? stored : stored + Vtl15CmtTimeShift::kBias;
    }
    float floatAt(int offset) const
    {
        const quint32 bits = qFromLittleEndian<quint32>(bytes + offset);
        float result = 0;
        std::memcpy(&result, &bits, sizeof result);
        return result;
    }
};

static_assert(sizeof(Vtl15SmimPQEv2Record) == Vtl15SmimPQEv2Record::kBytes,
              "the record is read in place");

} // namespace Vtl15
