#pragma once

#include "ValueTypeBuilder.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15SmimPQEv1Record.h"
#include "Vtl15SmimPQEv2Record.h"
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

// Imports the records of an analyzer's VOV event files into the archive's event entries, for the
// record type the model's strategy chooses: Vtl15SmimPQEv1Record (26 bytes, the R26 family, ticks
// of the day as they are) or Vtl15SmimPQEv2Record (30 bytes, every other model, ticks biased by
// 2^31, an event group whose bit 3 asks for the clock-correction test); resynchronises byte by
// byte on damaged bytes, derives each event's status from its ticks and state, maps the
// analyzer's event types to the program's measure types and stores the events with the event
// storage writer; with a link writer, notes for every stored begin and end whether an
// oscillogram exists there and hands the notes, in tick order, to it.
// Runs on the importer thread; the notes are kept, and handed to the links while they come in
// order, on a thread of its own beside it. bytesRead() may be read from any thread.
class Vtl15CeimVOVEvents
{
public:
    // The import's report operation: file kind ("VOV", "EMPTY_VOV"), code, value.
    using Report = std::function<void(const QString& kind, int code, int value)>;

    struct Settings
    {
        // The event measures available under the recording's settings.
        QVector<Vtl15CmgValueMacroType> measures;
        // The settings' reactive-power method (1 maps types 6 and 8 to 128 and 129).
        quint8 passivePowerMethod = 0;
        ValueTypeBuilder valueTypes;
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
    // entries are finished in every case once they were opened. tSPQERecord is the record type of
    // the model's files: Vtl15SmimPQEv1Record or Vtl15SmimPQEv2Record.
    template <typename tSPQERecord>
    Status import();

    // Input bytes consumed so far.
    quint64 bytesRead() const { return m_bytesRead.load(); }
    // Records stored and records refused as out of order or outside the measures.
    int storedCount() const { return m_stored; }
    int refusedCount() const { return m_refused; }
    // Bytes of the temporary note files of the last import.
    quint64 noteBytes() const { return m_noteBytes; }

    // The program's measure type and value byte of an analyzer event type and value byte; inline,
    // for every record asks.
    static void mapType(quint8 passivePowerMethod, quint8& type, quint8& value)
    {
        if (passivePowerMethod == 1 && (type == 6 || type == 8)) {
            type = type == 6 ? 128 : 129;
            return;
        }
        switch (type) {
        case 38:
            type = 0;
            value = quint8(value | 8);
            return;
        case 46:
            if (value > 1)
                type = quint8(value - 52);
            value = 2;
            return;
        case 45:
            if (value > 2)
                type = quint8(((value - 1) >> 1) - 54);
            value = quint8(((value - 1) & 1) + 1);
            return;
        default: return;
        }
    }
    // The 20-byte event identity of a valid record: its group (0 for version 1), the mapped
    // measure type and value byte, the ticks of the day (version 2 unbiased), and the status and
    // missing bits derived from the ticks and the span kind.
    template <typename tSPQERecord>
    static Vtl15CmstEventId eventId(const tSPQERecord& record, quint8 passivePowerMethod);

private:
    // A version-2 event's span [day + begin shift or the day's start, day + end shift or the
    // day's end] meets a clock correction.
    bool inClockCorrection(Vtl15CmtDateTime day, const Vtl15SmimPQEv2Record& record) const;
    // Version-1 events are never tested.
    bool inClockCorrection(Vtl15CmtDateTime, const Vtl15SmimPQEv1Record&) const { return false; }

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

extern template Status Vtl15CeimVOVEvents::import <Vtl15SmimPQEv1Record>();
extern template Status Vtl15CeimVOVEvents::import <Vtl15SmimPQEv2Record>();
extern template Vtl15CmstEventId
Vtl15CeimVOVEvents::eventId<Vtl15SmimPQEv1Record>(const Vtl15SmimPQEv1Record&, quint8);
extern template Vtl15CmstEventId
Vtl15CeimVOVEvents::eventId<Vtl15SmimPQEv2Record>(const Vtl15SmimPQEv2Record&, quint8);

} // namespace Vtl15
