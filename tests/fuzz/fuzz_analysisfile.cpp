// fuzz-links: vtl_agents_core vtl_engines_presentation vtl_engines_files Qt5::Sql
// Arbitrary bytes as an analysis file of the earlier generation (an SQLite database), handed to
// the file recogniser and imported whole, every step of the import in the importer's order,
// with the installed models as the program has them (identities coded with a fixed test key).
// The seeds are small databases with the tables "measurementpoint", "selections", "pqa",
// "ruv_v1" and "vov", so that the fuzzer damages pages and values of real files. Whatever the
// bytes: the recogniser and the import end with an answer, the file is left exactly as it was,
// no database connection is left behind, and an archive the import puts in place opens with a
// recorded range that ends at or after its begin and every oscillogram it lists.

#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "ImportWaveformReaders.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefFileTypeAnalysisVtl10.h"
#include "Vtl15CeimImporter.h"
#include "Vtl15CeimR26AnalysisImportStrategy.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "WaveformReaders.h"

#include <QtCore/QSemaphore>
#include <QtSql/QSqlDatabase>

#include <cstdint>

namespace {

// The program's start-up as far as the import needs it, once.
bool installModels()
{
    ensureFuzzApplication();
    Vtl15CecCryptoController::setAnalyzerKeyOverride(
        QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    const bool installed = Vtl15::installProgramModels(true);
    Vtl15::installRecordedPointSource();
    Vtl15::setImportOscillogramsReaderFactory(Vtl15::createOscillogramsReader);
    return installed;
}

void checkArchive(const QString& path)
{
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    FUZZ_REQUIRE(archive.open(path, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly)
                 == Vtl15::Status_Ok);
    {
        Vtl15::Vtl15CestMetaConfigReader meta(archive);
        if (meta.attach() == Vtl15::Status_Ok) {
            const Vtl15::Vtl15CmtDateTimeRange range = meta.readRange();
            FUZZ_REQUIRE(!(range.end() < range.begin()));
        }
    }
    Vtl15::Vtl15CestOscillogramsMetaDataReader oscillograms(archive);
    if (oscillograms.open() == Vtl15::Status_Ok) {
        for (quint64 n = 0; n < oscillograms.count(); ++n)
            FUZZ_REQUIRE(oscillograms.record(n) != nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = installModels();
    FUZZ_REQUIRE(installed);
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzScratch::clear();
    const QString source = FuzzScratch::path(QStringLiteral("analysis.db"));
    const QString destination = FuzzScratch::path(QStringLiteral("analysis.trvar20"));
    if (!FuzzScratch::write(QStringLiteral("analysis.db"), bytes))
        return 0;

    Vtl15::Vtl15CefFileTypeAnalysisVtl10().matches(source);
    Vtl15::Status status = Vtl15::Status_Ok;
    {
        Vtl15::Vtl15CeimR26AnalysisImportStrategy strategy(source, destination);
        // The notices are handed back at once, as the progress dialog does.
        QObject::connect(
            strategy.importContext(), &Vtl15::Vtl15ImimImportContex::signalProgressError,
            strategy.importContext(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
            Qt::DirectConnection);
        QObject::connect(
            strategy.importContext(), &Vtl15::Vtl15ImimImportContex::signalProgressInfo,
            strategy.importContext(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        status = Vtl15::Vtl15CeimImporter(&strategy, [](const QString&) {}).import();
        status = strategy.finishImport(status);
    }
    FUZZ_REQUIRE(QSqlDatabase::connectionNames().isEmpty());
    QFile file(source);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
    if (status == Vtl15::Status_Ok)
        checkArchive(destination);
    return 0;
}
