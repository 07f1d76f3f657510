// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// The measurements page over an OQT-R35 recording made with the minimum current on (currents
// and active power averaged over 10 minutes), imported through the importer thread: the rule of
// the recording sends the columns of channels 7 to 10 and 14 to the decorating reader, and the
// page still shows their stored rows; a current block that holds the 16-bit "no value" reads 0
// there, while the same field of a voltage reads as stored. Asked for at a longer averaging,
// the same columns merge their stored rows.
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "MeasurementsPage.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IestASchema.h"
#include "Vtl15IestTableReader.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

// The recording starts at this range's begin, and the import, the page and the direct readers all
// ask for the same range. Row n of a table at the stored averaging is therefore block n of the
// payload.
const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

// The block whose I1 and L1-N averages hold the stored "no value".
constexpr int kEmptyBlock = 3;
// This is the lowest qint16. Read as an ordinary number it stays negative under any positive
// scale, which is how the page test recognises a voltage that was read as stored.
constexpr qint16 kNoValue = -32768;

using VtlTest::fileBytes;
using VtlTest::testKey;
using VtlTest::writeFile;

QByteArray configuration()
{
    // Only the voltage, current and active power groups register averages here. The tests find
    // their columns by kValueAverage, so dropping one of these groups would leave a later search
    // empty.
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        config.setClamps(wire, Clamps_K12);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
    for (auto id : {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_1_Current,
                    Vtl15CmsR35Consts::GroupId_5_Power_P}) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id))
            group->parameterConfig().setRegisterAverage(true);
    }
    // This setting is what the whole test rests on: it travels with the configuration into the
    // archive, where ruleOfTheRecording reads it back as isMinimumCurrentEnabled.
    config.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, 0.05f));
    return RecordedAggregates::frameOf(config);
}

bool isAffected(const Vtl15CmgValueType& type)
{
    // Channels 7, 8, 9, 10 and 14 pass, while 11 to 13 do not. The measured quantity plays no
    // part, so callers that want only currents or powers must test that themselves.
    return (type.channel() >= 7 && type.channel() <= 10) || type.channel() == 14;
}

// All three parts must match. Other values recorded for the same quantity and channel, which are
// not averages, are thereby kept out of the search.
bool isAverage(const Vtl15CmgValueType& type, quint8 measure, quint8 channel)
{
    return type.measureType() == measure && type.channel() == channel
        && type.value() == Vtl15CmgValueType::kValueAverage;
}

} // namespace

// The recording is built and imported once in initTestCase, and each test then opens the resulting
// archive read-only, so the tests do not depend on each other's order. They go from the schema's
// flags to the page's table and then to the merged rows of the readers.
class TstMeasurementsPreviewMinimumCurrent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ruleOfTheRecording();
    void pageShowsTheDecoratedColumns();
    void decoratedColumnsAtLongerAveragings_data();
    void decoratedColumnsAtLongerAveragings();

private:
    VtlTest::TemporaryUserFolders m_folders;
    // Holds the card, the probe and the imported archive. The directory is removed with the
    // object, so it has to be a member and not a local of initTestCase.
    QTemporaryDir m_dir;
    QString m_archivePath;
    // Filled from the probe before the recording is written. The payload lambda both builds the
    // blocks from it and walks it to find the fields to overwrite.
    QVector<Vtl15SmstColumnDescription> m_sourceColumns;
};

