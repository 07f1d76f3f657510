// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// A card folder of an OQT-R35 (identification coded with the configured key, the point's
// recording configuration and norm configuration) imported through the importer thread with the
// installed models: the R35 module's strategy is found by its probe, the 26 step lines are
// written (with the aggregate pass's " IMPORT.USER" line inside its step), and the archive's readers give back the identity, the configuration frame, the norm
// configuration and the imported range. A card of another family model goes to that model's
// strategy; a recording written from a synthetic signal gives back its time zone and
// oscillograms through the archive's readers; a source no model accepts and an import that
// fails leave an existing archive as it was. Aggregate files written in the columns the
// recording's settings give come back through the table readers of the archive, with the
// source of the recorded point the program installs: the separate records of the newer block
// headers and an OQT-R18's own record under layout 2. An import keeps the positions the log
// holds as "gps" and indexes the rows that end with a stored oscillogram for the history band; a
// fresh installation without the key setting reads a card coded with the simulator's key.

#include "ArchiveEntryNames.h"
#include "HistoryDateTableReader.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ImportWaveformReaders.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "TimeZoneRecord.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CeimR35ArchImportStrategy.h"
#include "Vtl15CeimR43ArchImportStrategy.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestWaveformMetaDataReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "VtlTest.h"
#include "WaveformReaders.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

using VtlTest::fileBytes;
using VtlTest::RecordedAggregates;
using VtlTest::writeFile;

constexpr int kR18LeadingColumns = 5;

// A recording configuration of point 1 that registers the voltage events (dips, swells and
// interruptions) of a 230 V, 50 Hz wye system.
QByteArray voltageEventsFrame()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    if (Vtl15CmsR35GroupBase* group = config.groups().group(Vtl15CmsR35Consts::GroupId_0_Voltage))
        group->parameterConfig().setRegisterEvents(true);
    return RecordedAggregates::frameOf(config);
}

Status runImport(const QString& source, const QString& archive, QStringList* lines = nullptr,
                 QStringList* reports = nullptr)
{
    VtlTest::ImportRun run;
    run.range = kRange;
    run.lines = lines;
    run.reports = reports;
    return VtlTest::runImportThread(source, archive, run);
}

} // namespace

class TstR35RecordingImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importsTheCardFolder();
    void importsTheAggregates_data();
    void importsTheAggregates();
    void importsTheRecordedData();
    void importedEventsReadBack();
    void importKeepsTheLoggedPositions();
    void rowsEndingWithAnOscillogramAreIndexed_data();
    void rowsEndingWithAnOscillogramAreIndexed();
    void freshInstallationReadsTheSimulatorCard();
    void familyModelsGoToTheirStrategy_data();
    void familyModelsGoToTheirStrategy();
    void progressEstimate_data();
    void progressEstimate();
    void aggregatePasses_data();
    void aggregatePasses();
    void failedImportKeepsTheArchive_data();
    void failedImportKeepsTheArchive();
    void importEndsAtItsTotal_data();
    void importEndsAtItsTotal();

private:
    void writeAggregateCard(const QString& card, const QString& model, const QString& firmware,
                            int pqaVersion, const Vtl::SimRecordingSignal& signal);

    VtlTest::TemporaryUserFolders m_folders;
};

void TstR35RecordingImport::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();
    setImportOscillogramsReaderFactory(createOscillogramsReader);
}

void TstR35RecordingImport::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory());
}

