// fuzz-links: vtl_engines_events
// Imports arbitrary bytes as the VOV event files of two days of a three-day recording into a
// fresh archive. Whatever the bytes, the import ends with a status; once it has opened the event
// entries they are complete: the reader opens them and lists events in event order.

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CestEmptyOscillogramsReader.h"
#include "Vtl15CestEventsStorageReader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr quint64 kFirstDayNs = 1704067200ull * 1000 * 1000 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_vovevents_%1.trvar20").arg(QCoreApplication::applicationPid()));
    {
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 4) != Vtl15::Status_Ok)
            return 0;
        // The first byte splits the rest between day 0 and day 1.
        const size_t rest = size - 1;
        const size_t first = rest * data[0] / 255;
        Vtl15::Vtl15CeimRawDataFeeder feeder;
        feeder.addDay(Vtl15::Vtl15CmtDateTime(kFirstDayNs),
                      QByteArray(reinterpret_cast<const char*>(data + 1), int(first)));
        feeder.addDay(
            Vtl15::Vtl15CmtDateTime(kFirstDayNs + kDayNs),
            QByteArray(reinterpret_cast<const char*>(data + 1 + first), int(rest - first)));
        const Vtl15::Vtl15CmtDateTimeRange recording(
            Vtl15::Vtl15CmtDateTime(kFirstDayNs),
            Vtl15::Vtl15CmtDateTime(kFirstDayNs + 3 * kDayNs - 1));
        Vtl15::Vtl15CeimVOVEvents::Settings settings;
        for (quint8 type = 0; type < 8; ++type) {
            for (quint8 channel = 0; channel < 4; ++channel)
                settings.measures.append(Vtl15::Vtl15CmgValueMacroType(type, channel, 1));
        }
        settings.passivePowerMethod = data[0] & 1;
        Vtl15::Vtl15CestEmptyOscillogramsReader oscillograms;
        Vtl15::Vtl15CeimVOVEvents import(archive, feeder, oscillograms, recording, settings,
                                         [](const QString&, int, int) {});
        const Vtl15::Status status = import.import <Vtl15::Vtl15SmimPQEv1Record>();
        if (import.bytesRead() > quint64(rest))
            std::abort();
        Vtl15::Vtl15CestEventsStorageReader reader(archive, recording);
        if (reader.attach() != Vtl15::Status_Ok)
            std::abort();
        if (status == Vtl15::Status_Ok) {
            const QSet<Vtl15::Vtl15CmgValueMacroType> measures(settings.measures.cbegin(),
                                                               settings.measures.cend());
            const QVector<Vtl15::Vtl15CmstSingleEvent> events = reader.events(recording, measures);
            for (int i = 1; i < events.size(); ++i) {
                if (events[i].begin() < events[i - 1].begin())
                    std::abort();
            }
        }
    }
    QFile::remove(path);
    return 0;
}