void TstMeasurementsPreviewMinimumCurrent::initTestCase()
{
    // The key comes first because the card is generated with testKey() and has to be readable
    // under the same key. If a check in this method fails, Qt Test doesn't run the test functions.
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();

    const QString card = m_dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), configuration()));
    // This archive serves only to turn the card's identity and configuration into settings, and
    // those into the column list. The imported archive can't supply the list, since the recording
    // must be written before it exists.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(m_dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    m_sourceColumns = Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    // The plan lasts exactly kBlocks blocks, the number of rows the tests later expect at the
    // stored averaging.
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = 5;
    // The scales of the 16-bit voltage and current fields.
    plan.pqaCoefficient0 = 0.5f;
    plan.pqaCoefficient1 = 0.25f;
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        const int block = int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs);
        QByteArray bytes = RecordedAggregates::payload(m_sourceColumns, block);
        // Every block but number 3 keeps the generated payload unchanged, so its neighbours serve
        // as a comparison.
        if (block != kEmptyBlock)
            return bytes;
        // The walk starts at kLeadingColumns with offset 0, because the leading columns take no
        // room in these bytes.
        int offset = 0;
        for (int i = RecordedAggregates::kLeadingColumns; i < m_sourceColumns.size(); ++i) {
            const Vtl15SmstColumnDescription& c = m_sourceColumns.at(i);
            const int size = RecordedAggregates::fieldBytes(c.dataType());
            // The size is checked because a qint16 is written: in a narrower field it would spill
            // into the next one, and in a wider one it would replace only half or less of the
            // value.
            if (size == 2
                && (isAverage(c.valueType(), MTCurrent, MeasureChannel_L1)
                    || isAverage(c.valueType(), MTVoltage, MeasureChannel_L1N)))
                qToLittleEndian(kNoValue, reinterpret_cast<uchar*>(bytes.data() + offset));
            // The offset must grow for each column, patched or not. Fields of 4, 2 and 2 bytes,
            // for example, start at offsets 0, 4 and 6, and a column without bytes leaves the
            // offset where it is.
            offset += size;
        }
        return bytes;
    };
    // The lambda refers to the local plan and to m_sourceColumns, and both still exist while the
    // recording is being written.
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
    m_archivePath = m_dir.filePath(QStringLiteral("out.trvar20"));
    VtlTest::ImportRun run;
    run.range = kRange;
    QCOMPARE(statusToString(VtlTest::runImportThread(card, m_archivePath, run)),
             statusToString(Status_Ok));
}

void TstMeasurementsPreviewMinimumCurrent::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

// The recorded setting turns the rule on: the schema marks the currents of channels 7 to 10 as
// derived and flags every column of channels 7 to 10 and 14, and the views' choice for those
// columns asks for the decorating reader, for no other column.
void TstMeasurementsPreviewMinimumCurrent::ruleOfTheRecording()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const Vtl15CestSchemaProvider provider(archive, 0);
    QVERIFY(provider.settings().isMinimumCurrentEnabled());
    QVERIFY(provider.a1Schema());
    QSet<int> flaggedChannels;
    QSet<int> markedChannels;
    const QVector<Vtl15SmstColumnDescription> columns = provider.a1Schema()->columns().columns();
    for (const Vtl15SmstColumnDescription& column : columns) {
        const Vtl15CmgValueType type = column.valueType();
        // Measure types from 230 upwards take no part in the checks of this loop.
        if (type.measureType() >= 230)
            continue;
        const bool affected = (type.channel() >= 7 && type.channel() <= 10) || type.channel() == 14;
        // Comparing with the expected bool tests both directions: a missing flag on channel 7
        // fails, and so does a flag on a channel outside the rule.
        QCOMPARE(column.hasMinimumCurrentFlag(), affected);
        if (affected)
            flaggedChannels.insert(type.channel());
        if (type.measureType() == MTCurrent)
            QCOMPARE(type.calculated(), affected);
        if (type.measureType() == MTCurrent && type.calculated())
            markedChannels.insert(type.channel());
        // Each column is asked about on its own, so its choice can't be influenced by another
        // column in the same request. The preferred averaging goes in undecorated, and any
        // decoration in the result comes from the rule.
        const ColumnAveraging choice = columnAveraging(
            provider, {Vtl15CmgValueTypeWithUnit(type, Averaging(column.averaging()), 0)},
            ColumnAveraging(Averaging_10min, false));
        QCOMPARE(choice.decorated(), affected);
        QCOMPARE(int(choice.averaging()), int(Averaging_10min));
    }
    // The collected sets prove that the loop really met these channels; with no matching columns
    // the checks inside it would pass unnoticed. Channel 14 is missing here because only currents
    // are collected, and it has none.
    QCOMPARE(markedChannels, (QSet<int>{7, 8, 9, 10}));
    QCOMPARE(flaggedChannels, (QSet<int>{7, 8, 9, 10, 14}));
}