void TstR35RecordingImport::importsTheCardFolder()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    // The firmware the checks below were written against.
    Vtl::SimR35Identity played;
    played.firmwareVersion = QStringLiteral("1.30");
    QVERIFY(Vtl::SimCard::generate(card, played, 7, {}, testKey()));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));

    QStringList lines;
    QCOMPARE(runImport(card, archive, &lines), Status_Ok);
    const QStringList driver = lines.filter(QStringLiteral(" Vtl15::Vtl15CeimImporter::import() "));
    QCOMPARE(driver.size(), 26);
    QVERIFY(lines.last().endsWith(" import: " + statusToString(Status_Ok)));
    // The aggregate step's pass reaches the same sink, inside the step: one user pass here.
    const QString aggregate = QStringLiteral(
        " virtual Vtl15::Status Vtl15::Vtl15CeimR35ArchImportStrategy::importAggregate()");
    const QStringList passes = lines.filter(aggregate);
    QCOMPARE(passes.size(), 1);
    QVERIFY(passes.first().startsWith(QStringLiteral("l:")));
    QVERIFY(passes.first().endsWith(aggregate + QStringLiteral(" IMPORT.USER")));
    const int pass = lines.indexOf(passes.first());
    QVERIFY(lines.at(pass - 1).endsWith(QStringLiteral(" importAggregate: Start")));
    QVERIFY(lines.at(pass + 1).endsWith(" importAggregate: " + statusToString(Status_Ok)));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(stored.readEntry(analyzerEntryName()), fileBytes(card + QStringLiteral("/ID.OQT")));
    QCOMPARE(stored.readEntry(configEntryName()),
             fileBytes(card + QStringLiteral("/POINT1/POINT1.PQC")));
    QCOMPARE(stored.readEntry(normConfigEntryName()),
             fileBytes(card + QStringLiteral("/POINT1/NORM.CFG")));

    const Vtl15CestAnalyzerIdProvider identity(stored);
    QCOMPARE(identity.analyzerName(), QStringLiteral("OQT-R35"));
    QCOMPARE(identity.serialNumber(), QStringLiteral("PA0123"));
    QCOMPARE(identity.version(), QStringLiteral("1.30"));

    Vtl15CestMetaConfigReader meta(stored);
    QCOMPARE(meta.attach(), Status_Ok);
    QVERIFY(meta.isVersion6());
    QCOMPARE(meta.readRange(), kRange);
}

void TstR35RecordingImport::importsTheAggregates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("pqaVersion");
    // The separate records of the newer block headers, and the OQT-R18's own record under the
    // layout-2 headers of its firmware before 1.10.
    QTest::newRow("R35 separate records") << "OQT-R35"
                                          << "1.30" << 5;
    QTest::newRow("R18 layout 2") << "OQT-R18"
                                  << "1.00" << 2;
}

// A card of the model whose point records P, the frequency and the voltage THD at 10 minutes,
// with kBlocks aggregate blocks from the range's begin in the columns its settings give, and the
// oscillograms of the signal's disturbances.
void TstR35RecordingImport::writeAggregateCard(const QString& card, const QString& model,
                                               const QString& firmware, int pqaVersion,
                                               const Vtl::SimRecordingSignal& signal)
{
    const QDir dir(QFileInfo(card).absolutePath());
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    QVERIFY(Vtl::SimCard::generate(card, identity, 7, {}, testKey()));
    if (model != QLatin1String("OQT-R35"))
        QVERIFY(
            QFile::rename(card + QStringLiteral("/OQTR35.LOG"),
                          card + QStringLiteral("/OQT") + model.mid(4) + QStringLiteral(".LOG")));
    // The point records P, the frequency and the voltage THD at 10 minutes.
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                      RecordedAggregates::configurationFile()));

    // The columns the recording wrote, from the point as the import will read it.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const bool r18 = model == QLatin1String("OQT-R18");
    const QVector<Vtl15SmstColumnDescription> sourceColumns = r18
        ? Vtl15CmimR18Schema(*point.settings, 0).columnDescriptions().columns()
        : Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    const int leading = r18 ? kR18LeadingColumns : RecordedAggregates::kLeadingColumns;
    QVERIFY(sourceColumns.size() > leading);

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = quint8(pqaVersion);
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return RecordedAggregates::payload(
            sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs), leading);
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, signal, {plan}));
}

