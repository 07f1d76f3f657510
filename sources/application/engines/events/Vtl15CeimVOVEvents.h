#pragma once

#include "ValueTypeBuilder.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <atomic>
#include <functional>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15IeimEventWaveformLinks;
class Vtl15IeimRawDataFeeder;
class Vtl15IestWaveformReader;

// Imports the records of an analyzer's VOV event files into the archive's event entries: version 1
// (26 bytes, the R26 family, ticks of the day as they are) or version 2 (30 bytes, every other
// model, ticks biased by 2^31, an event group whose bit 3 asks for the clock-correction test);
// resynchronises byte by byte on damaged bytes, derives each event's status from
// its ticks and state, maps the analyzer's event types to the program's measure types and stores
// the events with the event storage writer; notes for every stored begin and end whether an
// oscillogram exists there and hands the notes, in tick order, to the import's link writer.
// Runs on the importer thread; bytesRead() may be read from any thread.
class Vtl15CeimVOVEvents
{
public:
    static constexpr int kRecordBytes = 26;
    static constexpr int kVersion2RecordBytes = 30;
    static constexpr quint16 kMagic = 0x5645;

    enum RecordLayout : quint8 {
        RecordLayout_Version1 = 1,
        RecordLayout_Version2 = 2
    };

    // The import's report operation: file kind ("VOV", "EMPTY_VOV"), code, value.
    using Report = std::function<void(const QString& kind, int code, int value)>;

    struct Settings
    {
        // The event measures available under the recording's settings.
        QVector<Vtl15CmgValueMacroType> measures;
        // The settings' reactive-power method (1 maps types 6 and 8 to 128 and 129).
        quint8 passivePowerMethod = 0;
        ValueTypeBuilder valueTypes;
        RecordLayout layout = RecordLayout_Version1;
        // The recording's clock corrections: a version-2 event of group bit 3 whose span meets
        // one of them is skipped.
        Vtl15CmtDateTimeRangeSet timeShifts;
    };

    // links may be null (no notes are passed on). Nothing is owned; all must outlive import().
    Vtl15CeimVOVEvents(Vtl15CeaArchiverTRVAR20& archive, Vtl15IeimRawDataFeeder& feeder,
                       Vtl15IestWaveformReader& oscillograms,
                       const Vtl15CmtDateTimeRange& recording, const Settings& settings,
                       Report report, Vtl15IeimEventWaveformLinks* links = nullptr);

    // Status_Ok when the whole input was read; otherwise the first status that ended the import
    // (the feeder's, the writer's, Status_NoResources for the note files, the links'). The event
    // entries are finished in every case once they were opened.
    Status import();

    // Input bytes consumed so far.
    quint64 bytesRead() const { return m_bytesRead.load(); }
    // Records stored and records refused as out of order or outside the measures.
    int storedCount() const { return m_stored; }
    int refusedCount() const { return m_refused; }
    // Bytes of the temporary note files of the last import.
    quint64 noteBytes() const { return m_noteBytes; }

    // The program's measure type and value byte of an analyzer event type and value byte.
    static void mapType(quint8 passivePowerMethod, quint8& type, quint8& value);
    // The 20-byte record of a valid version-1 record (ticks decoded, status and missing bits
    // derived from the ticks and the state).
    static Vtl15CmstEventId eventRecord(const uchar* record, quint8 passivePowerMethod);
    // The same for a valid version-2 record (group kept, ticks unbiased).
    static Vtl15CmstEventId eventRecordVersion2(const uchar* record, quint8 passivePowerMethod);
    // Whether the record passes the checks of its layout (magic, ranges of type, channel, value
    // and, for version 2, the length field and the order of begin and end).
    static bool isValidRecord(RecordLayout layout, const uchar* record);

private:
    // A version-2 event's span [begin or day start, end or day end] meets a clock correction.
    bool inClockCorrection(Vtl15CmtDateTime day, const Vtl15CmstEventId& event) const;

    Vtl15CeaArchiverTRVAR20& m_archive;
    Vtl15IeimRawDataFeeder& m_feeder;
    Vtl15IestWaveformReader& m_oscillograms;
    Vtl15CmtDateTimeRange m_recording;
    Settings m_settings;
    Report m_report;
    Vtl15IeimEventWaveformLinks* m_links = nullptr;
    std::atomic<quint64> m_bytesRead{0};
    int m_stored = 0;
    int m_refused = 0;
    quint64 m_noteBytes = 0;
};

} // namespace Vtl15
