// fuzz-links: vtl_engines_waveforms
// Imports arbitrary bytes as an R26-family point's RUV day file through both passes of the
// oscillogram import into a fresh archive. Whatever the bytes, the import ends with a status; the
// stored records are whole: the descriptor reader opens them and every listed record is there.

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimR26RUVOscillograms.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15CmimArchiveImportContex.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// 2026-03-02 00:00 UTC, the day of the file.
constexpr quint64 kDayStartNs = 1772409600ull * 1000 * 1000 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = QDir::temp().filePath(
        QStringLiteral("fuzz_r26ruvrecords_%1").arg(QCoreApplication::applicationPid()));
    const QString folder = root + QStringLiteral("/card/POINT1/20260302");
    if (!QDir().mkpath(folder))
        return 0;
    {
        QFile file(folder + QStringLiteral("/20260302.RUV"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    {
        Vtl15::Vtl15CeimRawArchive raw(root + QStringLiteral("/card"));
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(root + QStringLiteral("/out.trvar20"), 1) != Vtl15::Status_Ok)
            return 0;
        const Vtl15::Vtl15CmtDateTime day(kDayStartNs);
        Vtl15::Vtl15CmimArchiveImportContex context(
            &raw, &archive,
            Vtl15::Vtl15CmtDateTimeRange(day, Vtl15::Vtl15CmtDateTime(kDayStartNs + kDayNs)), 0);
        // The notices are handed back at once, as the progress dialog does.
        QObject::connect(
            &context, &Vtl15::Vtl15ImimImportContex::signalProgressError, &context,
            [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
            Qt::DirectConnection);
        QObject::connect(
            &context, &Vtl15::Vtl15ImimImportContex::signalProgressInfo, &context,
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        Vtl15::Vtl15CeimR26RUVOscillograms importer(&context, size % 3);
        const Vtl15::Status status = importer.run();
        if (status == Vtl15::Status_Ok) {
            Vtl15::Vtl15CestOscillogramsMetaDataReader reader(archive);
            if (reader.open() == Vtl15::Status_Ok) {
                for (quint64 n = 0; n < reader.count(); ++n) {
                    if (!reader.record(n))
                        std::abort();
                }
            }
        }
    }
    QDir(root).removeRecursively();
    return 0;
}