void TstR35RecordingImport::importsTheAggregates()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, pqaVersion);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    writeAggregateCard(card, model, firmware, pqaVersion, Vtl::SimRecordingSignal());
    if (QTest::currentTestFailed())
        return;

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    // Every stored quantity reads back, block by block, as the recording wrote it.
    RecordedAggregates::verifyReadBack(stored);

    // The analysis finds the bounds of the imported rows through the history date information
    // and the table reader the presentation layer gives it.
    const QSharedPointer<Vtl15IeaArchiver> shared(&stored, [](Vtl15IeaArchiver*) {});
    Vtl15CmaAnalysisContex context(shared, 0, 0, {});
    QCOMPARE(context.selection()->availableRange(), kRange);
    Vtl15CmaHistoryDateInfo dates(historyDateTableReader);
    dates.bind(context, 0, 0);
    QVERIFY(dates.hasTableReader());
    dates.setMode(Vtl15CmaHistoryDateInfo::kTableMode);
    // Rows are stamped with the end of their 10-minute block, on whole seconds.
    QCOMPARE(dates.begin(),
             kRange.begin() + Vtl15CmtDateTimeSpan::fromMilliseconds(RecordedAggregates::kBlockMs));
    QCOMPARE(dates.end(),
             kRange.begin()
                 + Vtl15CmtDateTimeSpan::fromMilliseconds(RecordedAggregates::kBlocks
                                                          * RecordedAggregates::kBlockMs));
}

void TstR35RecordingImport::importsTheRecordedData()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    const QDate first(2026, 3, 2);
    const Vtl::SimRecordingSignal signal = Vtl::SimRecordingCard::standardSignal(first, 2);
    QVector<Vtl::SimRecordingWriter::Plan> plans = Vtl::SimRecordingCard::standardPlans(first, 2);
    plans.first().partFiles = true;
    QVERIFY(Vtl::SimRecordingCard::write(card, Vtl::SimR35Identity(), testKey(), signal, plans));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QStringList reports;
    QCOMPARE(statusToString(runImport(card, archive, nullptr, &reports)),
             statusToString(Status_Ok));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    // The log's "UTC+0min, DST off" line at the recording's start.
    const QByteArray zone = stored.readEntry(timeZoneEntryName());
    QCOMPARE(zone.size(), TimeZoneRecord::kStoredBytes);
    QCOMPARE(TimeZoneRecord::fromStored(zone).dateTime(), kRange.begin());
    QCOMPARE(TimeZoneRecord::fromStored(zone).value(), quint16(0));
    QVERIFY(stored.entryNames().contains(timeShiftEntryName()));

    // Touching 200 ms oscillograms from 100 ms before each disturbance's begin to 100 ms or more
    // after its end (three disturbances a day: the 100 ms dip and the 60 ms swell in two records
    // each, the 1 s interruption in six): the reader finds them at the begin, 50 ms later and at
    // the end, and nowhere else.
    QCOMPARE(stored.readEntry(oscillogramIndexEntryName()).size(), 2 * 10 * 16);
    const std::unique_ptr<Vtl15IestWaveformReader> reader = createOscillogramsReader(stored);
    QCOMPARE(reader->open(), Status_Ok);
    QVERIFY(!reader->valueTypes().isEmpty());
    const Vtl15CmgValueType l1 = reader->valueTypes().first();
    const QList<qint64> disturbancesMs = {2 * 3600000 + 250, 9 * 3600000 + 500, 15 * 3600000};
    const QList<quint64> durationsMs = {100, 60, 1000};
    for (int day = 0; day < 2; ++day) {
        const Vtl15CmtDateTime midnight = kRange.begin() + Vtl15CmtDateTimeSpan::fromDays(day);
        QVERIFY(!reader->isAvailable(l1, midnight + Vtl15CmtDateTimeSpan::fromHours(1)));
        for (int i = 0; i < disturbancesMs.size(); ++i) {
            const Vtl15CmtDateTime begin =
                midnight + Vtl15CmtDateTimeSpan::fromMilliseconds(quint64(disturbancesMs.at(i)));
            const Vtl15CmtDateTime late = begin + Vtl15CmtDateTimeSpan::fromMilliseconds(50);
            QVERIFY(reader->isAvailable(l1, begin));
            QVERIFY(reader->isAvailable(l1, late));
            QVERIFY(reader->isAvailable(
                l1, begin + Vtl15CmtDateTimeSpan::fromMilliseconds(durationsMs.at(i))));
            const Vtl15SmgrDots dots = reader->read(l1, late, false);
            QVERIFY(!dots.isEmpty());
            // The R35 records 205 or 204 samples a period: read in those periods, every sample
            // lies on the recorded wave of its channel (within half a step of 400 / 127 V).
            const quint8 phase = Vtl15CestWaveformMetaDataReader::channelBit(l1);
            QVERIFY(phase < 3);
            for (const Vtl15SmgrDot& dot : dots)
                QVERIFY2(qAbs(dot.y - signal.voltsAt(phase, dot.x / 1000)) < 2.0,
                         qPrintable(QStringLiteral("%1 V at %2 ns").arg(dot.y).arg(dot.x)));
            QVERIFY(dots.first().x
                    >= qint64((begin - Vtl15CmtDateTimeSpan::fromMilliseconds(100)).nanoseconds()));
            QVERIFY(dots.last().x
                    <= qint64((begin + Vtl15CmtDateTimeSpan::fromMilliseconds(100)).nanoseconds()));
        }
    }
    QCOMPARE(reader->close(), Status_Ok);

    // The six events reach the event step; the card's recording configuration switches no event
    // on, so each is refused as outside its measures and reported (twice its 30 bytes), and the
    // event entries hold none. The RMS record around each disturbance is stored, none skipped.
    QCOMPARE(reports.count(QStringLiteral("VOV 60")), 6);
    QCOMPARE(reports.filter(QStringLiteral("PQR")), QStringList());
    QCOMPARE(stored.readEntry(rmsIndexEntryName()).size(), 6 * 24);
    QVERIFY(stored.entryNames().contains(eventIndexEntryName()));
    Vtl15CestEventsStorageReader events(stored, kRange);
    QCOMPARE(events.attach(), Status_Ok);
    QVERIFY(events.recordsOfDay(0).isEmpty());
}

