// ctest-labels: integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// A recording of an OQT-R35 card (P, frequency and voltage THD averaged over 10 minutes, block
// values known) imported through the importer thread with the installed models, then read
// through the table reader the analysis views ask for and exported: the HTML, text and raw forms
// give one row per stored block with its time, the recorded values in every quantity column
// (the raw form unscaled and with the stored unit in its header), and the daily summary gives
// the day's smallest and largest block value of every column.

#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmaAggregatedDataHtml.h"
#include "Vtl15CmaAggregatedDataRaw.h"
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"
#include "Vtl15CmaAggregatedDataSummarizeHtml.h"
#include "Vtl15CmaAggregatedDataTxt.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35MeasurementPoint.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

// Follows recorded values from a simulated card to the exported tables in one test: it writes a
// card, adds a recording with known block values, imports it into an archive, reads the ten-minute
// rows back and compares them with what went in. RecordedAggregates supplies both the payload and
// the expected values, and both are worked out from the same source columns. The steps build on
// each other and must keep their order. This range limits the import, its begin starts the
// recording, and the rows checked must lie inside it.
const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

using VtlTest::fileBytes;
using VtlTest::testKey;
using VtlTest::writeFile;

// A number written by the tables, within the rounding of its format.
bool closeTo(const QString& text, double expected)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && qAbs(value - expected) <= 0.01 * std::max(1.0, qAbs(expected));
}

} // namespace

class TstImportedAggregatedExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportsTheImportedRows();

private:
    // As a member it exists before initTestCase() runs and lasts until the test object is
    // destroyed.
    VtlTest::TemporaryUserFolders m_folders;
};

void TstImportedAggregatedExport::initTestCase()
{
    // The override has to match the key the card is written with, so exportsTheImportedRows()
    // passes the same testKey() to the generator. If a check fails here, Qt Test does not run the
    // test methods.
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();
}

