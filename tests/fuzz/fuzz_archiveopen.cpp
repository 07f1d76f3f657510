// fuzz-links: vtl_engines_presentation vtl_models_catalogue
// Arbitrary bytes as the entries an analysis archive is read by when it opens, stored in a fresh
// archive: the input holds five parts (see FuzzParts.h), the recording analyzer's identity
// ("analyzer", coded with a fixed test key), the recording's settings image ("config"), the
// stored norm ("normConfig") and two levels (3 and 63) of the grain index of the events without
// flag ("G/B1/ne_<level>"); an empty part is left out, so that missing entries are read too. The
// readers are the program's, with the installed models: the analyzer identity and its firmware
// checks, the settings source and the point filled from the image, the norm the recording was
// evaluated with, and the grain index over several ranges and resolutions. Whatever the bytes:
// every reader answers; without an "analyzer" entry the identity is empty, without a
// "normConfig" the norm keeps its data and no name; and the grain keys of a range are ascending
// keys inside it.

#include "ArchiveEntryNames.h"
#include "ArchiveSettingsSource.h"
#include "CebGrainReader.h"
#include "ModelModules.h"
#include "Norm.h"
#include "NormData.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <cstdint>
#include <limits>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("5f3c9a0b7e21d4468c0fa1b2c3d4e5f6");

void readIdentity(const Vtl15CeaArchiverTRVAR20& archive, bool stored)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    if (!stored)
        FUZZ_REQUIRE(identity.analyzerName().isEmpty() && identity.firmwareVersion().isEmpty()
                     && identity.serialNumber().isEmpty() && identity.version().isEmpty());
    Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue);
    Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue);

    ArchiveSettingsSource source;
    if (readArchiveSettingsSource(archive, catalogue, source))
        FUZZ_REQUIRE(stored && !source.image.isEmpty());
    Vtl15CpsMeasurementPoint point;
    const Vtl15CestPointPresentationProvider filled(archive, point);
}

void readNorm(const Vtl15CeaArchiverTRVAR20& archive, bool stored)
{
    Norm norm;
    const Norms::NormData before = norm.data();
    QString name = QStringLiteral("left over");
    const Vtl15CestEN50160PresentationProvider provider(archive, name, norm);
    if (!stored)
        FUZZ_REQUIRE(name.isEmpty() && norm.data() == before);
}

void readGrains(const Vtl15CeaArchiverTRVAR20& archive)
{
    CebGrainReader grains(archive, [](int level) { return eventGrainNeEntryName(level); });
    if (grains.attach() != Status_Ok)
        return;
    constexpr quint64 kAll = std::numeric_limits<quint64>::max() - 1;
    const quint64 ranges[][2] = {
        {0, kAll}, {1, 1000}, {quint64(1) << 40, quint64(1) << 62}, {500, 400}};
    for (const auto& range : ranges) {
        for (const int finest : {0, 3, 20, 70}) {
            const QVector<quint64> keys = grains.keys(range[0], range[1], finest, 63);
            for (int i = 0; i < keys.size(); ++i) {
                FUZZ_REQUIRE(keys.at(i) >= range[0] && keys.at(i) <= range[1]);
                FUZZ_REQUIRE(i == 0 || keys.at(i - 1) <= keys.at(i));
            }
        }
    }
    FUZZ_REQUIRE(grains.detach() == Status_Ok);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ensureFuzzApplication();
        installProgramModels(true);
        return Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    }();
    FUZZ_REQUIRE(ready);

    const QStringList names{analyzerEntryName(), configEntryName(), normConfigEntryName(),
                            eventGrainNeEntryName(3), eventGrainNeEntryName(63)};
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), names.size());
    FuzzScratch::clear();
    const QString path = FuzzScratch::path(QStringLiteral("opened.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        FUZZ_REQUIRE(archive.create(path, 1) == Status_Ok);
        for (int i = 0; i < names.size(); ++i) {
            if (!parts.at(i).isEmpty())
                FUZZ_REQUIRE(archive.addEntryData(names.at(i), parts.at(i), false) == Status_Ok);
        }
        FUZZ_REQUIRE(archive.close() == Status_Ok);
    }
    Vtl15CeaArchiverTRVAR20 archive;
    FUZZ_REQUIRE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) == Status_Ok);
    readIdentity(archive, !parts.at(0).isEmpty());
    readNorm(archive, !parts.at(2).isEmpty());
    readGrains(archive);
    return 0;
}
