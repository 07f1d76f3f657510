/*
 * Classifies, takes apart and builds voltage-event codes with bit masks, and uses two constant
 * tables to go between channels and phase bits. The functions depend on their arguments and
 * constants alone, so they may be called in any order. Those that return several codes start from
 * the fixed list of phase combinations and keep the ones that match.
 */
#include "Vtl15VoltageEventCodes.h"

#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <iterator>

namespace Vtl15 {
namespace {

// A channel with the phase bits it is made of.
struct ChannelPhases
{
    quint8 channel;
    qint32 phaseBits;
};

// The phases of every channel that has any. A code touches a channel when it has all of the
// channel's phases; a channel selects the codes that have any of them.
constexpr ChannelPhases kChannelPhases[] = {
    {MeasureChannel_L1, kPhaseL1Bit},
    {MeasureChannel_L1N, kPhaseL1Bit},
    {MeasureChannel_L1PE, kPhaseL1Bit},
    {MeasureChannel_L2, kPhaseL2Bit},
    {MeasureChannel_L2N, kPhaseL2Bit},
    {MeasureChannel_L2PE, kPhaseL2Bit},
    {MeasureChannel_L3, kPhaseL3Bit},
    {MeasureChannel_L3N, kPhaseL3Bit},
    {MeasureChannel_L3PE, kPhaseL3Bit},
    {MeasureChannel_L1L2, kPhaseL1Bit | kPhaseL2Bit},
    {MeasureChannel_L2L3, kPhaseL2Bit | kPhaseL3Bit},
    {MeasureChannel_L3L1, kPhaseL1Bit | kPhaseL3Bit},
};

// The phase-to-neutral channels, whose phases make the interruption codes.
constexpr ChannelPhases kPhaseToNeutralPhases[] = {
    {MeasureChannel_L1N, kPhaseL1Bit},
    {MeasureChannel_L2N, kPhaseL2Bit},
    {MeasureChannel_L3N, kPhaseL3Bit},
};

// Every non-empty combination of phase bits, ascending.
constexpr qint32 kPhaseCombinations[] = {0x20, 0x40, 0x60, 0x80, 0xA0, 0xC0, 0xE0};

constexpr qint32 kLowByteMask = 0xFF;

bool hasEventKind(qint32 value)
{
    // Three bits allow 0 to 7, so 0 and 4 to 7 are turned down here.
    const qint32 kind = value & kEventKindMask;
    return kind >= kEventKindDip && kind <= kEventKindInterruption;
}

// The low byte limit matters because the other tests can pass by chance: 0xF9 has kind 1 and the
// per-phase bit, but its 249 is not below 240. Bits above the low byte are ignored.
bool isVoltageEventWith(quint8 measureType, qint32 value, qint32 selectorBit)
{
    return measureType == MTVoltage && hasEventKind(value) && (value & selectorBit) != 0
        && (value & kLowByteMask) < kFirstNonEventLowByte;
}

// A channel without a row yields 0, which then overlaps no phase combination.
qint32 phasesOfChannel(quint8 channel)
{
    if (channel == MeasureChannel_Any)
        return kAllPhaseBits;
    qint32 bits = 0;
    for (const ChannelPhases& row : kChannelPhases) {
        if (row.channel == channel)
            bits |= row.phaseBits;
    }
    return bits;
}

} // namespace

bool isRvc(quint8 measureType)
{
    return measureType == MTRVC;
}

bool isPolyphaseRvc(quint8 measureType, quint8 channel)
{
    return measureType == MTRVC && channel == kPolyphaseRvcChannel;
}

// Goes by the kind inside the code, whereas isPolyphaseRvc goes by the channel.
bool isPolyphaseRvcCode(quint8 measureType, qint32 value)
{
    return measureType == MTRVC && (value & kEventKindMask) == kEventKindInterruption;
}

bool isPerPhaseVoltageEvent(quint8 measureType, qint32 value)
{
    return isVoltageEventWith(measureType, value, kPerPhaseEventBit);
}

bool isPolyphaseVoltageEvent(quint8 measureType, qint32 value)
{
    return isVoltageEventWith(measureType, value, kPolyphaseEventBit);
}

qint32 eventKind(qint32 value)
{
    return value & kEventKindMask;
}

qint32 perPhaseCode(qint32 value)
{
    return (value & kEventKindMask) | kPerPhaseEventBit;
}

// Unlike perPhaseCode this keeps the phase bits: 0x29 becomes 0x39 here but 0x09 there.
qint32 polyphaseCode(qint32 value)
{
    return (value & kLowByteMask) | kPolyphaseEventBit;
}

QSet<int> phaseMaskSet(qint32 value)
{
    QSet<int> phases;
    if (value & kPhaseL1Bit)
        phases.insert(1);
    if (value & kPhaseL2Bit)
        phases.insert(2);
    if (value & kPhaseL3Bit)
        phases.insert(4);
    return phases;
}

int phaseMask(qint32 value)
{
    // The shift moves the L1 bit from 32 to 1, so 0xA0 gives 5, the sum of the set {1, 4}.
    return (value & kAllPhaseBits) >> 5;
}

QSet<quint8> channelsOfCode(qint32 value)
{
    QSet<quint8> channels;
    if (!hasEventKind(value))
        return channels;
    for (const ChannelPhases& row : kChannelPhases) {
        // Comparing with the full phase bits demands both phases of a phase-to-phase channel: 0x29
        // yields the three L1 channels, 0x69 yields those of L1 and L2 plus L1L2.
        if ((value & row.phaseBits) == row.phaseBits)
            channels.insert(row.channel);
    }
    return channels;
}

QSet<quint8> allPhaseToNeutralChannels()
{
    return {MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N};
}

// L1N with L3N gives 3 + 32 + 128 = 163; an empty set gives the bare 3.
qint32 interruptionCodeOfChannels(const QSet<quint8>& channels)
{
    qint32 code = kEventKindInterruption;
    for (const ChannelPhases& row : kPhaseToNeutralPhases) {
        if (channels.contains(row.channel))
            code |= row.phaseBits;
    }
    return code;
}

// These codes carry neither the per-phase nor the polyphase bit, so both voltage event tests
// reject them.
QVector<qint32> polyphaseInterruptionCodes()
{
    QVector<qint32> codes;
    codes.reserve(int(std::size(kPhaseCombinations)));
    for (qint32 phases : kPhaseCombinations)
        codes.append(kEventKindInterruption | phases);
    return codes;
}

// Duplicates are kept on purpose of the inner loop: L1N and L2N together give 99 twice, while L1N
// alone gives 35, 99, 163 and 227.
QVector<qint32> interruptionCodesOfChannels(const QSet<quint8>& channels)
{
    QVector<qint32> codes;
    for (qint32 code : polyphaseInterruptionCodes()) {
        for (const ChannelPhases& row : kPhaseToNeutralPhases) {
            if (channels.contains(row.channel) && (code & row.phaseBits) != 0)
                codes.append(code);
        }
    }
    return codes;
}

QSet<qint32> perPhaseCodesOfChannel(qint32 kind, quint8 channel)
{
    QSet<qint32> codes;
    // The kind is compared unmasked, so a whole code must go through eventKind first.
    if (kind < kEventKindDip || kind > kEventKindInterruption)
        return codes;
    const qint32 channelPhases = phasesOfChannel(channel);
    for (qint32 phases : kPhaseCombinations) {
        // One shared phase is enough: a dip on L1 gives 41, 105, 169 and 233, and L1L2 leaves out
        // only the combination of L3 alone.
        if ((phases & channelPhases) != 0)
            codes.insert(kind | kPerPhaseEventBit | phases);
    }
    return codes;
}

QSet<qint32> polyphaseCodesOfKind(qint32 kind)
{
    if (kind == kEventKindDip || kind == kEventKindSwell)
        return {kind | kPolyphaseEventBit};
    // Interruptions alone have two forms, without and with the polyphase bit.
    if (kind == kEventKindInterruption)
        return {kEventKindInterruption, kEventKindInterruption | kPolyphaseEventBit};
    return {};
}

QVector<qint32> swellAndInterruptionKinds()
{
    return {kEventKindSwell, kEventKindInterruption};
}

} // namespace Vtl15
