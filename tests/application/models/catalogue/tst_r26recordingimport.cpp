// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation
// A card folder of an OQT-R26 in the family's own layout (the simulator's R26 card: its
// identification file, "OQTR26.LOG", the points' "POINTn.PQC" and their norm files) imported
// through the importer thread with the installed models: the R26 module's strategy takes it, the
// configuration, norm configuration and log are stored as the card keeps them, and the whole-day
// aggregate files with the first block layout, written in the columns the point's configuration
// gives, come back through the archive's table readers with the recorded-point source the program
// installs. A recording under EN 50160 without a norm file on the card gets the norm built from
// the limits of its stored configuration; the oscillogram records of the RUV day files are
// stored, and a damaged or out-of-order record is reported and skipped; the 26-byte event records
// of the VOV day files are stored as the recording's events when its configuration logs them, and
// each is refused and reported with twice its size when it does not.

#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimR26Card.h"
#include "SimR26Recording.h"
#include "SimRecordingCard.h"
#include "SimRecordingWriter.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenR26NormDefaultName.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

using VtlTest::testKey;

const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

// The block header of the first layout holds the four leading columns of the R26 records.
constexpr int kLeadingColumns = 4;

using VtlTest::fileBytes;
using VtlTest::writeFile;

Vtl::SimR35Identity r26Identity()
{
    Vtl::SimR35Identity identity;
    identity.model = QStringLiteral("OQT-R26");
    identity.serialNumber = QStringLiteral("260123");
    identity.firmwareVersion = QStringLiteral("1.30");
    return identity;
}

// Point 1 with the new analyzer's defaults, with EN 50160 on and its aggregation: averages of
// voltage, powers, tan phi, harmonics, THD and unbalance, the frequency, at 10 minutes.
// flickerPlt: whether the 2-hour flicker Plt stays recorded too.
QByteArray recordingConfiguration(bool en50160 = true, bool flickerPlt = true)
{
    const Vtl15CmgMeasurementPointNumber first(0);
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(first);
    point.setEn50160Enabled(en50160);
    point.applyEn50160Averaging();
    if (!flickerPlt) {
        constexpr int kPlt = Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt;
        Vtl15CmsR26MinMax plt = point.parameterMinMax(kPlt);
        Vtl15CmsR26Group group = plt.group();
        group.setAverages(Vtl15CmsR26Averages());
        plt.setGroup(group);
        point.setParameterMinMax(kPlt, plt);
    }
    return Vtl::SimR26Card::configurationBytes(first.index(), point);
}

// Point 1 on a three-phase wye with N, EN 50160 off, its voltage events (dips, swells and
// interruptions) logged or not.
QByteArray voltageEventsConfiguration(bool logged)
{
    const Vtl15CmgMeasurementPointNumber first(0);
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(first);
    point.setEn50160Enabled(false);
    point.setMainsType(Mains_WyeN);
    Vtl15CmsR26Voltage voltage = point.voltage();
    Vtl15CmsR26Group group = voltage.group();
    group.setLoggingEnabled(logged);
    voltage.setGroup(group);
    point.setVoltage(voltage);
    return Vtl::SimR26Card::configurationBytes(first.index(), point);
}

// A recording group with the least, largest, mean and current value on.
template <typename Record>
Record everyValue(Record record)
{
    Vtl15CmsR26Group group = record.group();
    group.setAverages(Vtl15CmsR26Averages(true, true, true, true));
    record.setGroup(group);
    return record;
}

// Point 1 on a three-phase wye with N at averaging with every quantity of the R26 recorded in
// every value kind: voltages, currents, crest factors, frequency, harmonics, the powers, the
// parameters (flicker Pst and Plt among them), the energies and the harmonic groups.
QByteArray everyQuantityConfiguration(Averaging averaging)
{
    using Point = Vtl15CmsR26MeasurementPoint;
    const Vtl15CmgMeasurementPointNumber first(0);
    Point point;
    point.setDefaults(first);
    point.setMainsType(Mains_WyeN);
    point.setAveragingTime(averaging);
    point.setVoltage(everyValue(point.voltage()));
    point.setCurrent(everyValue(point.current()));
    point.setVoltageCrestFactor(everyValue(point.voltageCrestFactor()));
    point.setCurrentCrestFactor(everyValue(point.currentCrestFactor()));
    point.setFrequency(everyValue(point.frequency()));
    point.setVoltageHarmonics(everyValue(point.voltageHarmonics()));
    point.setCurrentHarmonics(everyValue(point.currentHarmonics()));
    for (int type : Point::powerTypes())
        point.setPowerMinMax(type, everyValue(point.powerMinMax(type)));
    for (int type : Point::parameterTypes())
        point.setParameterMinMax(type, everyValue(point.parameterMinMax(type)));
    for (int type : Point::energyTypes())
        point.setEnergyMinMax(type, everyValue(point.energyMinMax(type)));
    for (int group : Point::harmonicsGroups()) {
        Vtl15CmsR26Group recorded = point.harmonicsGroup(group);
        recorded.setAverages(Vtl15CmsR26Averages(true, true, true, true));
        point.setHarmonicsGroup(group, recorded);
    }
    return Vtl::SimR26Card::configurationBytes(first.index(), point);
}