void TstR35RecordingImport::importedEventsReadBack()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    const QDate first(2026, 3, 2);
    const Vtl::SimRecordingSignal signal = Vtl::SimRecordingCard::standardSignal(first, 2);
    QVector<Vtl::SimRecordingWriter::Plan> plans = Vtl::SimRecordingCard::standardPlans(first, 2);
    plans.first().partFiles = true;
    QVERIFY(Vtl::SimRecordingCard::write(card, Vtl::SimR35Identity(), testKey(), signal, plans));
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), voltageEventsFrame()));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QStringList reports;
    QCOMPARE(statusToString(runImport(card, archive, nullptr, &reports)),
             statusToString(Status_Ok));
    QCOMPARE(reports.filter(QStringLiteral("VOV")), QStringList());

    // Each disturbance reads back as one event of its phase and kind, with its begin, end and
    // residual voltage.
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    Vtl15CestEventsStorageReader events(stored, kRange);
    QCOMPARE(statusToString(events.attach()), statusToString(Status_Ok));
    Vtl15IestEventsReader::Filter voltage;
    for (quint8 phase = 0; phase < 3; ++phase) {
        for (qint32 kind = 1; kind <= 3; ++kind)
            voltage.insert(Vtl15CmgValueMacroType(0, phase, kind));
    }
    const Vtl15IestEventsReader::Events read = events.events(kRange, voltage);
    QCOMPARE(read.size(), signal.disturbances().size());
    for (int i = 0; i < read.size(); ++i) {
        const Vtl::SimDisturbance& d = signal.disturbances().at(i);
        const Vtl15CmstSingleEvent& e = read.at(i);
        QCOMPARE(e.begin().nanoseconds() / 1000000, d.beginMs);
        QCOMPARE(e.end().nanoseconds() / 1000000, d.endMs());
        const Vtl15CmgValueType type = e.eventId().valueType();
        QCOMPARE(int(type.measureType()), 0);
        QCOMPARE(int(type.channel()), d.phase);
        QCOMPARE(int(type.value()), int(d.kind));
        QCOMPARE(e.extremeValue(), float(d.volts));
    }
}

