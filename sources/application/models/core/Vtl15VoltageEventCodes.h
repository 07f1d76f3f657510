#pragma once

#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Voltage-event codes in the value field of a value type. The low three bits are the event kind
// (1 dip, 2 swell, 3 interruption for voltages; 1 below minimum, 2 above maximum otherwise); the
// bit of value 8 marks a per-phase event whose phases are in the bits of value 32 (L1), 64 (L2) and
// 128 (L3); the bit of value 16 marks a polyphase event. Codes whose low byte is 240 or more are
// never event codes. Measure type 37 (rapid voltage change) on channel 3 is the polyphase series.
// Measure types and channels are taken as their bytes.

constexpr qint32 kEventKindMask = 0x07;
constexpr qint32 kEventKindDip = 1;
constexpr qint32 kEventKindSwell = 2;
constexpr qint32 kEventKindInterruption = 3;
constexpr qint32 kPerPhaseEventBit = 0x08;
constexpr qint32 kPolyphaseEventBit = 0x10;
constexpr qint32 kPhaseL1Bit = 0x20;
constexpr qint32 kPhaseL2Bit = 0x40;
constexpr qint32 kPhaseL3Bit = 0x80;
constexpr qint32 kAllPhaseBits = kPhaseL1Bit | kPhaseL2Bit | kPhaseL3Bit;
constexpr qint32 kFirstNonEventLowByte = 240;
constexpr quint8 kPolyphaseRvcChannel = 3;

bool isRvc(quint8 measureType);
bool isPolyphaseRvc(quint8 measureType, quint8 channel);
bool isPolyphaseRvcCode(quint8 measureType, qint32 value);

// Voltage (measure type 0), kind 1 to 3, low byte below 240, with the per-phase (respectively the
// polyphase) bit set.
bool isPerPhaseVoltageEvent(quint8 measureType, qint32 value);
bool isPolyphaseVoltageEvent(quint8 measureType, qint32 value);

qint32 eventKind(qint32 value);
// Kind plus the per-phase bit; the phase bits are dropped.
qint32 perPhaseCode(qint32 value);
// The low byte with the polyphase bit added; its other bits stay.
qint32 polyphaseCode(qint32 value);

// The phases of a code as 1 (L1), 2 (L2) and 4 (L3), as a set and as one mask.
QSet<int> phaseMaskSet(qint32 value);
int phaseMask(qint32 value);

// The channels touched by the phases of an event code: per phase its phase-to-neutral, phase and
// phase-to-earth channels, and each phase-to-phase channel both of whose phases are set. Empty
// unless the kind is 1 to 3.
QSet<quint8> channelsOfCode(qint32 value);

// {L1N, L2N, L3N}.
QSet<quint8> allPhaseToNeutralChannels();

// The interruption code (kind 3) with the phase bits of the phase-to-neutral channels 0 to 2 in
// the set; other channels add nothing.
qint32 interruptionCodeOfChannels(const QSet<quint8>& channels);

// Kind 3 with every non-empty combination of phase bits, ascending: 35, 67, 99, ..., 227.
QVector<qint32> polyphaseInterruptionCodes();

// The codes of polyphaseInterruptionCodes() in order, each repeated once for every channel 0 to 2
// of the set whose phase it contains.
QVector<qint32> interruptionCodesOfChannels(const QSet<quint8>& channels);

// The per-phase codes of kind 1 to 3 whose phases include a phase of the channel (any phase for
// channel 254). Empty for other kinds and for channels without a phase.
QSet<qint32> perPhaseCodesOfChannel(qint32 kind, quint8 channel);

// The polyphase codes of a kind: {k | 16} for kinds 1 and 2, {3, 19} for kind 3, else empty.
QSet<qint32> polyphaseCodesOfKind(qint32 kind);

// {swell, interruption}.
QVector<qint32> swellAndInterruptionKinds();

} // namespace Vtl15
