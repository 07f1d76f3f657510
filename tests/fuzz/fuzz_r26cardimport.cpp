// fuzz-links: vtl_agents_core vtl_engines_presentation vtl_engines_files
// Arbitrary bytes as the memory card of an R26-family analyzer, imported whole by the R26 import
// strategy, every step in the importer's order, with the installed models as the program has them
// (identities coded with a fixed test key). The input is the card's files, each as its path
// relative to the card and its bytes, one part after the other (see FuzzParts.h: path, bytes,
// path, bytes, ...); a path that is not a plain relative one is passed over. The seeds are cards
// the simulator writes (identification, log, the points' configuration and norm files and days of
// recording files), so that the fuzzer damages real files. Whatever the bytes: the import ends
// with an answer, the card is left exactly as it was, and an archive the import puts in place
// opens with a recorded range that ends at or after its begin.

#include "ArchiveEntryPaths.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporter.h"
#include "Vtl15CeimR26ArchImportStrategy.h"
#include "Vtl15CestMetaConfigReader.h"

#include <QtCore/QDirIterator>
#include <QtCore/QMap>
#include <QtCore/QSemaphore>

#include <cstdint>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray kMarker = QByteArrayLiteral("=PART=");
// A card's files in the input: more would only make an input slow.
constexpr int kMostFiles = 64;

bool installModels()
{
    ensureFuzzApplication();
    Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    const bool installed = installProgramModels(true);
    installRecordedPointSource();
    return installed;
}

// The files of the input by path (a later file of the same path replaces the earlier).
QMap<QString, QByteArray> filesOf(const QByteArray& input)
{
    QList<QByteArray> parts;
    int from = 0;
    while (parts.size() < 2 * kMostFiles) {
        const int at = input.indexOf(kMarker, from);
        if (at < 0) {
            parts.append(input.mid(from));
            break;
        }
        parts.append(input.mid(from, at - from));
        from = at + kMarker.size();
    }
    QMap<QString, QByteArray> files;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString path = QString::fromUtf8(parts.at(i));
        if (isContainedEntryPath(path) && !path.endsWith(QLatin1Char('/')))
            files.insert(path, parts.at(i + 1));
    }
    return files;
}

// Every file below the folder by its relative path, with its bytes.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = installModels();
    FUZZ_REQUIRE(installed);
    FuzzScratch::clear();
    const QMap<QString, QByteArray> files = filesOf(fuzzBytes(data, size));
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // A path that is a folder of another file cannot be written as a file too.
        if (!FuzzScratch::write(QStringLiteral("card/") + file.key(), file.value()))
            return 0;
    }
    const QString card = FuzzScratch::path(QStringLiteral("card"));
    QDir().mkpath(card);
    const QMap<QString, QByteArray> before = treeOf(card);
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
    FUZZ_REQUIRE(treeOf(card) == before);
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