void TstR35RecordingImport::importKeepsTheLoggedPositions()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    const QDate first(2026, 3, 2);
    QVERIFY(Vtl::SimRecordingCard::write(card, Vtl::SimR35Identity(), testKey(),
                                         Vtl::SimRecordingCard::standardSignal(first, 2),
                                         Vtl::SimRecordingCard::standardPlans(first, 2)));
    // The analyzer logs its position while point 1 records, and once more after it stopped.
    const QString logPath = card + QStringLiteral("/OQTR35.LOG");
    QByteArray log = fileBytes(logPath);
    const int stop = log.indexOf("M111 ");
    QVERIFY(stop > 0);
    log.insert(stop, "I301 2026-03-02 10:00:00.000 Info: GPS 52.2297 N 21.0122 E\r\n");
    log.append("I301 2026-03-05 10:00:00.000 Info: GPS 50.0000 N 19.0000 E\r\n");
    QVERIFY(writeFile(logPath, log));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(stored.readEntry(gpsEntryName()),
             QByteArray("P1 52.2297 N 21.0122 E\r\nP2 ---\r\nP3 ---\r\nP4 ---\r"));
}

void TstR35RecordingImport::rowsEndingWithAnOscillogramAreIndexed_data()
{
    QTest::addColumn<qint64>("oscillogramEndMs");
    QTest::addColumn<bool>("indexed");
    // Milliseconds after the range's begin; the 10-minute rows end at whole ten minutes.
    QTest::newRow("within a row") << qint64(3600000 + 250) << false;
    QTest::newRow("at a row end") << qint64(3600000) << true;
}

void TstR35RecordingImport::rowsEndingWithAnOscillogramAreIndexed()
{
    QFETCH(qint64, oscillogramEndMs);
    QFETCH(bool, indexed);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    // One oscillogram (200 ms from 100 ms before its disturbance's begin) within the recorded
    // rows.
    Vtl::SimDisturbance dip;
    dip.beginMs = qint64(kRange.begin().nanoseconds() / 1000000) + oscillogramEndMs - 100;
    dip.durationMs = 100;
    dip.volts = 150.0;
    Vtl::SimRecordingSignal signal;
    signal.addDisturbance(dip);
    writeAggregateCard(card, QStringLiteral("OQT-R35"), QStringLiteral("1.30"), 5, signal);
    if (QTest::currentTestFailed())
        return;
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QVERIFY(stored.entryNames().contains(oscillogramIndexEntryName()));
    const QStringList oscIndex =
        stored.entryNames().filter(QRegularExpression(QStringLiteral("^A1/B/osc[0-9]+$")));
    QCOMPARE(!oscIndex.isEmpty(), indexed);
}

void TstR35RecordingImport::freshInstallationReadsTheSimulatorCard()
{
    // No key given by the program and none in the (fresh) settings.
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    QSettings().remove(QLatin1String(Vtl15::kAnalyzerKeySetting));
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    const Status status = runImport(card, archive);
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QCOMPARE(statusToString(status), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(Vtl15CestAnalyzerIdProvider(stored).serialNumber(), QStringLiteral("PA0123"));
}

void TstR35RecordingImport::familyModelsGoToTheirStrategy_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("R64") << "OQT-R64";
    QTest::newRow("R43") << "OQT-R43";
    QTest::newRow("R82") << "OQT-R82";
}