// 200 ms of L1 to L3 (ten periods) from ms after midnight, in ticks of the day.
QByteArray oscillogram(quint8 version, qint64 ms, qint64 lengthMs = 200)
{
    constexpr quint8 kVoltages = 0x07;
    constexpr quint16 kTenPeriods = 0x0FFC;
    const QByteArray samples(3 * 10 * 256, '\x01');
    return Vtl::SimR26Recording::ruv(version, kVoltages, kTenPeriods, 0.5f, 0.25f, quint32(ms * 10),
                                     quint32((ms + lengthMs) * 10), samples);
}

Status runImport(const QString& source, const QString& archive, QStringList* reports = nullptr,
                 QStringList* lines = nullptr)
{
    VtlTest::ImportRun run;
    run.range = kRange;
    run.reports = reports;
    run.lines = lines;
    return VtlTest::runImportThread(source, archive, run);
}

// The import's trace lines between a step's start and its end, each without its "l:<line> " head.
QStringList stepTraces(const QStringList& lines, const QString& step)
{
    QStringList traces;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.endsWith(QStringLiteral(" ") + step + QStringLiteral(": Start"))) {
            inside = true;
            continue;
        }
        if (inside && line.contains(QStringLiteral(" ") + step + QStringLiteral(": ")))
            break;
        if (inside)
            traces.append(line.section(QLatin1Char(' '), 1));
    }
    return traces;
}

} // namespace

