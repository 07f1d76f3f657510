// fuzz-links: vtl_engines_presentation vtl_models_catalogue
// Arbitrary bytes as an analysis archive opened from disk, read by what the analysis window reads
// it with, with the installed models as the program has them: the presentation providers (the
// general, event, aggregation, norm, GPS and point settings the recording was made with), the
// table schemas of every kind, the history table of every kind over the recorded range, the
// event band's dot lines (a line per event measure, and all on one line) and the grain index of
// every entry that holds one. The seeds are archives the import writes from the simulator's cards,
// so that the fuzzer damages real entries behind an intact index. Whatever the bytes: nothing
// crashes, every table walk ends, and every dot of a line lies in the range asked for, ascending.

#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "HistoryDateTableReader.h"
#include "ModelModules.h"
#include "Norm.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAggregatePresentationProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestEventsDotLinesFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestGpsPresentationProvider.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15IestTableReader.h"

#include <cstdint>
#include <memory>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
// The schema kinds: user, standard, fast stream, fast stream with standard, all.
constexpr int kSchemaKinds = 5;
// Rows a table walk may step through before it must have ended.
constexpr int kMostSteps = 100000;
constexpr quint32 kPixels = 1000;

bool installModels()
{
    ensureFuzzApplication();
    Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    return installProgramModels(true);
}

void walkTable(Vtl15IestTableReader& table, const Vtl15CmtDateTimeRange& range)
{
    if (table.attach() != Status_Ok)
        return;
    const int rows = table.rowCount();
    table.rowCountIn(range);
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c)
        table.columnValueType(c);
    table.seekFirstNotBefore(range.begin());
    table.seekToIndex(0);
    for (int step = 0; step < rows && step < kMostSteps; ++step) {
        for (int c = 0; c < columns; ++c)
            table.value(c);
        table.seekNext();
    }
    table.seekPrevious();
    table.detach();
}

void readDots(Vtl15IestDotLinesReader& lines, const Vtl15CmtDateTimeRange& range)
{
    for (int line = 0; line < lines.lineCount(); ++line) {
        lines.lineValueTypes(line);
        for (const quint32 pixels : {kPixels, Vtl15IestDotReader::kAllPixels}) {
            const QVector<Vtl15CmtDateTime> dots = lines.dots(line, range, pixels);
            for (int i = 0; i < dots.size(); ++i) {
                FUZZ_REQUIRE(!(dots.at(i) < range.begin()) && !(range.end() < dots.at(i)));
                FUZZ_REQUIRE(i == 0 || !(dots.at(i) < dots.at(i - 1)));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = installModels();
    FUZZ_REQUIRE(installed);
    FuzzScratch::clear();
    if (!FuzzScratch::write(QStringLiteral("analysis.trvar20"), fuzzBytes(data, size)))
        return 0;
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(FuzzScratch::path(QStringLiteral("analysis.trvar20")),
                     Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly)
        != Status_Ok)
        return 0;

    Vtl15CmtDateTimeRange range;
    {
        Vtl15CestMetaConfigReader meta(archive);
        if (meta.attach() == Status_Ok)
            range = meta.readRange();
    }

    const Vtl15CestGeneralPresentationProvider general(archive);
    const Vtl15CestEventPresentationProvider events(archive, general.general());
    const Vtl15CestAggregatePresentationProvider aggregate(archive, general.general());
    QString normName;
    Norm norm;
    const Vtl15CestEN50160PresentationProvider en50160(archive, normName, norm);
    Vtl15CpsGps gps;
    const Vtl15CestGpsPresentationProvider gpsProvider(archive, gps);
    Vtl15CpsMeasurementPoint point;
    const Vtl15CestPointPresentationProvider pointProvider(archive, point);

    Vtl15CestSchemaProvider::archiveColumnsAgree(archive);
    for (int kind = 0; kind < kSchemaKinds; ++kind) {
        const Vtl15CestSchemaProvider schemas(archive, kind);
        schemas.o1Schema();
        std::unique_ptr<Vtl15IestTableReader> table =
            historyDateTableReader(archive, kind, range, 0);
        if (table)
            walkTable(*table, range);
    }

    QByteArray kinds;
    for (int kind = 0; kind < 256; ++kind)
        kinds.append(char(kind));
    for (const int allKinds : {0, 1}) {
        Vtl15CestEventsDotLinesFactory factory;
        factory.setArchive(&archive, allKinds);
        const std::unique_ptr<Vtl15IestDotLinesReader> lines = factory.create(kinds);
        readDots(*lines, range);
    }

    // Every entry of a grain index ("G/..."), read as one level of its own.
    for (const QString& name : archive.entryNames()) {
        if (!name.startsWith(QLatin1String("G/")))
            continue;
        CebGrainReader grains(archive,
                              [&name](int level) { return level == 0 ? name : QString(); });
        if (grains.attach() != Status_Ok)
            continue;
        const QVector<quint64> keys =
            grains.keys(0, ~quint64(0) - 1, 0, CebGrainReader::kLevels - 1);
        for (int i = 1; i < keys.size(); ++i)
            FUZZ_REQUIRE(keys.at(i - 1) <= keys.at(i));
        grains.detach();
    }
    return 0;
}
