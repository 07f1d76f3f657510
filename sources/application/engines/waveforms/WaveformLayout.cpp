#include "WaveformLayout.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr std::array<qint16, 16> k60HzTable{0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
constexpr std::array<qint16, 16> k50HzTable{0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
constexpr quint8 kR18 = 0;
constexpr quint8 kR26 = 2;
// Analyzer types with stored RMS series: R18, R35, R35b, R43, R57, R64, R69, R82, HQZ-R57.
constexpr std::array<quint8, 9> kRmsAnalyzers{0, 5, 6, 8, 9, 10, 11, 13, 16};

} // namespace

Status makeRmsLayout(quint8 analyzerType, quint8 frequencyCode, double eventPeriodAfter,
                     double eventPeriodBefore, WaveformLayout& layout)
{
    if (std::find(kRmsAnalyzers.cbegin(), kRmsAnalyzers.cend(), analyzerType)
        == kRmsAnalyzers.cend()) {
        if (analyzerType == kR26)
            qWarning() << "OQTR26 - Invalid code for OQTR26!!!";
        else
            qWarning() << "Unknown analyzer type!";
        return Status_OperationError;
    }
    WaveformLayout made;
    switch (frequencyCode) {
    case 1: made.periodTable = k60HzTable; break;
    case 0: made.periodTable = k50HzTable; break;
    case 2:
        if (analyzerType == kR18)
            return Status_NotSet;
        made.periodTable = k50HzTable;
        break;
    default: qWarning() << "Unknown frequency"; return Status_OperationError;
    }
    const int slotsInUse = int(std::count_if(made.periodTable.cbegin(), made.periodTable.cend(),
                                             [](qint16 v) { return v != 0; }));
    made.periodsPerWindow = quint8(slotsInUse);
    const double before = eventPeriodBefore * slotsInUse / 200.0;
    const double after = eventPeriodAfter * slotsInUse / 200.0;
    made.periodsBefore = quint16(qint64(std::trunc(before)));
    made.periodsAfter = quint16(qint64(std::trunc(after - before)));
    layout = made;
    return Status_Ok;
}

} // namespace Vtl15