class TstR26RecordingImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void importsTheCardAndItsAggregates()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimR26Card::generate(card, r26Identity(), 7, {}, testKey()));
        QVERIFY(QFile::exists(card + QStringLiteral("/OQTR26.LOG")));
        // EN 50160 off: the norm step is the other test's. Flicker Plt, whose rows are those of
        // its two hours, is left out here (importsEveryRecordedColumn reads it).
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                          recordingConfiguration(false, false)));

        // The columns the recording wrote, from the point as the import will read it.
        Vtl15CeaArchiverTRVAR20 probe;
        QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
        QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
                 Status_Ok);
        QCOMPARE(
            probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
            Status_Ok);
        const PqaRecordedPoint point = readRecordedPoint(probe);
        QVERIFY(point.settings);
        const Vtl15CmimR26Schema schema(*point.settings, 0);
        const Vtl15CmstAggregateColumnDescriptionRecord record = schema.columnDescriptions();
        const QVector<Vtl15SmstColumnDescription> columns = record.columns();
        QVERIFY(columns.size() > kLeadingColumns);

        const qint64 beginMs = qint64(kRange.begin().nanoseconds() / 1000000);
        QVERIFY(Vtl::SimR26Recording::writeAggregates(
            card, 1, beginMs, RecordedAggregates::kBlocks, RecordedAggregates::kBlockMs,
            [&](int block, qint64, qint64) {
                return RecordedAggregates::payload(columns, block, kLeadingColumns);
            }));

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        QCOMPARE(reports, QStringList());

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(Vtl15CestAnalyzerIdProvider(stored).analyzerName(), QStringLiteral("OQT-R26"));
        QCOMPARE(stored.readEntry(configEntryName()),
                 fileBytes(card + QStringLiteral("/POINT1/POINT1.PQC")));
        QCOMPARE(stored.readEntry(logEntryName()), fileBytes(card + QStringLiteral("/OQTR26.LOG")));
        // Every stored quantity reads back, block by block, as the recording wrote it.
        RecordedAggregates::verifyReadBack(stored, columns);
    }

    // Every quantity the R26 records, in every value kind, flicker Plt of its two hours among
    // them: each stored column of the archive reads back as the recording wrote it, none left
    // empty.
    void importsEveryRecordedColumn()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimR26Card::generate(card, r26Identity(), 7, {}, testKey()));
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                          everyQuantityConfiguration(Averaging_10min)));

        Vtl15CeaArchiverTRVAR20 probe;
        QCOMPARE(probe.create(dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
        QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
                 Status_Ok);
        QCOMPARE(
            probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
            Status_Ok);
        const PqaRecordedPoint point = readRecordedPoint(probe);
        QVERIFY(point.settings);
        const Vtl15CmimR26Schema schema(*point.settings, 0);
        const Vtl15CmstAggregateColumnDescriptionRecord record = schema.columnDescriptions();
        const QVector<Vtl15SmstColumnDescription> columns = record.columns();
        QSet<int> measures;
        for (const Vtl15SmstColumnDescription& column : columns)
            measures.insert(int(column.valueType().measureType()));
        QVERIFY(measures.contains(MTVoltagePlt));
        QVERIFY(measures.contains(MTVoltagePst));

        const qint64 beginMs = qint64(kRange.begin().nanoseconds() / 1000000);
        QVERIFY(Vtl::SimR26Recording::writeAggregates(
            card, 1, beginMs, RecordedAggregates::kBlocks, RecordedAggregates::kBlockMs,
            [&](int block, qint64, qint64) {
                return RecordedAggregates::payload(columns, block, kLeadingColumns);
            }));

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        QCOMPARE(reports, QStringList());
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        // The stored Plt lies in the rows of its two hours, beside the 10-minute rows.
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        int plts = 0;
        const Vtl15CmstAggregateColumnDescriptionRecord recorded = provider.a1Schema()->columns();
        for (const Vtl15SmstColumnDescription& column : recorded.columns())
            plts += column.valueType().measureType() == MTVoltagePlt
                && column.averaging() == Averaging_120min;
        QCOMPARE(plts, 3);
        RecordedAggregates::verifyReadBack(stored, columns);
    }

    void normConfiguration_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<bool>("normFile");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("traces");
        const QString step = QStringLiteral(
            "virtual Vtl15::Status Vtl15::Vtl15CeimR26EN50160Configuration::import()");
        const QString cardFile =
            QStringLiteral("Vtl15::Status Vtl15::Vtl15CeimEN50160Configuration::import()");
        const QString limits = QStringLiteral(
            "static Vtl15::Status Vtl15::Vtl15IeimR26EN50160Configuration::importInternal(const "
            "QByteArray&, Vtl15::Vtl15CeaArchiverTRVAR20&)");
        // "file": the card's own norm file; "limits": built from the stored configuration. The
        // step's trace lines reach the import's log inside the step.
        QTest::newRow("card norm file") << true << true << "file" << QStringList{step, cardFile};
        QTest::newRow("limits of the configuration")
            << true << false << "limits" << QStringList{step, cardFile, limits};
        QTest::newRow("EN 50160 off") << false << true << "" << QStringList{step};
    }

    void normConfiguration()
    {
        QFETCH(bool, en50160);
        QFETCH(bool, normFile);
        QFETCH(QString, stored);
        QFETCH(QStringList, traces);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimR26Card::generate(card, r26Identity(), 3, {}, testKey()));
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                          recordingConfiguration(en50160)));
        const QString normPath = card + QStringLiteral("/POINT1/NORM.CFG");
        const QByteArray normBytes = fileBytes(normPath);
        if (!normFile)
            QVERIFY(QFile::remove(normPath));

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList lines;
        QCOMPARE(statusToString(runImport(card, archive, nullptr, &lines)),
                 statusToString(Status_Ok));
        QCOMPARE(stepTraces(lines, QStringLiteral("importEN50160Configuration")), traces);
        Vtl15CeaArchiverTRVAR20 archived;
        QCOMPARE(archived.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(archived.entryNames().contains(normConfigEntryName()), !stored.isEmpty());
        if (stored == QLatin1String("file"))
            QCOMPARE(archived.readEntry(normConfigEntryName()), normBytes);
        if (stored == QLatin1String("limits")) {
            QString name;
            QByteArray definition;
            QVERIFY(Vtl15CenNormStreamer::decodePayload(archived.readEntry(normConfigEntryName()),
                                                        name, definition));
            QCOMPARE(name, Vtl15CenR26NormDefaultName::defaultNormName());
            QVERIFY(!definition.isEmpty());
        }
    }

    // Four records of the first day and one of the second: a version-1 record and one that ends
    // before the one before it are reported once with their size and skipped, the others stored.
    void importsTheOscillograms()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimR26Card::generate(card, r26Identity(), 5, {}, testKey()));
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), recordingConfiguration()));
        const qint64 dayMs = qint64(kRange.begin().nanoseconds() / 1000000);
        const QByteArray good = oscillogram(2, 3600000);
        const QByteArray version1 = oscillogram(1, 7200000);
        const QByteArray late = oscillogram(2, 10800000);
        const QByteArray early = oscillogram(2, 1800000);
        QVERIFY(Vtl::SimR26Recording::writeDayFile(card, 1, dayMs, QStringLiteral("RUV"),
                                                   good + version1 + late + early));
        QVERIFY(Vtl::SimR26Recording::writeDayFile(card, 1, dayMs + 86400000, QStringLiteral("RUV"),
                                                   good));

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        // Both passes read the files; the first one tells of what it skipped.
        QTest::ignoreMessage(QtWarningMsg, "Invalid version 1");
        QTest::ignoreMessage(QtWarningMsg, "invalid rms record order");
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        const QString size = QString::number(version1.size());
        QCOMPARE(reports, QStringList({"RUV " + size, "RUV " + size}));

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(stored.readEntry(oscillogramIndexEntryName()).size(), 3 * 16);
    }

    void importsTheEvents_data()
    {
        QTest::addColumn<bool>("logged");
        QTest::newRow("voltage events logged") << true;
        QTest::newRow("voltage events not logged") << false;
    }

    // Each of the two days' dip of L1, swell of L2 and interruption of L3 in the day's VOV file,
    // a 26-byte record each as the family writes them.
    void importsTheEvents()
    {
        QFETCH(bool, logged);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimR26Card::generate(card, r26Identity(), 9, {}, testKey()));
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"),
                          voltageEventsConfiguration(logged)));
        const QDate first(2026, 3, 2);
        const Vtl::SimRecordingSignal signal = Vtl::SimRecordingCard::standardSignal(first, 2);
        Vtl::SimRecordingWriter::Plan plan = Vtl::SimRecordingCard::standardPlans(first, 2).first();
        plan.vovVersion = 1;
        for (int day = 0; day < 2; ++day) {
            const QByteArray events =
                Vtl::SimRecordingWriter::vov(signal, plan, first.addDays(day));
            QCOMPARE(events.size(), 3 * 26);
            QVERIFY(Vtl::SimR26Recording::writeDayFile(card, 1, plan.beginMs + day * 86400000,
                                                       QStringLiteral("VOV"), events));
        }

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        const int events = signal.disturbances().size();
        // A refused record is reported with twice its 26 bytes.
        QStringList refused;
        for (int i = 0; !logged && i < events; ++i)
            refused.append(QStringLiteral("VOV 52"));
        QCOMPARE(reports, refused);

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        Vtl15CestEventsStorageReader reader(stored, kRange);
        QCOMPARE(statusToString(reader.attach()), statusToString(Status_Ok));
        Vtl15IestEventsReader::Filter voltage;
        for (quint8 phase = 0; phase < 3; ++phase) {
            for (qint32 kind = 1; kind <= 3; ++kind)
                voltage.insert(Vtl15CmgValueMacroType(0, phase, kind));
        }
        const Vtl15IestEventsReader::Events read = reader.events(kRange, voltage);
        QCOMPARE(read.size(), logged ? events : 0);
        for (int i = 0; i < read.size(); ++i) {
            const Vtl::SimDisturbance& d = signal.disturbances().at(i);
            const Vtl15CmstSingleEvent& e = read.at(i);
            const Vtl15CmgValueType type = e.eventId().valueType();
            QCOMPARE(int(type.measureType()), 0);
            QCOMPARE(int(type.channel()), d.phase);
            QCOMPARE(int(type.value()), int(d.kind));
            QCOMPARE(qint64(e.begin().nanoseconds() / 1000000), d.beginMs);
            QCOMPARE(qint64(e.end().nanoseconds() / 1000000), d.endMs());
            QCOMPARE(e.extremeValue(), float(d.volts));
        }
    }
};

VTL_TEST_MAIN_CORE(TstR26RecordingImport)
#include "tst_r26recordingimport.moc"
