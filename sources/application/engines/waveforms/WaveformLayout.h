#pragma once

#include "Vtl15Status.h"

#include <QtCore/QtGlobal>

#include <array>

namespace Vtl15 {

// How a stored waveform kind lays out its periods: the values stored per period slot (slot i
// counted from the end, slot 13 the first period of a record), the periods read before and after
// an event position, two per-kind offsets and a scale, and the number of slots in use.
struct WaveformLayout
{
    std::array<qint16, 16> periodTable{};
    quint16 periodsBefore = 0;
    quint16 periodsAfter = 0;
    qint8 firstOffset = 0;
    qint8 secondOffset = 0;
    double scale = 0;
    quint8 periodsPerWindow = 0;
};

// The RMS layout of a recording: the period table chosen by analyzer type (the numbers of the
// analyzer types) and nominal frequency code (0 "50Hz", 1 "60Hz", 2 "DC"), and the periods before
// and after an event from the event periods of the recording's settings (periods before =
// trunc(before × n / 200), after = trunc(after × n / 200 − before × n / 200), n slots in use, in
// double precision). Status_NotSet for an R18 recording at "DC"; Status_OperationError (logged)
// for another frequency code or analyzer type.
Status makeRmsLayout(quint8 analyzerType, quint8 frequencyCode, double eventPeriodAfter,
                     double eventPeriodBefore, WaveformLayout& layout);

// The oscillogram layout of a recording: the samples of each period by analyzer type and nominal
// frequency code (ten periods at "50Hz", twelve at "60Hz"; 256 samples each for the R26, 2048 per
// record shared out 205/204 or 171/170 for the others), the periods around an event (the R26:
// one before, five after; the others: the event periods of the recording, pre and whole − pre),
// the first and last period offsets of the recorded waveforms and the locating fraction (0.25
// for the R26). Status_NotSet at "DC" for the R18 and the R26 (the others take the "50Hz"
// table); Status_OperationError (logged) for an unknown analyzer type or frequency code. The
// layout is left as it was on any failure.
Status oscillogramLayout(quint8 analyzerType, quint8 frequencyCode, quint16 prePeriods,
                         quint16 wholePeriods, WaveformLayout& layout);

// Samples of the periods 0 to i of a layout (i < 0: none), and of the whole record.
quint64 samplesUpTo(const WaveformLayout& layout, int i);
quint64 totalSamples(const WaveformLayout& layout);
// Samples of period i (0 for a period the layout has not).
quint64 samplesOf(const WaveformLayout& layout, int i);
// Samples of the periods whose bits (2 to 13, bit 13 - i for period i) are set in a period mask;
// the other bits count nothing. The bytes of one channel's run in an oscillogram record.
quint64 samplesInMask(const WaveformLayout& layout, quint16 periodMask);

// The sample counts an analyzer of the type records per period slot of its records: for the R26
// family 256 in each of the twelve slots at any frequency code, for the others the period table
// of the oscillogram layout at the code ("DC" records as at "50Hz"); no event periods. Status
// and warnings as oscillogramLayout.
Status oscillogramRecordLayout(quint8 analyzerType, quint8 frequencyCode, WaveformLayout& layout);

} // namespace Vtl15
