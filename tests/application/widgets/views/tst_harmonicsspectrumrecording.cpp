// ctest-labels: integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core
// The harmonic bars of the columns selected in the measurements table over an imported OQT-R35
// recording whose point averages the voltage harmonics over 10 minutes: the orders of the
// model, the stored averaging, the archive's readers and one series per selected quantity.
#include "AggregateTableReaders.h"
#include "HarmonicsSpectrum.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

// Both the import and the readers use this range, and its begin is also where the recorded plan
// starts, so block 0 of the payload is the first one inside it.
const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));
constexpr quint8 kHarmonicVoltage = 15;

using VtlTest::fileBytes;
using VtlTest::testKey;
using VtlTest::writeFile;

// The point of RecordedAggregates with the average of the voltage harmonics recorded as well.
QByteArray configurationWithHarmonics()
{
    // The three averaging times agree, so the test can later filter the schema by Averaging_10min
    // alone and still find both the frequency and the harmonics.
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
    for (auto id : {Vtl15CmsR35Consts::GroupId_4_Frequency,
                    Vtl15CmsR35Consts::GroupId_15_Harmonics_Voltage}) {
        // A group the configuration doesn't have is passed over without an error here. The test
        // would notice it later, when the count of harmonic columns is not 2.
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id))
            group->parameterConfig().setRegisterAverage(true);
    }
    return RecordedAggregates::frameOf(config);
}

} // namespace

