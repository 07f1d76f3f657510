// fuzz-links: vtl_agents_core vtl_engines_presentation vtl_engines_files
// Arbitrary bytes as the recordings folder ("REG") of a meter that keeps a folder per recording
// (OQT-R57, HQZ-R57), read by the identity step of each model's import strategy as the probe of
// the import-strategy factories runs it, with the installed models as the program has them
// (identities coded with a fixed test key): the recording number from the folder's paths, the
// model its recording folder's identity file names and the identity imported into the archive.
// The input is the folder's files (see FuzzCardFolder.h). The seeds are the recordings folders of
// cards the simulator writes for both models, so that the fuzzer damages real files and paths. Whatever the bytes: the step ends with
// an answer, the card is left exactly as it was, and a step that succeeds stored an identity that
// names its strategy's model.

#include "FuzzCardFolder.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "ModelModules.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimHQZR57ArchImportStrategy.h"
#include "Vtl15CeimR57ArchImportStrategy.h"
#include "Vtl15CestAnalyzerIdProvider.h"

#include <cstdint>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

bool installModels()
{
    ensureFuzzApplication();
    Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    return installProgramModels(true);
}

// The identity step of the strategy over the card, the archive it wrote discarded.
template <typename Strategy>
void probe(const QString& card, const QString& archive)
{
    Strategy strategy(card, archive, Vtl15CmtDateTimeRange(), -1);
    const Status status = strategy.importAnalyzer();
    if (status == Status_Ok) {
        const Vtl15CestAnalyzerIdProvider identity(strategy.archive());
        FUZZ_REQUIRE(identity.analyzerName() == strategy.analyzerName());
    }
    strategy.finishImport(Status_Terminated);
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
    const QString archive = FuzzScratch::path(QStringLiteral("probe.trvar20"));
    probe<Vtl15CeimR57ArchImportStrategy>(card, archive);
    probe<Vtl15CeimHQZR57ArchImportStrategy>(card, archive);
    FUZZ_REQUIRE(fuzzFolderTree(card) == before);
    FUZZ_REQUIRE(!QFile::exists(archive));
    return 0;
}