// Every block of the currents and of the active powers of channels 7 to 9 and 14 reaches the
// page's table (through the decorated choice); a block without a current reads 0 there.
void TstMeasurementsPreviewMinimumCurrent::pageShowsTheDecoratedColumns()
{
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    QCOMPARE(archive->open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    auto context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
        archive, 0, 0, Vtl15CmaAnalysisContex::Periods());
    // The range and the selected range are set before the page is bound, so the context already
    // carries them when the page receives it.
    context->selection()->setRange(kRange);
    context->selection()->setSelectedRange(kRange.begin(), kRange.end());
    Vtl15CwvMeasurementsPreview preview;
    preview.setSortingCache(QSharedPointer<RamSortingCache>::create());
    preview.bindAnalysis(context, nullptr, nullptr, nullptr, nullptr, nullptr,
                         preview.aggregationPointIndex());
    Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(preview);
    QVERIFY(model);
    QCOMPARE(model->rowCount(), RecordedAggregates::kBlocks);

    QSet<int> shownChannels;
    int voltageColumn = -1;
    int currentColumn = -1;
    // Column 0 is skipped, so a column that was found always has an index above 0. The starting
    // value -1 fails the checks after the loop.
    for (int c = 1; c < model->columnCount(); ++c) {
        const Vtl15CmgValueType type = model->valueTypeOfColumn(c).first;
        // Both searches stand before the filter below. The voltage's column is not affected by the
        // rule, so after the filter it would never be found.
        if (isAverage(type, MTVoltage, MeasureChannel_L1N))
            voltageColumn = c;
        if (isAverage(type, MTCurrent, MeasureChannel_L1))
            currentColumn = c;
        const bool affected = (type.channel() >= 7 && type.channel() <= 10) || type.channel() == 14;
        if (!affected || type.value() != Vtl15CmgValueType::kValueAverage)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            // This one cell is left to the check after the loop, which looks at its text more
            // closely. The powers of the same block are still tested here.
            if (type.measureType() == MTCurrent && type.channel() == 7 && row == kEmptyBlock)
                continue;
            QVERIFY2(model->data(model->index(row, c)).toString() != QStringLiteral("---"),
                     qPrintable(QStringLiteral("%1/%2 row %3")
                                    .arg(type.measureType())
                                    .arg(type.channel())
                                    .arg(row)));
        }
        // Reached only when the column's rows have passed, since a failed QVERIFY2 leaves the
        // function.
        shownChannels.insert(type.channel());
    }
    QCOMPARE(shownChannels, (QSet<int>{7, 8, 9, 10, 14}));
    QVERIFY(currentColumn > 0);
    QVERIFY(voltageColumn > 0);
    // Only the first character is compared, so the test does not depend on the number of decimals
    // or on a unit behind the number.
    const QString zero = model->data(model->index(kEmptyBlock, currentColumn)).toString();
    QVERIFY2(zero.startsWith(QLatin1Char('0')), qPrintable(zero));
    // The voltage's column is no column of the rule: its field reads as stored.
    const QString voltage = model->data(model->index(kEmptyBlock, voltageColumn)).toString();
    QVERIFY2(voltage.startsWith(QLatin1Char('-')), qPrintable(voltage));
    // The row after the empty block must read differently. Otherwise a column that showed 0
    // everywhere would pass the check above.
    QVERIFY(model->data(model->index(kEmptyBlock + 1, currentColumn)).toString() != zero);
}

void TstMeasurementsPreviewMinimumCurrent::decoratedColumnsAtLongerAveragings_data()
{
    // The ratio is the number of stored 10-minute rows in one row of the requested averaging: 30 /
    // 10 = 3, 60 / 10 = 6 and 120 / 10 = 12. With ratio 1 the decorated reader must give the
    // stored rows back one by one.
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("ratio");
    QTest::newRow("stored 10 min") << int(Averaging_10min) << 1;
    QTest::newRow("30 min") << int(Averaging_30min) << 3;
    QTest::newRow("1 h") << int(Averaging_60min) << 6;
    QTest::newRow("2 h") << int(Averaging_120min) << 12;
}