void TstR35RecordingImport::familyModelsGoToTheirStrategy()
{
    QFETCH(QString, model);
    Vtl::SimR35Identity identity;
    identity.model = model;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 3, {}, testKey()));
    // The card writer lays out an OQT-R35 card; each model keeps its log under its own name.
    QVERIFY(QFile::rename(card + QStringLiteral("/OQTR35.LOG"),
                          card + QStringLiteral("/OQT") + model.mid(4) + QStringLiteral(".LOG")));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QCOMPARE(statusToString(runImport(card, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(Vtl15CestAnalyzerIdProvider(stored).analyzerName(), model);
}

void TstR35RecordingImport::progressEstimate_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<quint64>("total");
    // RUV, PQR and PQS (and PQT for the models with transients) twice, VOV once, PQA twice or
    // (two aggregate passes from 1.17 on) four times; the files of point 2 and of days outside
    // the range do not count.
    QTest::newRow("two aggregate passes") << "OQT-R35"
                                          << "1.30" << quint64(2 * 5000 + 4 * 9000 + 300);
    QTest::newRow("one aggregate pass") << "OQT-R35"
                                        << "1.10" << quint64(2 * 5000 + 2 * 9000 + 300);
    QTest::newRow("transients of R43") << "OQT-R43"
                                       << "1.30" << quint64(2 * (5000 + 800) + 4 * 9000 + 300);
}

void TstR35RecordingImport::progressEstimate()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(quint64, total);
    QList<Vtl::SimCard::File> recordings;
    for (const QString& text : {QStringLiteral("POINT1/20260302/26030201.PQA:9000"),
                                QStringLiteral("POINT1/20260303/26030301.PQT:800"),
                                QStringLiteral("POINT1/20260302/26030201.VOV:300"),
                                QStringLiteral("POINT1/20260303/26030301.PQR:5000"),
                                QStringLiteral("POINT1/20260310/26031001.PQA:700"),
                                QStringLiteral("POINT2/20260302/26030201.PQA:500")}) {
        Vtl::SimCard::File file;
        QVERIFY(Vtl::SimCard::parseFile(text, &file));
        recordings << file;
    }
    Vtl::SimR35Identity identity;
    identity.firmwareVersion = firmware;
    identity.model = model;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 9, recordings, testKey()));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    const std::unique_ptr<Vtl15CeimR35ArchImportStrategy> strategy =
        model == QLatin1String("OQT-R43")
        ? std::unique_ptr<Vtl15CeimR35ArchImportStrategy>(
            new Vtl15CeimR43ArchImportStrategy(card, archive, kRange, 0))
        : std::make_unique<Vtl15CeimR35ArchImportStrategy>(card, archive, kRange, 0);
    QCOMPARE(strategy->context().totalBytes(), total);
}

void TstR35RecordingImport::aggregatePasses_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("fastStream");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QStringList>("labels");
    const QString fast = QStringLiteral(" IMPORT.FAST.STREAM");
    const QString standard = QStringLiteral(" IMPORT.STANDARD");
    const QString user = QStringLiteral(" IMPORT.USER");
    // From the model's recording-format version on ("1.17" for the R35 line, "1.10" for the
    // OQT-R18, "0.00" for the OQT-R82): the fast-stream or else the standard pass, then always
    // the user pass; below it one pass of the older header, its line without a label.
    QTest::newRow("R35 1.17 neither flag") << "OQT-R35"
                                           << "1.17" << false << false << QStringList{user};
    QTest::newRow("R35 1.17 fast stream") << "OQT-R35"
                                          << "1.17" << true << false << QStringList{fast, user};
    QTest::newRow("R35 1.17 standard") << "OQT-R35"
                                       << "1.17" << false << true << QStringList{standard, user};
    QTest::newRow("R35 both flags: no standard pass")
        << "OQT-R35"
        << "1.17" << true << true << QStringList{fast, user};
    QTest::newRow("R35 1.16 older header") << "OQT-R35"
                                           << "1.16" << true << true << QStringList{QString()};
    QTest::newRow("R64 1.16 older header") << "OQT-R64"
                                           << "1.16" << false << false << QStringList{QString()};
    QTest::newRow("R43 1.17 standard") << "OQT-R43"
                                       << "1.17" << false << true << QStringList{standard, user};
    QTest::newRow("R18 1.10") << "OQT-R18"
                              << "1.10" << true << false << QStringList{fast, user};
    QTest::newRow("R18 1.09 older header") << "OQT-R18"
                                           << "1.09" << true << false << QStringList{QString()};
    QTest::newRow("R82 any version") << "OQT-R82"
                                     << "0.50" << true << false << QStringList{fast, user};
}

