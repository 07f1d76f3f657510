#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <array>

namespace Vtl {

// Reads an analyzer's text log into the recording periods of its four measurement points: where
// each measurement began and ended, why, and with which probes. One parser per log; plain value,
// one thread at a time.
class LogFileParser
{
public:
    // What a log line says, from its three-letter code.
    enum Kind : quint8 {
        Kind_Start = 0,
        Kind_Stop = 1,
        Kind_ApplicationStop = 2,
        Kind_Probes = 3,
        Kind_Erase = 4,
        Kind_Ignored = 5
    };

    // The measurement points of a log: lists 0 to 3.
    static constexpr int kPointCount = 4;

    // Reason codes with a meaning of their own.
    static constexpr quint8 kReasonAfterPowerFailure = 13;
    static constexpr quint8 kReasonNone = 14;

    // One measurement of a point. end is 0 and stopReason kReasonNone while it runs.
    struct Period
    {
        Vtl15::Vtl15CmtDateTime begin;
        Vtl15::Vtl15CmtDateTime end;
        quint8 startReason = 0;
        quint8 stopReason = kReasonNone;
        quint8 probeType = 0;

        bool isOpen() const { return !end.isValid(); }
        friend bool operator==(const Period& a, const Period& b)
        {
            return a.begin == b.begin && a.end == b.end && a.startReason == b.startReason
                && a.stopReason == b.stopReason && a.probeType == b.probeType;
        }
    };
    using Periods = QVector<Period>;

    // One parsed line.
    struct Entry
    {
        QList<int> pointIndexes;
        quint8 kind = Kind_Ignored;
        Vtl15::Vtl15CmtDateTime time;
        quint8 reason = kReasonNone;
        quint8 probeType = 0;
    };

    // The points (indexes 0 to 3) that the analyzer reports as holding data: each of them must
    // have at least one period for parse() to succeed. None by default.
    void setPresentPointIndexes(const QSet<int>& indexes) { m_presentPoints = indexes; }

    // Status_Ok when the log is consistent and no measurement is left open; Status_NotFound for
    // empty bytes; Status_Analysis_DataError for a stop without a running measurement, a time
    // going backwards, a start inside an earlier period, a measurement still running, or a
    // present point without any period. The periods read so far stay available.
    Vtl15::Status parse(const QByteArray& bytes);

    // The periods of the point's index, in log order.
    Periods periods(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const;
    // The periods of the list whose index is the point's number (0-based users pass the index as
    // a number), in log order.
    Periods periods(int listIndex) const;
    // The periods of list listIndex whose [begin, end] meets the range. A period whose end lies
    // before its begin counts as its end alone.
    Periods periodsInRange(int listIndex, const Vtl15::Vtl15CmtDateTimeRange& range) const;

    // The line read as the analyzer writes it; kind Kind_Ignored when it is no log line.
    static Entry parseLine(const QString& line);

private:
    // False when the entry contradicts the list (the log is inconsistent).
    static bool apply(const Entry& entry, Periods& list);

    std::array<Periods, kPointCount> m_periods;
    QSet<int> m_presentPoints;
};

} // namespace Vtl