// The columns of channels 7 to 10 and 14 asked for at the stored averaging show the stored rows;
// asked for at a longer averaging, their rows merge as many stored rows each (the currents as
// their RMS, the active powers as their mean, the current without a value counting as 0), each
// row ending where its last stored row ends.
void TstMeasurementsPreviewMinimumCurrent::decoratedColumnsAtLongerAveragings()
{
    QFETCH(int, averaging);
    QFETCH(int, ratio);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const Vtl15CestSchemaProvider provider(archive, 0);
    QVERIFY(provider.a1Schema());
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    const auto cache = QSharedPointer<RamSortingCache>::create();
    QMap<int, QSet<int>> mergedChannels;
    const QVector<Vtl15SmstColumnDescription> columns = provider.a1Schema()->columns().columns();
    for (const Vtl15SmstColumnDescription& column : columns) {
        const Vtl15CmgValueType type = column.valueType();
        const bool current = type.measureType() == MTCurrent;
        // Of the affected columns only the averages of currents and active powers remain, the two
        // kinds for which an expected merge is computed below.
        if (!isAffected(type) || type.value() != Vtl15CmgValueType::kValueAverage
            || (!current && type.measureType() != MTPowerP))
            continue;
        const QString name = QStringLiteral("%1/%2").arg(type.measureType()).arg(type.channel());
        const QVector<Vtl15CmgValueTypeWithUnit> request{
            Vtl15CmgValueTypeWithUnit(type, Averaging(column.averaging()), 0)};
        // This reader supplies the reference. It stays at the column's own averaging and is asked
        // for undecorated, so its rows are the single blocks from which the expected values are
        // computed.
        auto stored = createTableReader(archive, provider,
                                        ColumnAveraging(Averaging(column.averaging()), false),
                                        files.files(), request, kRange, 1.0, 1.0, cache);
        QVERIFY2(stored, qPrintable(name));
        QCOMPARE(stored->rowCount(), RecordedAggregates::kBlocks);
        // The choice is taken from columnAveraging and not put together by hand, so the test
        // covers the same decision the views use: decorated, and at the averaging asked for.
        const ColumnAveraging choice =
            columnAveraging(provider, request, ColumnAveraging(Averaging(averaging), false));
        QVERIFY2(choice.decorated(), qPrintable(name));
        QCOMPARE(int(choice.averaging()), averaging);
        auto table = createTableReader(archive, provider, choice, files.files(), request, kRange,
                                       1.0, 1.0, cache);
        QVERIFY2(table, qPrintable(name));
        // The division is in whole numbers, so a group of blocks that didn't fill a last row would
        // not be expected as a row.
        QCOMPARE(table->rowCount(), RecordedAggregates::kBlocks / ratio);
        for (int row = 0; row < table->rowCount(); ++row) {
            double sum = 0;
            double squares = 0;
            // Row r covers blocks r * ratio up to, but not including, (r + 1) * ratio. At 30
            // minutes row 1 takes blocks 3, 4 and 5 and so contains the empty block 3.
            for (int block = row * ratio; block < (row + 1) * ratio; ++block) {
                QVERIFY(stored->seekToIndex(block).isValid());
                // The request has a single column, hence index 0, and the value belongs to the row
                // of the seek just before it. The empty block must give a number too, because a
                // NaN would spoil both sums.
                const double value = stored->value(0);
                QVERIFY2(!std::isnan(value), qPrintable(name));
                sum += value;
                squares += value * value;
            }
            // The two kinds of merge differ clearly: blocks of 0, 3 and 4 give an RMS of sqrt(25 /
            // 3), about 2.89, but a mean of about 2.33. The divisor is the full ratio, so a block
            // counted as 0 lowers the result instead of being left out.
            const double expected = current ? std::sqrt(squares / ratio) : sum / ratio;
            // The time of a merged row is that of its last block: at ratio 3, row 1 is compared
            // with stored row 5.
            const Vtl15CmtDateTime end = stored->seekToIndex((row + 1) * ratio - 1);
            QCOMPARE(table->seekToIndex(row), end);
            // The tolerance is relative for large values and absolute for those below 1. For an
            // expected 500 it is 5e-7, and for 0 it is still 1e-9, where a purely relative limit
            // would demand exact equality.
            QVERIFY2(qAbs(table->value(0) - expected) <= 1e-9 * qMax(1.0, qAbs(expected)),
                     qPrintable(QStringLiteral("%1 row %2: %3, not %4")
                                    .arg(name)
                                    .arg(row)
                                    .arg(table->value(0))
                                    .arg(expected)));
        }
        mergedChannels[type.measureType()].insert(type.channel());
    }
    // Together the two sets cover all the channels of the rule: channel 10 appears only among the
    // currents and channel 14 only among the active powers. They also catch a run in which the
    // filter let no column through.
    QCOMPARE(mergedChannels.value(MTCurrent), (QSet<int>{7, 8, 9, 10}));
    QCOMPARE(mergedChannels.value(MTPowerP), (QSet<int>{7, 8, 9, 14}));
}

VTL_TEST_MAIN(TstMeasurementsPreviewMinimumCurrent)
#include "tst_measurementspreviewminimumcurrent.moc"