void TstImportedAggregatedExport::cleanupTestCase()
{
    // The override is set through a static call and does not end with this object, so it is taken
    // back explicitly.
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstImportedAggregatedExport::exportsTheImportedRows()
{
    // Declared first and so destroyed last: the archive objects that use files in this folder are
    // gone before it is removed.
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    // Written after generate() and before the probe and the import read the card, so that both
    // work from the same configuration.
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                      RecordedAggregates::configurationFile()));

    // The columns the recording writes, from the point as the import reads it.
    Vtl15CeaArchiverTRVAR20 probe;
    // A scratch archive with just two entries copied from the card is enough for
    // readRecordedPoint(), so the columns are known before anything is recorded or imported.
    QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const QVector<Vtl15SmstColumnDescription> sourceColumns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = 5;
    // The block number comes from the start time: beginMs + 2 × kBlockMs gives block 2. The lambda
    // refers to this plan and to sourceColumns, even when called from the copy of plan handed to
    // writeRecording(), so both must live until that call returns.
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return RecordedAggregates::payload(
            sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    VtlTest::ImportRun run;
    run.range = kRange;
    // Comparing the status texts makes a failure show the status by name.
    QCOMPARE(statusToString(VtlTest::runImportThread(card, archive, run)),
             statusToString(Status_Ok));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const Vtl15CestSchemaProvider provider(stored, 0);
    QVERIFY(provider.a1Schema());
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    // The recorded quantities of the 10-minute rows, in one table.
    QVector<Vtl15SmstColumnDescription> columns;
    QVector<Vtl15CmgValueTypeWithUnit> requests;
    for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
        const Vtl15SmstColumnDescription& column = file.column;
        if (quint8(column.valueType().measureType()) >= 230
            || RecordedAggregates::fieldBytes(column.dataType()) == 0
            || column.averaging() != Averaging_10min) {
            continue;
        }
        // Both lists grow in step, so table column c shows columns.at(c − 1); column 0 holds the
        // flags and time.
        columns.append(column);
        requests.append(Vtl15CmgValueTypeWithUnit(column.valueType(), Averaging_10min, 0));
    }
    // An empty selection would otherwise get past the column loops below, which would have nothing
    // to compare.
    QVERIFY(columns.size() >= 3);
    // The reader is asked for the widest time range and not for kRange, so the row count also
    // takes in rows stored outside the recorded time.
    std::shared_ptr<Vtl15IestTableReader> reader(createTableReader(
        stored, Vtl15SmstAveragingChoice(Averaging_10min, false), files.files(), requests,
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
        1.0, QSharedPointer<RamSortingCache>::create()));
    QVERIFY(reader);

    Vtl15CmaAggregatedDataHtml html(reader, nullptr, 0, true, 0, 0, 0, 0, 0, false, false, 0);
    Vtl15CmaAggregatedDataTxt txt(reader, nullptr, 0, true, 0, 0, 0, 0, 0, false, 0);
    Vtl15CmaAggregatedDataRaw raw(reader, nullptr, 0, true, 0, 0, 0, 0, 0, false, 0);
    QCOMPARE(html.rowCount(), RecordedAggregates::kBlocks);
    QCOMPARE(html.columnCount(0), columns.size() + 1);
    QCOMPARE(txt.columnCount(0), columns.size() + 2);
    QCOMPARE(html.headerText(0), QStringLiteral("Flag & time (UTC)"));
    // Visits the first and the last block. The step needs kBlocks to be at least 2, since a step
    // of 0 would never end; with 6 blocks it takes 0 and 5, and 10 ends the loop.
    for (int block = 0; block < RecordedAggregates::kBlocks;
         block += RecordedAggregates::kBlocks - 1) {
        const QString time = Vtl15CegDateTimeFormater::format(
            html.rowDateTime(block), Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds);
        QVERIFY(kRange.begin() < html.rowDateTime(block) && html.rowDateTime(block) < kRange.end());
        QCOMPARE(html.cellText(block, 0), time);
        // These rows have no flag value to show: the text form leaves its flag cell empty, and the
        // raw form keeps the separating space in front of the time.
        QCOMPARE(txt.cellText(block, 0), QString());
        QCOMPARE(txt.cellText(block, 1), time);
        QCOMPARE(raw.cellText(block, 0), QStringLiteral(" ") + time);
        for (int c = 1; c <= columns.size(); ++c) {
            const double expected =
                RecordedAggregates::expectedValue(columns.at(c - 1), block, sourceColumns);
            // The power prefix passed to the tables is 0, so the HTML and raw cells can be held
            // against the same unscaled number.
            QVERIFY2(closeTo(html.cellText(block, c), expected),
                     qPrintable(html.headerText(c) + QLatin1Char(' ') + html.cellText(block, c)));
            QVERIFY2(closeTo(raw.cellText(block, c), expected), qPrintable(raw.cellText(block, c)));
            QCOMPARE(txt.cellText(block, c + 1), html.cellText(block, c));
        }
    }
    for (int c = 1; c <= columns.size(); ++c) {
        if (columns.at(c - 1).valueType().measureType() == MTPowerP)
            QVERIFY2(raw.headerText(c).contains(QLatin1String("[W]")),
                     qPrintable(raw.headerText(c)));
    }

    auto calculated = std::make_shared<Vtl15CmaAggregatedDataSummarizeCalculated>(reader, 0, 0);
    QVERIFY(calculated->hasData());
    Vtl15CmaAggregatedDataSummarizeHtml summary(calculated, 0, 0, 0, false);
    QCOMPARE(summary.rowCount(), 1);
    // Each quantity takes two columns behind the date: quantity k has its smallest value at 2k + 1
    // and its largest at 2k + 2, so the second quantity fills columns 3 and 4.
    QCOMPARE(summary.columnCount(0), 2 * columns.size() + 1);
    QCOMPARE(summary.cellText(0, 0), QStringLiteral("2026-03-02"));
    for (int k = 0; k < columns.size(); ++k) {
        // The day's extremes are taken from the first and last block, which holds as long as a
        // column's values run in one direction over the blocks. The min and max below leave open
        // whether they rise or fall.
        const double first = RecordedAggregates::expectedValue(columns.at(k), 0, sourceColumns);
        const double last = RecordedAggregates::expectedValue(
            columns.at(k), RecordedAggregates::kBlocks - 1, sourceColumns);
        QVERIFY(closeTo(summary.cellText(0, 2 * k + 1), std::min(first, last)));
        QVERIFY(closeTo(summary.cellText(0, 2 * k + 2), std::max(first, last)));
    }
}

VTL_TEST_MAIN_CORE(TstImportedAggregatedExport)

#include "tst_importedaggregatedexport.moc"
