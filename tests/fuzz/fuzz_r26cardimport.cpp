// fuzz-links: vtl_agents_core vtl_engines_presentation vtl_engines_files
// Arbitrary bytes as the memory card of an R26-family analyzer, imported whole by the R26 import
// strategy, every step in the importer's order, with the installed models as the program has them
// (identities coded with a fixed test key). The input is the card's files (see FuzzCardFolder.h).
// The seeds are cards the simulator writes (identification, log, the points' configuration and
// norm files and days of recording files), so that the fuzzer damages real files. Whatever the
// bytes: the import ends with an answer, the card is left exactly as it was, and an archive the
// import puts in place opens with a recorded range that ends at or after its begin.

#include "FuzzCardFolder.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporter.h"
#include "Vtl15CeimR26ArchImportStrategy.h"
#include "Vtl15CestMetaConfigReader.h"

#include <QtCore/QSemaphore>

#include <cstdint>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

bool installModels()
{
    ensureFuzzApplication();
    Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    const bool installed = installProgramModels(true);
    installRecordedPointSource();
    return installed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = installModels();
    FUZZ_REQUIRE(installed);
    FuzzScratch::clear();
    const QMap<QString, QByteArray> files = fuzzCardFiles(fuzzBytes(data, size));
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // A path that is a folder of another file cannot be written as a file too.
        if (!FuzzScratch::write(QStringLiteral("card/") + file.key(), file.value()))
            return 0;
    }
    const QString card = FuzzScratch::path(QStringLiteral("card"));
    QDir().mkpath(card);
    const QMap<QString, QByteArray> before = fuzzFolderTree(card);
    const QString destination = FuzzScratch::path(QStringLiteral("card.trvar20"));

    Status status = Status_Ok;
    {
        Vtl15CeimR26ArchImportStrategy strategy(card, destination, Vtl15CmtDateTimeRange(), 0);
        // The notices are handed back at once, as the progress dialog does.
        QObject::connect(
            strategy.importContext(), &Vtl15ImimImportContex::signalProgressError,
            strategy.importContext(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
            Qt::DirectConnection);
        QObject::connect(
            strategy.importContext(), &Vtl15ImimImportContex::signalProgressInfo,
            strategy.importContext(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        status = Vtl15CeimImporter(&strategy, [](const QString&) {}).import();
        status = strategy.finishImport(status);
    }
    FUZZ_REQUIRE(fuzzFolderTree(card) == before);
    if (status == Status_Ok) {
        Vtl15CeaArchiverTRVAR20 archive;
        FUZZ_REQUIRE(archive.open(destination, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly)
                     == Status_Ok);
        Vtl15CestMetaConfigReader meta(archive);
        if (meta.attach() == Status_Ok) {
            const Vtl15CmtDateTimeRange range = meta.readRange();
            FUZZ_REQUIRE(!(range.end() < range.begin()));
        }
    }
    return 0;
}