// One test walks the whole path: simulated card, import thread, archive, table model, selection
// and finally the bars. The setup must run first, because the card is generated with the same key
// that the override installs for reading it back.
class TstHarmonicsSpectrumRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
    }

    // The override is set through a static call and belongs to no object of the test, so it has to
    // be cleared explicitly.
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void ordersOfTheSelectedColumns()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        const QByteArray configuration = configurationWithHarmonics();
        QVERIFY(!configuration.isEmpty());
        // The configuration must be on the card before the import runs. The same bytes go into the
        // probe archive below, so the payload is laid out by the settings that the import will
        // find.
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), configuration));

        // A scratch archive with only the analyzer entry and the configuration is enough for
        // readRecordedPoint to give the point's settings. From these comes the column list that
        // the payload writer needs before any real archive exists.
        Vtl15CeaArchiverTRVAR20 probe;
        QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
        QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
                 Status_Ok);
        QCOMPARE(probe.addEntryData(configEntryName(), configuration, false), Status_Ok);
        const PqaRecordedPoint point = readRecordedPoint(probe);
        QVERIFY(point.settings);
        const QVector<Vtl15SmstColumnDescription> sourceColumns =
            Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

        Vtl::SimRecordingWriter::Plan plan;
        // The range counts in nanoseconds and the plan in milliseconds, hence the division by
        // 1000000.
        plan.beginMs = kRange.begin().nanoseconds() / 1000000;
        plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
        plan.partFiles = true;
        plan.pqaVersion = 5;
        // The block number is the time since the plan's start divided by the block length: a part
        // starting at beginMs + 2 * kBlockMs gets the payload of block 2. The lambda holds plan
        // and sourceColumns by reference, so both must live until writeRecording returns.
        plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
            return RecordedAggregates::payload(
                sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
        };
        QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
        const QString archivePath = dir.filePath(QStringLiteral("out.trvar20"));
        VtlTest::ImportRun run;
        run.range = kRange;
        // Comparing the texts instead of the codes makes a failed import print a readable status.
        QCOMPARE(statusToString(VtlTest::runImportThread(card, archivePath, run)),
                 statusToString(Status_Ok));
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);

        // The model's orders.
        const HarmonicsSpectrumRecording recording = harmonicsRecordingOf(stored);
        // The bars are checked against this range of orders further down. Requiring more than two
        // orders keeps those checks from passing on a trivial spectrum.
        QCOMPARE(recording.harmonics.first, 1);
        QVERIFY(recording.harmonics.count() > 2);

        // The measurements table of the stored harmonics of L1 and L2 and the frequency.
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        QVector<Vtl15CmgValueTypeWithUnit> shown;
        QVector<Vtl15SmstColumnDescription> harmonicColumns;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15SmstColumnDescription& column = file.column;
            const quint8 type = quint8(column.valueType().measureType());
            // Columns of another averaging are left out, and so are those whose data type takes no
            // bytes in the recorded payload.
            if (column.averaging() != Averaging_10min
                || RecordedAggregates::fieldBytes(column.dataType()) == 0)
                continue;
            // Only order 1 of channels 0 and 1 goes into the table. One column stands for its
            // channel's whole spectrum, and the builder has to find the other orders in the
            // archive by itself.
            const bool harmonic = type == kHarmonicVoltage
                && column.valueType().harmonicOrder() == 1
                && quint8(column.valueType().channel()) <= 1;
            // The frequency is shown as well, so that the selection holds a column which must not
            // yield a series.
            if (harmonic || type == quint8(MTVoltageFreq)) {
                shown.append(Vtl15CmgValueTypeWithUnit(column.valueType(), Averaging_10min, 0));
                if (harmonic)
                    harmonicColumns.append(column);
            }
        }
        // Exactly two are needed: the chooser below accepts only two quantities, and the last loop
        // indexes harmonicColumns with 0 and 1.
        QCOMPARE(harmonicColumns.size(), 2);
        // The table's reader and the spectrum builder share this one cache.
        auto cache = QSharedPointer<RamSortingCache>::create();
        std::shared_ptr<Vtl15IestTableReader> reader(
            createTableReader(stored, ColumnAveraging{Averaging_10min, false}, files.files(), shown,
                              kRange, 0, 1.0, 1.0, cache));
        QVERIFY(reader);
        Vtl15CmstAggregateQTableModel model(nullptr, reader, nullptr, 0, 0, 0, 0, 0, 0, false,
                                            false, 0);
        Vtl15CwgMeasurementsTableView view;
        view.setTableModel(&model, false);
        auto* selection =
            qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(view.selectionModel());
        QVERIFY(selection);
        QCOMPARE(model.rowCount(), RecordedAggregates::kBlocks);
        // Column 0 is left out of the selection. Each other column is handed over from its first
        // to its last row, with an empty selection as the deselected part.
        for (int column = 1; column < model.columnCount(); ++column) {
            selection->selectionByColumnUpdater(
                QItemSelection(model.index(0, column), model.index(model.rowCount() - 1, column)),
                QItemSelection());
        }

        int asked = 0;
        // The callback stands in for the user's choice between quantities. It returns 0 when it is
        // offered two quantities and -1 otherwise, so a frequency wrongly counted as a third would
        // change the outcome.
        const QList<HarmonicsSpectrumSeries> series = harmonicsSpectrumBuilder(
            {15, 16, 18, 19, 17}, {29, 30}, true, stored, 0, view, kRange, cache,
            [&asked](const HarmonicsSpectrumQuantities& quantities) {
                ++asked;
                return quantities.size() == 2 ? 0 : -1;
            },
            HarmonicsSpectrumUnit());
        // Both harmonic columns are settled by a single question, not by one question for each
        // column.
        QCOMPARE(asked, 1);
        QCOMPARE(series.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const QVector<Vtl15SmgrBoundedDot>& bars = series.at(k)->bars();
            // There is one bar for each order of the model, and a bar's position is the order
            // itself, so the bars run from 1 to harmonics.last.
            QCOMPARE(bars.size(), recording.harmonics.count());
            QCOMPARE(bars.first().position, qint64(1));
            QCOMPARE(bars.last().position, qint64(recording.harmonics.last));
            // The series come in the order of the table's columns, which is why series k is
            // compared with harmonic column k.
            QCOMPARE(quint8(series.at(k)->valueType().valueType().channel()),
                     quint8(harmonicColumns.at(k).valueType().channel()));
            QCOMPARE(quint8(series.at(k)->valueType().averaging()), quint8(Averaging_10min));
            // Every stored order was read: a value, not the gap of an order without records.
            for (const Vtl15SmgrBoundedDot& bar : bars)
                QVERIFY(!std::isnan(bar.lower.y));
        }
    }
};

VTL_TEST_MAIN(TstHarmonicsSpectrumRecording)
#include "tst_harmonicsspectrumrecording.moc"