// The passes of the aggregate step, by the labels of their log lines, as the stored identity's
// version and the configuration's flags choose them.
void TstR35RecordingImport::aggregatePasses()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, fastStream);
    QFETCH(bool, standard);
    QFETCH(QStringList, labels);
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 3, {}, testKey()));
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(model);
    QVERIFY(module && module->importStrategyFactory());
    std::unique_ptr<Vtl15IeimImportStrategy> created =
        module->importStrategyFactory()->createStrategy(
            card, dir.filePath(QStringLiteral("out.trvar20")), kRange, 0);
    auto* strategy = dynamic_cast<Vtl15CeimR35ArchImportStrategy*>(created.get());
    QVERIFY(strategy);
    QCOMPARE(statusToString(strategy->importAnalyzer()), statusToString(Status_Ok));
    QCOMPARE(statusToString(strategy->importConfiguration()), statusToString(Status_Ok));
    strategy->context().setFastStream(fastStream);
    strategy->context().setStandardAggregation(standard);
    QStringList lines;
    strategy->context().setLineSink([&lines](const QString& line) { lines << line; });
    // The card has no aggregate files: every pass imports nothing and succeeds.
    QCOMPARE(statusToString(strategy->importAggregate()), statusToString(Status_Ok));
    QStringList found;
    const QString step = QStringLiteral("::importAggregate()");
    for (const QString& line : qAsConst(lines)) {
        QVERIFY2(line.startsWith(QStringLiteral("l:")), qPrintable(line));
        const int at = line.indexOf(step);
        QVERIFY2(at > 0, qPrintable(line));
        found << line.mid(at + step.size());
    }
    QCOMPARE(found, labels);
}

void TstR35RecordingImport::failedImportKeepsTheArchive_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<Status>("expected");
    QTest::newRow("no configuration") << "POINT1/POINT1.PQC" << Status_NoResources;
    QTest::newRow("no identification") << "ID.OQT" << Status_NotSet;
}

void TstR35RecordingImport::failedImportKeepsTheArchive()
{
    QFETCH(QString, removed);
    QFETCH(Status, expected);
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 5, {}, testKey()));
    QVERIFY(QFile::remove(card + QLatin1Char('/') + removed));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 before;
        QCOMPARE(before.create(archive, 1), Status_Ok);
        QCOMPARE(before.addEntryData(QStringLiteral("before"), QByteArray("old"), false),
                 Status_Ok);
        QCOMPARE(before.close(), Status_Ok);
    }
    const QByteArray bytesBefore = fileBytes(archive);
    if (expected == Status_NotSet)
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Configuratioin file .* not found"));
    QCOMPARE(runImport(card, archive), expected);
    QCOMPARE(fileBytes(archive), bytesBefore);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.trvar20"});
}

VTL_TEST_MAIN_CORE(TstR35RecordingImport)
void TstR35RecordingImport::importEndsAtItsTotal_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<quint64>("total");
    // The files of progressEstimate: RUV, PQR and PQS twice, VOV once, PQA four times from 1.17
    // on; the R18 counts RUV, PQR and PQA twice and VOV once, whatever its version.
    QTest::newRow("R35") << "OQT-R35"
                         << "1.30" << quint64(2 * 5000 + 4 * 9000 + 300);
    QTest::newRow("R18") << "OQT-R18"
                         << "1.10" << quint64(2 * (5000 + 9000) + 300);
    // Stopped at the identity step, below the R18's 0.30.
    QTest::newRow("R18 stopped at its first step") << "OQT-R18"
                                                   << "0.29" << quint64(2 * (5000 + 9000) + 300);
}

// Whatever becomes of the import, its last progress notice tells it done: done equal to the total
// the model estimates.
void TstR35RecordingImport::importEndsAtItsTotal()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(quint64, total);
    QList<Vtl::SimCard::File> recordings;
    for (const QString& text : {QStringLiteral("POINT1/20260302/26030201.PQA:9000"),
                                QStringLiteral("POINT1/20260302/26030201.VOV:300"),
                                QStringLiteral("POINT1/20260303/26030301.PQR:5000")}) {
        Vtl::SimCard::File file;
        QVERIFY(Vtl::SimCard::parseFile(text, &file));
        recordings << file;
    }
    Vtl::SimR35Identity identity;
    identity.firmwareVersion = firmware;
    identity.model = model;
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, identity, 9, recordings, testKey()));
    quint64 lastTotal = 0;
    quint64 lastDone = 0;
    VtlTest::ImportRun run;
    run.range = kRange;
    run.total = &lastTotal;
    run.done = &lastDone;
    VtlTest::runImportThread(card, dir.filePath(QStringLiteral("out.trvar20")), run);
    QCOMPARE(lastTotal, total);
    QCOMPARE(lastDone, total);
}

#include "tst_r35recordingimport.moc"
