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

} // namespace Vtl15
