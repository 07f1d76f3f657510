#pragma once

#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

namespace Vtl {

// The recording of an R26-family point as its card keeps it, in whole-day files
// "POINTn/yyyyMMdd/yyyyMMdd.<kind>": the aggregates (PQA) as back-to-back blocks of the first
// block layout, a 20-byte header ("AG", the two float coefficients, signed start and end in
// 100 us ticks of the file's day, the 16-bit status) and the block's values; the events (VOV)
// as the family's 26-byte records; the oscillograms (RUV) as records of a 22-byte header and
// their samples. Tests write it straight into a card folder that SimR26Card wrote; the
// simulator's R26-family card uses it with --recording-days.
class SimR26Recording
{
public:
    static constexpr int kHeaderBytes = 20;
    static constexpr int kRuvHeaderBytes = 22;
    static constexpr qint64 kTicksPerMs = 10;

    // The values of the block that covers fromMs to toMs (milliseconds since 1970, UTC).
    using Payload = std::function<QByteArray(int block, qint64 fromMs, qint64 toMs)>;

    // One block: header and payload (all little-endian).
    static QByteArray block(float coefficient0, float coefficient1, qint32 startTicks,
                            qint32 endTicks, quint16 status, const QByteArray& payload);

    // One oscillogram record: "WA", version, channel mask (bits 0-3 voltages, 4-7 currents),
    // periods map, voltage and current scale, begin and end in 100 us ticks of the day, then the
    // samples (popcount(mask) x popcount(map & 0xFFFC) x 256 bytes when the record is sound).
    static QByteArray ruv(quint8 version, quint8 channelMask, quint16 periodsMap,
                          float voltageScale, float currentScale, quint32 beginTicks,
                          quint32 endTicks, const QByteArray& samples);

    // Writes bytes as the day file of kind of point (1 to 4) for the day of dayMs (milliseconds
    // since 1970, UTC), replacing one that is there. False with a warning when it cannot.
    static bool writeDayFile(const QString& folder, int point, qint64 dayMs, const QString& kind,
                             const QByteArray& bytes);

    // Writes blocks of blockMs from beginMs on into the day files of point (1 to 4), each block
    // into the file of the day it starts in, with the two coefficients in every header and status
    // 0. Existing day files are replaced. False with a warning when a file cannot be written.
    static bool writeAggregates(const QString& folder, int point, qint64 beginMs, int blocks,
                                qint64 blockMs, const Payload& payload, float coefficient0 = 1.0f,
                                float coefficient1 = 1.0f);

    // The configuration file of point 1 that --recording-days writes on an R26-family card (as
    // SimR26Card::configurationBytes): the new analyzer's point on a three-phase wye with N at
    // 10-minute averaging, with the averages, least and largest values of the voltage and the
    // frequency recorded, the voltage events logged, and the flicker Pst (of each 10 minutes)
    // and Plt (of each two hours).
    static QByteArray recordingConfiguration();

    // What --recording-days adds to an R26-family card of model that SimR26Card wrote: the log
    // "OQTR26.LOG" with the plans' start and stop lines, the first plan's point configuration
    // (recordingConfiguration), its aggregate day files of 10-minute blocks in the columns the
    // program's import reads them in (SimAggregatePayload), taken from the signal, and its event
    // day files: one 26-byte record for each of the signal's disturbances (SimRecordingWriter::vov
    // of version 1). Needs the program's models installed. False with a warning when a file
    // cannot be written or the configuration gives no columns.
    static bool writeDays(const QString& folder, const QString& model, const QString& firmware,
                          const SimRecordingSignal& signal,
                          const QVector<SimRecordingWriter::Plan>& plans);
};

} // namespace Vtl
