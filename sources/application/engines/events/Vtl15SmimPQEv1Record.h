#pragma once

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

#include <cstring>

namespace Vtl15 {

// One record of a version-1 event file (the R26 family; the earlier-generation "vov" table is
// turned into the same form), 26 bytes, little-endian, read in place: magic "EV", measure type,
// channel, value byte, span kind, begin and end in 100 us ticks after midnight of the file's day
// (all ones: before or after the day), trigger level, extreme and average value.
struct Vtl15SmimPQEv1Record
{
    static constexpr int kBytes = 26;
    static constexpr quint16 kMagic = 0x5645;
    static constexpr quint32 kNoTime = 0xFFFFFFFFu;
    static constexpr quint8 kLastMeasureType = 28;
    static constexpr quint8 kLastChannel = 3;
    static constexpr quint8 kLastValue = 50;

    uchar bytes[kBytes];

    // The record that starts at p (kBytes bytes readable there).
    static const Vtl15SmimPQEv1Record& at(const uchar* p)
    {
        return *reinterpret_cast<const Vtl15SmimPQEv1Record*>(p);
    }

    quint16 magic() const { return qFromLittleEndian<quint16>(bytes); }
    // Version 1 has no event group.
    quint8 group() const { return 0; }
    quint8 measureType() const { return bytes[2]; }
    quint8 channel() const { return bytes[3]; }
    quint8 value() const { return bytes[4]; }
    quint8 spanKind() const { return bytes[5]; }
    quint32 storedBegin() const { return qFromLittleEndian<quint32>(bytes + 6); }
    quint32 storedEnd() const { return qFromLittleEndian<quint32>(bytes + 10); }
    // Ticks after midnight of the file's day; all ones when not set.
    quint32 begin() const { return storedBegin(); }
    quint32 end() const { return storedEnd(); }
    float triggerLevel() const { return floatAt(14); }
    float extreme() const { return floatAt(18); }
    float average() const { return floatAt(22); }
    // Version-1 events are never tested against the clock corrections.
    bool isClockCorrected() const { return false; }

    // Magic "EV", measure type at most 28, channel at most 3, value byte at most 50.
    bool isValid() const
    {
        return magic() == kMagic && measureType() <= kLastMeasureType && channel() <= kLastChannel
            && value() <= kLastValue;
    }

private:
    float floatAt(int offset) const
    {
        const quint32 bits = qFromLittleEndian<quint32>(bytes + offset);
        float result = 0;
        std::memcpy(&result, &bits, sizeof result);
        return result;
    }
};

static_assert(sizeof(Vtl15SmimPQEv1Record) == Vtl15SmimPQEv1Record::kBytes,
              "the record is read in place");

} // namespace Vtl15
