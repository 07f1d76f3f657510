// fuzz-links: vtl_engines_events
// Reads arbitrary bytes as the event entries of an archive (a day table for five days and the
// event records): the reader either refuses the day table or reads every day, converts every
// record and answers every query without reading outside the entries.

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestEventsStorageReader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

// The ull suffix makes the product 64-bit; 86400 * 10^9 would overflow a 32-bit int.
constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// An exact multiple of kDayNs (19723 days), so adding whole days stays on a day boundary.
constexpr quint64 kFirstDayNs = 1704067200ull * 1000 * 1000 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first two bytes are the length prefix; with fewer, size - 2 below would wrap around to a
    // huge value.
    if (size < 2)
        return 0;
    // The prefix is capped at what follows it. With 100 bytes of input, a prefix of 40 gives a
    // 40-byte table and 58 bytes of records; a prefix of 300 gives a 98-byte table and no records.
    const size_t tableBytes = qMin<size_t>(qFromLittleEndian<quint16>(data), size - 2);
    // The process id keeps fuzzers running in parallel from writing to the same file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_evententries_%1.trvar20").arg(QCoreApplication::applicationPid()));
    {
        // The inner block destroys the reader, then the archive it was built on, before the file
        // is removed.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 4) != Vtl15::Status_Ok)
            return 0;
        archive.addEntryData(QStringLiteral("E/M1"),
                             QByteArray(reinterpret_cast<const char*>(data + 2), int(tableBytes)),
                             true);
        archive.addEntryData(QStringLiteral("E/D1"),
                             QByteArray(reinterpret_cast<const char*>(data + 2 + tableBytes),
                                        int(size - 2 - tableBytes)),
                             true);
        // Ends on the last nanosecond of the fifth day, so the range does not touch a sixth.
        const Vtl15::Vtl15CmtDateTimeRange recording(
            Vtl15::Vtl15CmtDateTime(kFirstDayNs),
            Vtl15::Vtl15CmtDateTime(kFirstDayNs + 5 * kDayNs - 1));
        Vtl15::Vtl15CestEventsStorageReader reader(archive, recording);
        if (reader.attach() == Vtl15::Status_Ok) {
            // Gathers the types the records really carry, so that the queries below ask for
            // measures present in the input.
            QSet<Vtl15::Vtl15CmgValueMacroType> measures;
            int records = 0;
            for (int d = 0; d < reader.dayCount(); ++d) {
                const QVector<Vtl15::Vtl15CmstEventId> day = reader.recordsOfDay(d);
                records += day.size();
                for (const Vtl15::Vtl15CmstEventId& record : day) {
                    Vtl15::Vtl15CmstSingleEvent event;
                    reader.convert(d, record, event);
                    measures.insert(Vtl15::Vtl15CmgValueMacroType(
                        quint8(record.measureType()), record.channel(), record.selector()));
                }
                reader.beginCount(d, 0);
            }
            // Every reported record must be backed by 20 input bytes: 100 bytes allow five
            // records, and a sixth (120) aborts. The cast keeps the product from overflowing int.
            if (quint64(records) * 20 > size)
                std::abort();
            // From the middle of the second day to the start of the fourth, so the queries also
            // have to cut through a day.
            const Vtl15::Vtl15CmtDateTimeRange middle(
                Vtl15::Vtl15CmtDateTime(kFirstDayNs + kDayNs + kDayNs / 2),
                Vtl15::Vtl15CmtDateTime(kFirstDayNs + 3 * kDayNs));
            const Vtl15::Vtl15IestEventsReader::Events listed = reader.events(middle, measures);
            reader.eventsBeginningIn(recording, measures);
            reader.count(recording, measures);
            reader.count(middle, measures);
            reader.presenceFlags(recording, measures);
            reader.page(middle.begin(), 1, 7, measures);
            reader.eventsAt(middle.begin());
            for (const Vtl15::Vtl15CmstSingleEvent& event : listed) {
                reader.completeEvent(event);
                reader.indexOf(recording, measures, middle.begin(),
                               Vtl15::Vtl15IestEventsReader::macroTypeOf(event.eventId()));
            }
        }
    }
    QFile::remove(path);
    return 0;
}
