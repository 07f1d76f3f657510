// fuzz-links: vtl_engines_waveforms
// Arbitrary bytes as a point's record-stream files of one day: the input holds four parts (see
// FuzzParts.h), the "ths" entry of clock resynchronisations, then the PQR (RMS), PQS (control
// signal) and PQT (transient) part files. Each file is read record by record through the
// record-stream reader and imported by its importer into a fresh archive. Every record read has a
// type of its kind, the file's day and at least the kept head bytes; the reader stops with a
// status; each import ends with a status, and what it stored opens again: every listed RMS
// record is there and the stored signals and transients read in time order.

#include "ArchiveEntryNames.h"
#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "RecordStreamReader.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimPQRRMS.h"
#include "Vtl15CeimPQSSignals.h"
#include "Vtl15CeimPQTTransients.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestRMSMetaDataReader.h"
#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestTransientReader.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QSemaphore>

#include <cstdint>
#include <memory>

namespace {

const Vtl15::Vtl15CmtDateTime kDay = Vtl15::Vtl15CmtDateTime::fromDate(2026, 3, 2);
// The analyzer types scanned for one the importer takes.
constexpr int kAnalyzerTypes = 32;

// The card, the archive and the context of one import, with its notices handed back at once
// (as the progress dialog does).
struct Import
{
    std::unique_ptr<Vtl15::Vtl15CeimRawArchive> raw;
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    std::unique_ptr<Vtl15::Vtl15CmimArchiveImportContex> context;

    bool make(const QByteArray& shifts, const QString& archiveName)
    {
        raw =
            std::make_unique<Vtl15::Vtl15CeimRawArchive>(FuzzScratch::path(QStringLiteral("card")));
        if (archive.create(FuzzScratch::path(archiveName), 1) != Vtl15::Status_Ok)
            return false;
        if (!shifts.isEmpty()
            && archive.addEntryData(Vtl15::timeShiftEntryName(), shifts, false) != Vtl15::Status_Ok)
            return false;
        context = std::make_unique<Vtl15::Vtl15CmimArchiveImportContex>(
            raw.get(), &archive,
            Vtl15::Vtl15CmtDateTimeRange(kDay, kDay + Vtl15::Vtl15CmtDateTimeSpan::fromDays(1)), 0);
        QObject::connect(
            context.get(), &Vtl15::Vtl15ImimImportContex::signalProgressError, context.get(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
            Qt::DirectConnection);
        QObject::connect(
            context.get(), &Vtl15::Vtl15ImimImportContex::signalProgressInfo, context.get(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        return true;
    }
};

int acceptedType(bool (*accepts)(int))
{
    for (int type = 0; type < kAnalyzerTypes; ++type) {
        if (accepts(type))
            return type;
    }
    return -1;
}

void readRecords(Vtl15::Vtl15CmimArchiveImportContex* context,
                 const Vtl15::RecordStreamLayout& layout)
{
    Vtl15::RecordStreamReader reader(context, layout);
    if (!reader.hasFeeder())
        return;
    const auto visit = [&](const Vtl15::RecordStreamReader::Record& record) {
        FUZZ_REQUIRE(record.type >= layout.lowestType && record.type <= layout.highestType);
        FUZZ_REQUIRE(record.day == kDay);
        FUZZ_REQUIRE(record.data.size() >= layout.headBytes - layout.keptFrom);
        return Vtl15::Status_Ok;
    };
    reader.forEach(visit);
    // A second walk from the first file sees the same records.
    reader.rewind();
    reader.forEach(visit);
}

void readStored(Vtl15::Vtl15IestWaveformReader& reader,
                const QVector<Vtl15::Vtl15CmgValueType>& types)
{
    if (reader.open() != Vtl15::Status_Ok)
        return;
    for (const Vtl15::Vtl15CmgValueType& valueType : types) {
        for (quint64 hours : {0ull, 10ull, 23ull}) {
            const Vtl15::Vtl15SmgrDots points =
                reader.read(valueType, kDay + Vtl15::Vtl15CmtDateTimeSpan::fromHours(hours), true);
            for (int i = 1; i < points.size(); ++i)
                FUZZ_REQUIRE(!(points[i].x < points[i - 1].x));
        }
    }
    reader.close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 4);
    FuzzScratch::clear();
    const QString stem = QStringLiteral("card/POINT1/20260302/26030200.");
    if (!FuzzScratch::write(stem + QStringLiteral("PQR"), parts.at(1))
        || !FuzzScratch::write(stem + QStringLiteral("PQS"), parts.at(2))
        || !FuzzScratch::write(stem + QStringLiteral("PQT"), parts.at(3)))
        return 0;

    {
        Import reading;
        if (!reading.make(parts.at(0), QStringLiteral("read.trvar20")))
            return 0;
        for (const Vtl15::RecordStreamLayout* layout :
             {&Vtl15::Vtl15CeimPQRRMS::layout(), &Vtl15::Vtl15CeimPQSSignals::layout(),
              &Vtl15::Vtl15CeimPQTTransients::layout()})
            readRecords(reading.context.get(), *layout);
    }
    {
        Import rms;
        if (rms.make(parts.at(0), QStringLiteral("rms.trvar20"))
            && Vtl15::Vtl15CeimPQRRMS(rms.context.get(),
                                      acceptedType(&Vtl15::Vtl15CeimPQRRMS::acceptsAnalyzerType))
                    .run()
                == Vtl15::Status_Ok) {
            Vtl15::Vtl15CestRMSMetaDataReader reader(rms.archive);
            if (reader.open() == Vtl15::Status_Ok) {
                for (quint64 n = 0; n < reader.count(); ++n)
                    FUZZ_REQUIRE(reader.record(n) != nullptr);
            }
        }
    }
    {
        Import signalImport;
        if (signalImport.make(parts.at(0), QStringLiteral("signals.trvar20"))
            && Vtl15::Vtl15CeimPQSSignals(
                   signalImport.context.get(),
                   acceptedType(&Vtl15::Vtl15CeimPQSSignals::acceptsAnalyzerType))
                    .run()
                == Vtl15::Status_Ok) {
            QVector<Vtl15::Vtl15CmgValueType> types;
            for (quint8 phase = 0; phase < 5; ++phase) {
                types.append(Vtl15::Vtl15CmgValueType(33, phase, 131));
                types.append(Vtl15::Vtl15CmgValueType(34, phase, 131));
            }
            Vtl15::Vtl15CestSignalsReader reader(signalImport.archive, types);
            readStored(reader, types);
        }
    }
    {
        Import transients;
        if (transients.make(parts.at(0), QStringLiteral("transients.trvar20"))
            && Vtl15::Vtl15CeimPQTTransients(
                   transients.context.get(),
                   acceptedType(&Vtl15::Vtl15CeimPQTTransients::acceptsAnalyzerType))
                    .run()
                == Vtl15::Status_Ok) {
            Vtl15::Vtl15CestTransientReader reader(transients.archive);
            readStored(reader, reader.valueTypes());
        }
    }
    return 0;
}
