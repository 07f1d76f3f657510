#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <array>

namespace Vtl {

// Reads an analyzer's text log ("M01p yyyy-MM-dd HH:mm:ss.zzz ..." lines) into the recording
// periods of its four measurement points: when each measurement began and ended, why, and with
// which current probes. A plain value, used by one thread at a time.
class LogFileParser
{
public:
    // What a log line reports.
    enum Kind : quint8 {
        Kind_Start = 0,
        Kind_Stop = 1,
        Kind_Alarm = 2,
        Kind_Probes = 3,
        Kind_Erase = 4,
        Kind_Ignored = 5
    };

    // The measurement points a log speaks of, 1 to 4.
    static constexpr int kPointCount = 4;
    // The reason of a start after a stop that the analyzer resumes from (stop reasons 9 to 11).
    static constexpr quint8 kResumedReason = 13;
    // No reason given; also the stop reason of a period still open.
    static constexpr quint8 kNoReason = 14;

    struct Period
    {
        Vtl15::Vtl15CmtDateTime begin;
        // Invalid (0) while the period is open.
        Vtl15::Vtl15CmtDateTime end;
        quint8 startReason = kNoReason;
        quint8 stopReason = kNoReason;
        quint8 probeType = 0;

        bool isOpen() const { return !end.isValid(); }
        bool operator==(const Period& other) const;
    };

    // Status_NotFound for empty bytes; Status_Analysis_DataError for a line that contradicts the
    // periods before it, for a period still open at the end, and for a point of presentPoints
    // without any period. The text ends at the first NUL byte.
    Vtl15::Status parse(const QByteArray& bytes,
                        const QList<Vtl15::Vtl15CmgMeasurementPointNumber>& presentPoints = {});

    // The periods of the point, in log order.
    QList<Period> periods(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const;
    // The latest end of the last periods of all points; invalid when no point has a period.
    Vtl15::Vtl15CmtDateTime lastPeriodEnd() const;

private:
    struct Entry
    {
        QList<int> pointIndexes;
        quint8 kind = Kind_Ignored;
        Vtl15::Vtl15CmtDateTime time;
        quint8 reason = kNoReason;
        quint8 probe = 0;
    };

    static bool parseLine(const QString& line, Entry& entry);
    static bool apply(const Entry& entry, QList<Period>& periods);

    std::array<QList<Period>, kPointCount> m_periods;
};

} // namespace Vtl
