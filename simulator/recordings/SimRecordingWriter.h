#pragma once

#include "SimRecordingSignal.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

namespace Vtl {

// Writes the recording files of measurement points from a synthetic signal, in the layouts the
// import reads: per point and day a folder POINTn/yyyyMMdd with the aggregates (PQA, blocks of
// version 5), the events (VOV, one record per disturbance, or its polyphase record and its
// component; 30 bytes or the 26 of the R26 family), the oscillograms (RUV, touching records of 200 ms of L1 to L3 from 100 ms before each disturbance to 100 ms or more after it), the RMS
// records (PQR, 500 ms around each disturbance's begin), one control-signal record (PQS, at
// noon) and a transient (PQT) at each swell; and the log's start and stop lines of every point.
// Every byte follows from the signal and the plan.
class SimRecordingWriter
{
public:
    // The payload of one aggregate block (after its 24 header bytes) for [fromMs, toMs).
    using PqaPayload =
        std::function<QByteArray(const SimRecordingSignal& signal, qint64 fromMs, qint64 toMs)>;

    struct Plan
    {
        // 1 to 4.
        int point = 1;
        // The recording, milliseconds since 1970-01-01 00:00 UTC.
        qint64 beginMs = 0;
        qint64 endMs = 0;
        // 2 or 3: the 23-byte block header of the earlier layouts; otherwise the 24-byte one.
        quint8 pqaVersion = 5;
        // The stored averaging code of the blocks (13: 10 minutes) and their length.
        quint8 pqaAveragingCode = 13;
        qint64 pqaPeriodMs = 600000;
        // Empty: defaultPqaPayload.
        PqaPayload pqaPayload;
        // Whether the point keeps the user's record (pqaPayload's blocks). A point recorded
        // against a norm with none of the user's quantities registered keeps the norm's record
        // alone: its blocks then follow one another on their own period.
        bool userRecord = true;
        // The norm's record of a point recorded against a norm: when set, every period's block
        // is followed by one of this payload with the norm record's code (18: the clock-aligned
        // 10 minutes), as an analyzer writes the two records of a norm recording; a norm block
        // within which a quarter hour ends carries kQuarterHourInsideFlag.
        PqaPayload normPqaPayload;
        quint8 normPqaAveragingCode = 18;
        // The length of the norm record's blocks: a load study after NEC 220.87 keeps its norm
        // record at 15 minutes (code 21), its blocks then falling between the user's.
        qint64 normPqaPeriodMs = 600000;
        // The additional averaging's record of a micro-installation norm: when set, its blocks
        // of this length and code (27: 10 seconds) follow the user's block they end with or
        // before, ahead of the norm's.
        PqaPayload additionalPqaPayload;
        quint8 additionalPqaAveragingCode = 27;
        qint64 additionalPqaPeriodMs = 10000;
        // The header's two scale factors of the 16-bit fields (coefficients 0 and 1, float32 at
        // bytes 8 and 12 of the newer headers, 7 and 11 of the earlier ones); 0 by default.
        float pqaCoefficient0 = 0.0f;
        float pqaCoefficient1 = 0.0f;
        // Part files yyMMdd00.EXT instead of one yyyyMMdd.EXT per day.
        bool partFiles = false;
        // The folder of the day folders below the card root; empty: POINTn.
        QString pointFolder;
        // Each voltage event is recorded as a polyphase event coded with its phase (measure 38)
        // and its phase component (the kind with bit 16) instead of a plain event of its phase,
        // as the analyzers of a polyphase system do whose configuration registers those events.
        bool perPhaseVoltageEvents = false;
        // 2: the 30-byte event records; 1: the 26-byte ones of the R26 family, which know no
        // per-phase coding (perPhaseVoltageEvents is not written then).
        int vovVersion = 2;
        // Oscillograms at the end of every block of the user's record, as an analyzer whose
        // configuration logs the averaging's waveforms keeps them: two touching records of ten
        // periods, the first ending with the block (under whose time the analysis finds it), the
        // second holding the periods after it that the window shown around that time reaches
        // (left out where a disturbance's records overlap them, and where they would cross
        // midnight or the recording's end).
        bool averageOscillograms = false;
    };

    static constexpr qint64 kMsPerQuarterHour = 900000;
    // The header flag of a norm block within which (not at its end) a quarter hour ends: the
    // block's quarter-hour values end there.
    static constexpr quint8 kQuarterHourInsideFlag = 0x20;

    // The end of the last quarter hour that ends in (fromMs, toMs], or -1 when none does.
    static qint64 quarterHourEndIn(qint64 fromMs, qint64 toMs);

    // "POINT1/20260302/20260302.PQA" and the part form "POINT1/20260302/26030200.PQA".
    static QString dayFile(int point, const QDate& day, const QString& extension);
    static QString partFile(int point, const QDate& day, int part, const QString& extension);

    // Nine float32 values: the mean RMS voltage of L1, L2 and L3, then their least, then their
    // largest over the block.
    static QByteArray defaultPqaPayload(const SimRecordingSignal& signal, qint64 fromMs,
                                        qint64 toMs);

    // One day's file of each kind (empty when the day holds nothing of that kind).
    static QByteArray pqa(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);
    static QByteArray vov(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);
    static QByteArray ruv(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);
    static QByteArray pqr(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);
    static QByteArray pqs(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);
    static QByteArray pqt(const SimRecordingSignal& signal, const Plan& plan, const QDate& day);

    // The log: the time-zone line, then per plan "M01p ... Measurements started by user, POINT p",
    // the site's GPS position logged at the start ("I301 ... Info: GPS 52.229676 N 21.012229 E")
    // and "M11p ... Measurements stopped by user, POINT p" (UTC, with milliseconds).
    static QByteArray log(const QVector<Plan>& plans);

    // Writes every day file of the plan below folder (through QSaveFile; folders are made).
    // False with a warning when a file cannot be written.
    static bool write(const QString& folder, const SimRecordingSignal& signal, const Plan& plan);
};

} // namespace Vtl
