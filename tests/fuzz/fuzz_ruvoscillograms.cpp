// fuzz-links: vtl_engines_waveforms
// Imports arbitrary bytes as the RUV part files of an R35-family point through both passes of the
// oscillogram import (Vtl15CeimOscillograms over the RUV record reader) into a fresh archive. The
// input holds three parts (see FuzzParts.h): the "ths" entry of clock resynchronisations the
// time-zone step left, the first part file of 2026-03-02 and the second part file of that day;
// the size picks the nominal frequency. Whatever the bytes, the import ends with a status, and
// what it stored is whole: the descriptor reader opens it and every listed record is there.

#include "ArchiveEntryNames.h"
#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRUVOscillograms.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QSemaphore>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 3);
    FuzzScratch::clear();
    if (!FuzzScratch::write(QStringLiteral("card/POINT1/20260302/26030200.RUV"), parts.at(1))
        || !FuzzScratch::write(QStringLiteral("card/POINT1/20260302/26030201.RUV"), parts.at(2)))
        return 0;
    {
        Vtl15::Vtl15CeimRawArchive raw(FuzzScratch::path(QStringLiteral("card")));
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(FuzzScratch::path(QStringLiteral("out.trvar20")), 1) != Vtl15::Status_Ok)
            return 0;
        if (!parts.at(0).isEmpty()
            && archive.addEntryData(Vtl15::timeShiftEntryName(), parts.at(0), false)
                != Vtl15::Status_Ok)
            return 0;
        const Vtl15::Vtl15CmtDateTime day = Vtl15::Vtl15CmtDateTime::fromDate(2026, 3, 2);
        Vtl15::Vtl15CmimArchiveImportContex context(
            &raw, &archive,
            Vtl15::Vtl15CmtDateTimeRange(day, day + Vtl15::Vtl15CmtDateTimeSpan::fromDays(1)), 0);
        // The notices are handed back at once, as the progress dialog does.
        QObject::connect(
            &context, &Vtl15::Vtl15ImimImportContex::signalProgressError, &context,
            [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
            Qt::DirectConnection);
        QObject::connect(
            &context, &Vtl15::Vtl15ImimImportContex::signalProgressInfo, &context,
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        // The 205/204 (R35) and the 256 (R26) record sizes, at each frequency code.
        Vtl15::Vtl15CeimRUVOscillograms importer(&context, quint8(size % 6 < 3 ? 5 : 2),
                                                 quint8(size % 3));
        if (importer.run() == Vtl15::Status_Ok) {
            Vtl15::Vtl15CestOscillogramsMetaDataReader reader(archive);
            if (reader.open() == Vtl15::Status_Ok) {
                for (quint64 n = 0; n < reader.count(); ++n)
                    FUZZ_REQUIRE(reader.record(n) != nullptr);
            }
        }
    }
    return 0;
}
