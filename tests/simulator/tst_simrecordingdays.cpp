// ctest-labels: integration
// ctest-links: vtl_agents_core vtl_engines_presentation vtl_models_projections
// The card the simulator program writes with --recording-days, imported through the importer
// thread with the installed models: the R35 family's point 1 and the Linux-based meters'
// recording folder, under the newer and the earlier block headers, and the R26 family's point 1
// in its own day files with the layout-0 block headers, over the recorded days as the user picks
// them. Every aggregate block is read in the program's own record columns and every event is of a
// kind the recording configuration registers (no report of skipped or refused records), the
// archive's table readers give back the synthetic signal (230 V on the phase voltages and 50 Hz),
// the event entries the disturbances with their times and voltages (the R26 family's from its
// 26-byte records), and the oscillograms and RMS records of the R35 family and of the Linux-based
// meters the disturbances (the meters' from their recording folder); where the record holds the active-energy
// counters, they count the signal's power from the recording's start. The R35 family's cards under the newer
// headers are recorded against EN 50160 and keep the norm's record, whose ten-minute voltages
// read back the same. An import of the whole recording keeps the recorded days and their events.
// A card of the norm's data alone holds the norm's blocks only, and registers no user's quantity.

#include "A1StoredColumns.h"
#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ImportWaveformReaders.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "UserFolders.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestAggregatePresentationProvider.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CestWaveformMetaDataReader.h"
#include "Vtl15CmaHistoryProjectionGeneral.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "Vtl15RegistrationStandardMode.h"
#include "Vtl15SmstDataType.h"
#include "VtlTest.h"
#include "WaveformReaders.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

const char* const kKeyText = "00112233445566778899aabbccddeeff";
constexpr int kDays = 2;
// Ten-minute blocks of the recorded days.
constexpr int kBlocks = kDays * 144;

// Runs the simulator program until it listens (the card is written before that), then stops it.
bool writeCardWithTheProgram(const QStringList& arguments)
{
    QProcess simulator;
    simulator.start(QStringLiteral(VTL_SIMULATOR_EXECUTABLE),
                    arguments + QStringList{QStringLiteral("--port"), QStringLiteral("0")});
    if (!simulator.waitForStarted(VtlTest::kWaitTimeoutMs))
        return false;
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("listening tcp") && clock.elapsed() < VtlTest::kWaitTimeoutMs
           && simulator.state() == QProcess::Running) {
        simulator.waitForReadyRead(50);
        output += simulator.readAllStandardOutput();
    }
    simulator.terminate();
    simulator.waitForFinished(VtlTest::kWaitTimeoutMs);
    return output.contains("listening tcp");
}

Status runImport(const QString& source, const QString& archive, QStringList* reports)
{
    VtlTest::ImportRun run;
    // The recorded days, as the user picks them on the timeline.
    run.range = Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromDate(2026, 1, 1),
                                      Vtl15CmtDateTime::fromDate(2026, 1, 1 + kDays));
    run.reports = reports;
    return VtlTest::runImportThread(source, archive, run);
}

// The signal's value of a column the check knows, or a negative number for the others.
double expectedValue(const Vtl15CmgValueType& type)
{
    const int channel = int(type.channel());
    if (type.measureType() == MTVoltage && channel <= MeasureChannel_L3N
        && type.value() == Vtl15CmgValueType::kValueAverage)
        return 230.0;
    if (type.measureType() == MTVoltageFreq)
        return 50.0;
    // Every interharmonic 0.5 % of its fundamental: 230 V and 5 A.
    if (type.measureType() == MTVoltageInterharmonics && channel <= MeasureChannel_L3N)
        return 230.0 * 0.005;
    if (type.measureType() == MTCurrentInterharmonics && channel >= MeasureChannel_L1
        && channel <= MeasureChannel_L3)
        return 5.0 * 0.005;
    // The active-energy counters at the first block's end: 230 V x 5 A x cos 30 degrees for ten
    // minutes on each phase, three times that on the total.
    const double phaseWh = 230.0 * 5.0 * std::cos(M_PI / 6.0) / 6.0;
    if (type.measureType() == MTEnergyPPositive && channel >= MeasureChannel_L1
        && channel <= MeasureChannel_L3)
        return phaseWh;
    if (type.measureType() == MTEnergyPPositive && channel == MeasureChannel_Total)
        return 3.0 * phaseWh;
    // The powers of each phase, three times them on the total.
    const bool phase = channel >= MeasureChannel_L1 && channel <= MeasureChannel_L3;
    const double phases = phase ? 1.0 : channel == MeasureChannel_Total ? 3.0 : -1.0;
    if (type.measureType() == MTPowerP && phases > 0)
        return phases * 230.0 * 5.0 * std::cos(M_PI / 6.0);
    if ((type.measureType() == MTPowerQBudeanu || type.measureType() == MTPowerQIEEE1459)
        && phases > 0)
        return phases * 230.0 * 5.0 * std::sin(M_PI / 6.0);
    return -1.0;
}

// The recorded point as the aggregate import is built over it from the archive's general
// presentation and the aggregation provider over that general section: the point's own
// sections, with those two put in place of the ones its settings decode to.
struct ProvidersPoint
{
    Vtl15CpsMeasurementPoint point;
    Vtl15CestA1SchemaSettingsAdapter adapter{point};
};

PqaRecordedPoint readPointThroughProviders(const Vtl15IeaArchiver& archive)
{
    auto holder = std::make_shared<ProvidersPoint>();
    const Vtl15CestPointPresentationProvider decoded(archive, holder->point);
    PqaRecordedPoint recorded;
    if (!decoded.isAdapted())
        return recorded;
    const Vtl15CestGeneralPresentationProvider general(archive);
    holder->point.general() = general.general();
    const Vtl15CestAggregatePresentationProvider aggregate(archive, holder->point.general());
    holder->point.aggregate() = aggregate.aggregate();
    recorded.en50160 = holder->point.general().isEn50160();
    recorded.settings = std::shared_ptr<const Vtl15IestA1SchemaSettings>(holder, &holder->adapter);
    return recorded;
}

// Every entry of the aggregated records (names beginning "A1"), by name.
QMap<QString, QByteArray> aggregateEntries(const QString& path)
{
    QMap<QString, QByteArray> entries;
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return entries;
    for (const QString& name : archive.entryNames()) {
        if (name.startsWith(QLatin1String("A1")))
            entries.insert(name, archive.readEntry(name));
    }
    return entries;
}

} // namespace

class TstSimRecordingDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(QByteArray::fromHex(kKeyText)));
        installProgramModels(true);
        installRecordedPointSource();
        // The norms of the program, by which the stored settings name their norm's kind.
        NormTracker::instance()->initialise(m_folders.path());
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void importsWithoutDamagedBytes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        // The recording is evaluated against EN 50160 and keeps the norm's record.
        QTest::addColumn<bool>("norm");
        // The configuration registers the voltage events coded with their phase as well (the
        // firmware of both event-availability levels).
        QTest::addColumn<bool>("codedEvents");
        // The record keeps the active-energy counters of the phases and the total (the OQT-R18's
        // clamps and the R26 family's records give none).
        QTest::addColumn<bool>("energy");
        // The record keeps the interharmonics of the phase voltages and currents (the R35
        // family's models).
        QTest::addColumn<bool>("interharmonics");
        // The card keeps the oscillograms and RMS records of the disturbances (the R26 family's
        // simulated cards hold none).
        QTest::addColumn<bool>("waveforms");
        QTest::newRow("OQT-R35 separate records") << "OQT-R35"
                                                  << "1.30" << true << true << true << true << true;
        QTest::newRow("OQT-R35 earlier headers")
            << "OQT-R35"
            << "1.10" << false << false << true << true << true;
        QTest::newRow("OQT-R18") << "OQT-R18"
                                 << "1.30" << false << true << false << false << true;
        QTest::newRow("OQT-R18P") << "OQT-R18P"
                                  << "1.30" << false << true << false << false << true;
        QTest::newRow("OQT-R43") << "OQT-R43"
                                 << "1.30" << true << true << true << true << true;
        QTest::newRow("OQT-R64") << "OQT-R64"
                                 << "1.30" << true << true << true << true << true;
        QTest::newRow("OQT-R69") << "OQT-R69"
                                 << "1.30" << true << true << true << true << true;
        QTest::newRow("OQT-R82") << "OQT-R82"
                                 << "1.30" << true << true << true << true << true;
        QTest::newRow("OQT-R57") << "OQT-R57"
                                 << "1.20" << false << true << true << false << true;
        QTest::newRow("HQZ-R57") << "HQZ-R57"
                                 << "1.16" << false << true << true << false << true;
        QTest::newRow("DVX-R91") << "DVX-R91"
                                 << "3.21" << false << true << true << false << true;
        QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                    << "3.21" << false << true << true << false << true;
        QTest::newRow("JMV-R91 earlier headers")
            << "JMV-R91"
            << "3.09" << false << true << true << false << true;
        QTest::newRow("OQT-R26") << "OQT-R26"
                                 << "1.30" << false << false << false << false << false;
        QTest::newRow("OQT-R26K") << "OQT-R26K"
                                  << "1.18" << false << false << false << false << false;
        QTest::newRow("OQT-R26Kx") << "OQT-R26Kx"
                                   << "1.18" << false << false << false << false << false;
    }

    void importsWithoutDamagedBytes()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(bool, norm);
        QFETCH(bool, codedEvents);
        QFETCH(bool, energy);
        QFETCH(bool, interharmonics);
        QFETCH(bool, waveforms);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(
            writeCardWithTheProgram({QStringLiteral("--model"), model, QStringLiteral("--firmware"),
                                     firmware, QStringLiteral("--card"), card,
                                     QStringLiteral("--id-key"), QString::fromLatin1(kKeyText),
                                     QStringLiteral("--recording-days"), QString::number(kDays)}));

        // A download takes the recording from below the layout's recordings folder (REG/ on the
        // Linux-based meters, the card itself for the others).
        const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
        QVERIFY(layout);
        const QString source = layout->pointFolderPrefix().isEmpty()
            ? card
            : QDir(card).filePath(layout->pointFolderPrefix());
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(source, archive, &reports)), statusToString(Status_Ok));
        // Nothing was skipped as damaged or refused: the events the card holds are of the
        // kinds its recording configuration registers.
        QCOMPARE(reports, QStringList());

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        int checked = 0;
        int energyColumns = 0;
        int interharmonicColumns[2] = {0, 0};
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15SmstColumnDescription& column = file.column;
            const double expected = expectedValue(column.valueType());
            if (expected < 0)
                continue;
            const Averaging averaging = Averaging(column.averaging());
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(column.valueType(), averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            // The first block of the recording holds no disturbance.
            QVERIFY(table->seekToIndex(0).isValid());
            const quint8 measure = column.valueType().measureType();
            const bool interharmonic =
                measure == MTVoltageInterharmonics || measure == MTCurrentInterharmonics;
            // The interharmonics are small: to their stored steps of 10 mV and 1 mA.
            const double scale = interharmonic ? 1000.0 : 10.0;
            QCOMPARE(qRound(table->value(0) * scale), qRound(expected * scale));
            ++checked;
            if (measure == MTEnergyPPositive)
                ++energyColumns;
            if (interharmonic)
                ++interharmonicColumns[measure == MTVoltageInterharmonics ? 0 : 1];
        }
        // Orders 0 to 50 of the phase voltages and currents, where the model measures them.
        const int orders = interharmonics ? 3 * 51 : 0;
        QCOMPARE(interharmonicColumns[0], orders);
        QCOMPARE(interharmonicColumns[1], orders);
        QVERIFY2(checked > 0, "the recording holds voltage or frequency averages");
        // L1, L2, L3 and the total, where the model's record keeps the energy counters.
        QCOMPARE(energyColumns, energy ? 4 : 0);

        // The norm's record, which the norm report reads: the ten-minute voltages of every
        // block, as the signal gives them.
        const Vtl15CestSchemaProvider normProvider(stored, 1);
        QCOMPARE(normProvider.general().isEn50160(), norm);
        if (norm) {
            QVERIFY(normProvider.a1Schema());
            const Vtl15CmstA1Files normFiles(normProvider.a1Schema()->columns());
            int phases = 0;
            for (const Vtl15CmstA1Files::FileColumn& file : normFiles.files()) {
                const Vtl15CmgValueType type = file.column.valueType();
                const Averaging averaging = Averaging(file.column.averaging());
                if (type.measureType() != MTVoltage || int(type.channel()) > MeasureChannel_L3N
                    || type.value() != Vtl15CmgValueType::kValueAverage
                    || averaging != Averaging_10min || file.column.a1Kind() != 1)
                    continue;
                auto table = createTableReader(
                    stored, Vtl15SmstAveragingChoice(averaging, false), normFiles.files(),
                    {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                    Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()),
                    0, 1.0, 1.0, QSharedPointer<RamSortingCache>::create());
                QVERIFY(table);
                QCOMPARE(table->rowCount(), kBlocks);
                QVERIFY(table->seekToIndex(0).isValid());
                QCOMPARE(qRound(table->value(0) * 10), 2300);
                ++phases;
            }
            QCOMPARE(phases, 3);
        }

        // Each day's dip of L1, swell of L2 and interruption of L3, with the times and the
        // residual voltage the simulator recorded: plain events of their phases, or, where the
        // configuration registers the events of a polyphase system, the phase components of
        // those events (kind, bit 16) and no plain events beside them.
        QVERIFY(stored.entryNames().contains(
            QLatin1String(Vtl15CestEventsStorageWriter::kRecordsEntry)));
        const Vtl15CmtDateTimeRange recorded(Vtl15CmtDateTime::fromDate(2026, 1, 1),
                                             Vtl15CmtDateTime::fromDate(2026, 1, 1 + kDays));
        Vtl15CestEventsStorageReader reader(stored, recorded);
        QCOMPARE(statusToString(reader.attach()), statusToString(Status_Ok));
        {
            // The day table counts the event types the analysis asks for: those of the
            // recording's settings under the norm recorded with it (the events it forces too).
            const Vtl15CestGeneralPresentationProvider general(stored);
            const Vtl15CestEventPresentationProvider events(stored, general.general());
            Vtl15CestEventsStorageReader analysed(stored, events.event().checkedEventValueTypes(0),
                                                  recorded);
            QCOMPARE(statusToString(analysed.attach()), statusToString(Status_Ok));
        }
        Vtl15IestEventsReader::Filter plain;
        Vtl15IestEventsReader::Filter components;
        for (quint8 phase = 0; phase < 3; ++phase) {
            for (qint32 kind = 1; kind <= 3; ++kind) {
                plain.insert(Vtl15CmgValueMacroType(0, phase, kind));
                components.insert(Vtl15CmgValueMacroType(0, phase, kind | 16));
            }
        }
        const Vtl15IestEventsReader::Events read =
            reader.events(recorded, codedEvents ? components : plain);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(QDate(2026, 1, 1), kDays);
        QCOMPARE(read.size(), signal.disturbances().size());
        if (codedEvents)
            QCOMPARE(reader.events(recorded, plain).size(), 0);
        for (int i = 0; i < read.size(); ++i) {
            const Vtl::SimDisturbance& d = signal.disturbances().at(i);
            const Vtl15CmgValueType type = read.at(i).eventId().valueType();
            QCOMPARE(int(type.measureType()), 0);
            QCOMPARE(int(type.channel()), d.phase);
            QCOMPARE(int(type.value()), codedEvents ? d.kind | 16 : int(d.kind));
            QCOMPARE(qint64(read.at(i).begin().nanoseconds() / 1000000), d.beginMs);
            QCOMPARE(qint64(read.at(i).end().nanoseconds() / 1000000), d.endMs());
            QCOMPARE(read.at(i).extremeValue(), float(d.volts));
        }
        // The polyphase events coded with their phase (kind, per-phase bit 8, phase bit
        // 32 << phase), which the norm report's statistics of a polyphase system count, where the
        // recording's configuration registers them.
        Vtl15IestEventsReader::Filter coded;
        for (quint8 phase = 0; phase < 3; ++phase) {
            for (qint32 kind = 1; kind <= 3; ++kind)
                coded.insert(Vtl15CmgValueMacroType(0, phase, kind | 8 | (32 << phase)));
        }
        const Vtl15IestEventsReader::Events codedRead = reader.events(recorded, coded);
        QCOMPARE(codedRead.size(), codedEvents ? read.size() : 0);
        for (int i = 0; i < codedRead.size(); ++i) {
            const Vtl15CmgValueType type = codedRead.at(i).eventId().valueType();
            QCOMPARE(int(type.channel()), i % 3);
            QCOMPARE(int(type.value()), (i % 3 + 1) | 8 | (32 << (i % 3)));
            QCOMPARE(codedRead.at(i).begin(), read.at(i).begin());
            QCOMPARE(codedRead.at(i).end(), read.at(i).end());
        }

        if (!waveforms)
            return;
        // The oscillograms the simulator wrote around each disturbance (touching records of the
        // phases' wave from 100 ms before its begin to 100 ms or more after its end): the wave of
        // the disturbed phase found at the begin, 50 ms later and at the end, which the analysis
        // looks at, and the L1 wave not an hour before; every sample read there on the recorded
        // wave (within the steps of the stored samples).
        const std::unique_ptr<Vtl15IestWaveformReader> oscillograms =
            createOscillogramsReader(stored);
        QCOMPARE(statusToString(oscillograms->open()), statusToString(Status_Ok));
        QVERIFY(!oscillograms->valueTypes().isEmpty());
        const Vtl15CmgValueType l1 = oscillograms->valueTypes().first();
        const quint8 phase = Vtl15CestWaveformMetaDataReader::channelBit(l1);
        QVERIFY(phase < 3);
        // The recorded voltage wave of a phase.
        const auto waveOfPhase = [&oscillograms](quint8 channel) {
            for (const Vtl15CmgValueType& type : oscillograms->valueTypes()) {
                if (type.measureType() == 0
                    && Vtl15CestWaveformMetaDataReader::channelBit(type) == channel)
                    return type;
            }
            return Vtl15CmgValueType();
        };
        for (const Vtl15CmstSingleEvent& event : read) {
            const Vtl15CmgValueType disturbed = waveOfPhase(event.eventId().valueType().channel());
            QVERIFY2(oscillograms->isAvailable(disturbed, event.begin()),
                     qPrintable(event.begin().toQDateTime().toString(Qt::ISODateWithMs)));
            const Vtl15CmtDateTime late =
                event.begin() + Vtl15CmtDateTimeSpan::fromMilliseconds(50);
            QVERIFY(oscillograms->isAvailable(disturbed, late));
            QVERIFY(oscillograms->isAvailable(disturbed, event.end()));
            QVERIFY(oscillograms->isAvailable(l1, late));
            QVERIFY(
                !oscillograms->isAvailable(l1, event.begin() - Vtl15CmtDateTimeSpan::fromHours(1)));
            const Vtl15SmgrDots dots = oscillograms->read(l1, late, false);
            QVERIFY(!dots.isEmpty());
            for (const Vtl15SmgrDot& dot : dots)
                QVERIFY2(qAbs(dot.y - signal.voltsAt(phase, dot.x / 1000)) < 2.0,
                         qPrintable(QStringLiteral("%1 V at %2 ns").arg(dot.y).arg(dot.x)));
        }
        QCOMPARE(oscillograms->close(), Status_Ok);

        // The RMS records the simulator wrote around each disturbance's begin.
        const std::unique_ptr<Vtl15IestWaveformReader> rms = createRmsReader(stored);
        QCOMPARE(statusToString(rms->open()), statusToString(Status_Ok));
        QVERIFY(!rms->valueTypes().isEmpty());
        for (const Vtl15CmstSingleEvent& event : read) {
            QVERIFY(rms->isAvailable(rms->valueTypes().first(), event.begin()));
            QVERIFY(!rms->read(rms->valueTypes().first(), event.begin(), false).isEmpty());
        }
        QCOMPARE(rms->close(), Status_Ok);
    }

    // The README card's recording (--recording-waveforms) keeps an oscillogram at the end of each
    // averaging period: the measurements table marks a row by the wave that ends at the row's
    // time. Also the row at 02:00, whose period ends 250 ms before the day's dip (its waveform
    // stretch from 02:00:00.150), and the dip's own wave is still found at its begin.
    void averagingOscillogramsMarkTheirRows()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram({QStringLiteral("--model"), QStringLiteral("OQT-R69P"),
                                         QStringLiteral("--card"), card, QStringLiteral("--id-key"),
                                         QString::fromLatin1(kKeyText),
                                         QStringLiteral("--recording-days"), QString::number(kDays),
                                         QStringLiteral("--recording-waveforms")}));
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const std::unique_ptr<Vtl15IestWaveformReader> oscillograms =
            createOscillogramsReader(stored);
        QCOMPARE(statusToString(oscillograms->open()), statusToString(Status_Ok));
        // The value type the measurements table asks for its oscillogram column.
        const Vtl15CmgValueType rowMark(0, 254, Vtl15CmgValueType::kValueMinimum, 7);
        const auto at = [](int hour, int minute, int ms = 0) {
            return Vtl15CmtDateTime::fromQDateTime(
                QDateTime(QDate(2026, 1, 1), QTime(hour, minute, 0, ms), Qt::UTC));
        };
        for (const Vtl15CmtDateTime& row : {at(1, 50), at(2, 0), at(2, 10), at(9, 0)})
            QVERIFY2(oscillograms->isAvailable(rowMark, row),
                     qPrintable(row.toQDateTime().toString(Qt::ISODateWithMs)));
        const Vtl15CmgValueType l1 = oscillograms->valueTypes().first();
        QVERIFY(oscillograms->isAvailable(l1, at(2, 0, 250)));
        QVERIFY(!oscillograms->read(l1, at(2, 0, 300), false).isEmpty());
        QCOMPARE(oscillograms->close(), Status_Ok);
    }

    // The general page's history band over the README card's recording: the norm's rows (every
    // ten minutes and shorter) and the user's ten-minute rows put a dot into every ten-minute
    // interval of the recorded days, and the oscillograms kept at the ends of the averaging
    // periods one into every hour, on each of the four lines of the two families.
    void generalBandShowsTheRowsAndWaveformsOfBothFamilies()
    {
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram({QStringLiteral("--model"), QStringLiteral("OQT-R69P"),
                                         QStringLiteral("--card"), card, QStringLiteral("--id-key"),
                                         QString::fromLatin1(kKeyText),
                                         QStringLiteral("--recording-days"), QString::number(kDays),
                                         QStringLiteral("--recording-waveforms")}));
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        // The program's oscillograms reader, by which the import marks the rows with a waveform.
        setImportOscillogramsReaderFactory(createOscillogramsReader);
        const Status imported = runImport(card, archive, &reports);
        setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory());
        QCOMPARE(statusToString(imported), statusToString(Status_Ok));
        auto stored = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(stored->open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        Vtl15CmaHistoryProjectionGeneral band;
        band.bind(stored, nullptr, nullptr, nullptr);

        constexpr quint64 kTenMinutesNs = 600000000000ull;
        const quint64 first = Vtl15CmtDateTime::fromDate(2026, 1, 1).nanoseconds();
        const Vtl15CmtDateTimeRange days(Vtl15CmtDateTime::fromNanoseconds(first),
                                         Vtl15CmtDateTime::fromDate(2026, 1, 1 + kDays));
        // The lines and the intervals each is asked to mark: every ten-minute interval for the
        // rows, every hour for the waveforms.
        struct Expected
        {
            int kind;
            quint64 intervalNs;
        };
        constexpr quint64 kHourNs = 6 * kTenMinutesNs;
        for (const Expected& expected :
             {Expected{Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsStandard, kTenMinutesNs},
              Expected{Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsStandard, kHourNs},
              Expected{Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsUser, kTenMinutesNs},
              Expected{Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsUser, kHourNs}}) {
            const int line = band.lineOfKind(expected.kind);
            QVERIFY2(line >= 0, qPrintable(QString::number(expected.kind)));
            const QString name = band.lineName(uint(line));
            // Four pixels a ten-minute interval.
            const QVector<Vtl15CmtDateTime> dots = band.lineDots(days, uint(line), 0, kBlocks * 4);
            const int intervals = int(quint64(kDays) * 144 * kTenMinutesNs / expected.intervalNs);
            QVector<bool> met(intervals, false);
            for (const Vtl15CmtDateTime& dot : dots) {
                const quint64 ns = dot.nanoseconds();
                if (ns <= first)
                    continue;
                const quint64 interval = (ns - first - 1) / expected.intervalNs;
                if (interval < quint64(intervals))
                    met[int(interval)] = true;
            }
            QCOMPARE(QString::number(met.count(true)) + ' ' + name,
                     QString::number(intervals) + ' ' + name);
        }
    }

    void earlierColumnListIsNotReadWrong_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("read");
        // The archive as the import writes it, and as an earlier build kept it without the list.
        QTest::newRow("as imported") << "" << true;
        QTest::newRow("no list") << "no list" << true;
        // The user's records laid out with a column fewer than the schema gives now, told by the
        // list or, without one, by the length of the records.
        QTest::newRow("list of a column fewer") << "list of a column fewer" << false;
        QTest::newRow("no list, shorter records") << "shorter records" << false;
    }

    // An archive of a build whose schemas gave other columns is read as it was written or not at
    // all: the schema of its records is refused, never read with columns in the wrong places.
    void earlierColumnListIsNotReadWrong()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram(
            {QStringLiteral("--model"), QStringLiteral("OQT-R35"), QStringLiteral("--firmware"),
             QStringLiteral("1.30"), QStringLiteral("--card"), card, QStringLiteral("--id-key"),
             QString::fromLatin1(kKeyText), QStringLiteral("--recording-days"),
             QString::number(kDays)}));
        const QString imported = dir.filePath(QStringLiteral("imported.trvar20"));
        QCOMPARE(statusToString(runImport(card, imported, nullptr)), statusToString(Status_Ok));

        Vtl15CeaArchiverTRVAR20 source;
        QCOMPARE(source.open(imported, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QVERIFY(source.entryNames().contains(a1ColumnsEntryName(0)));
        QVector<Vtl15SmstColumnDescription> columns;
        QVERIFY(A1StoredColumns::decode(source.readEntry(a1ColumnsEntryName(0)), &columns));
        {
            const Vtl15CestSchemaProvider provider(source, 0);
            QVERIFY(provider.a1Schema());
            QCOMPARE(columns, provider.a1Schema()->columns().columns());
        }
        // The last column of the ten-minute records, which the earlier list did not have.
        int dropped = -1;
        int droppedBytes = 0;
        int recordBytes = 0;
        for (int i = 0; i < columns.size(); ++i) {
            if (rowAveraging(columns.at(i).dataType(), columns.at(i).averaging())
                != Averaging_10min)
                continue;
            dropped = i;
            droppedBytes = storedSizeOf(columns.at(i).dataType());
            recordBytes += droppedBytes;
        }
        QVERIFY(dropped >= 0 && droppedBytes > 0);
        const QString tenMinutes = a1DataEntryName(0, Averaging_10min);
        QCOMPARE(source.readEntry(tenMinutes).size(), kBlocks * recordBytes);

        const QString path = dir.filePath(QStringLiteral("earlier.trvar20"));
        Vtl15CeaArchiverTRVAR20 copy;
        QCOMPARE(copy.create(path, 4), Status_Ok);
        for (const QString& name : source.entryNames()) {
            QByteArray bytes = source.readEntry(name);
            if (name == a1ColumnsEntryName(0) && !earlier.isEmpty()) {
                if (earlier != QLatin1String("list of a column fewer"))
                    continue;
                QVector<Vtl15SmstColumnDescription> fewer = columns;
                fewer.remove(dropped);
                bytes = A1StoredColumns::encode(fewer);
            }
            if (name == tenMinutes && earlier == QLatin1String("shorter records")) {
                QByteArray shorter;
                for (int at = 0; at + recordBytes <= bytes.size(); at += recordBytes)
                    shorter += bytes.mid(at, recordBytes - droppedBytes);
                bytes = shorter;
            }
            QCOMPARE(copy.addEntryData(name, bytes, true), Status_Ok);
        }
        QCOMPARE(copy.close(), Status_Ok);

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider provider(stored, 0);
        QCOMPARE(provider.columnsAgree(), read);
        QCOMPARE(bool(provider.a1Schema()), read);
        QCOMPARE(Vtl15CestSchemaProvider::archiveColumnsAgree(stored), read);
        if (!read)
            return;
        // Read as written: the ten-minute phase voltages of every block.
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            if (type.measureType() != MTVoltage || type.channel() != MeasureChannel_L1N
                || type.value() != Vtl15CmgValueType::kValueAverage
                || file.column.averaging() != Averaging_10min)
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(Averaging_10min, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(type, Averaging_10min, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            QVERIFY(table->seekToIndex(0).isValid());
            QCOMPARE(qRound(table->value(0) * 10), 2300);
            return;
        }
        QFAIL("no ten-minute voltage of L1");
    }

    void wholeRecordingKeepsItsEvents_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("OQT-R35") << "OQT-R35"
                                 << "1.30";
        QTest::newRow("DVX-R91") << "DVX-R91"
                                 << "3.21";
    }

    // An import of the whole recording (no range chosen) keeps the recorded days as the archive's
    // range, and every disturbance as an event within it.
    void wholeRecordingKeepsItsEvents()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(
            writeCardWithTheProgram({QStringLiteral("--model"), model, QStringLiteral("--firmware"),
                                     firmware, QStringLiteral("--card"), card,
                                     QStringLiteral("--id-key"), QString::fromLatin1(kKeyText),
                                     QStringLiteral("--recording-days"), QString::number(kDays)}));
        const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(model);
        QVERIFY(layout);
        const QString source = layout->pointFolderPrefix().isEmpty()
            ? card
            : QDir(card).filePath(layout->pointFolderPrefix());
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QCOMPARE(statusToString(VtlTest::runImportThread(source, archive)),
                 statusToString(Status_Ok));

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CmtDateTimeRange recorded(Vtl15CmtDateTime::fromDate(2026, 1, 1),
                                             Vtl15CmtDateTime::fromDate(2026, 1, 1 + kDays));
        Vtl15CmtDateTimeRange range;
        {
            Vtl15CestMetaConfigReader meta(stored);
            QCOMPARE(statusToString(meta.attach()), statusToString(Status_Ok));
            range = meta.readRange();
        }
        QCOMPARE(range, recorded);
        Vtl15CestEventsStorageReader reader(stored, range);
        QCOMPARE(statusToString(reader.attach()), statusToString(Status_Ok));
        Vtl15IestEventsReader::Filter voltages;
        for (quint8 phase = 0; phase < 3; ++phase) {
            for (qint32 kind = 1; kind <= 3; ++kind) {
                voltages.insert(Vtl15CmgValueMacroType(0, phase, kind));
                voltages.insert(Vtl15CmgValueMacroType(0, phase, kind | 16));
            }
        }
        QCOMPARE(
            reader.events(range, voltages).size(),
            Vtl::SimRecordingCard::standardSignal(QDate(2026, 1, 1), kDays).disturbances().size());
    }

    // The point's mains system and norm as the options choose them: the configuration and the
    // NORM.CFG the import reads name them, and the averages of the active and reactive powers of
    // the phases and the total hold the signal's. The simulated model's recording is imported as
    // its link hands it over (its data folder), whose point is a frame that keeps every norm's
    // mode; its card in a reader keeps the R43 line's second layout, which codes none of them.
    void recordsTheChosenMainsAndNorm_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("norm");
        QTest::addColumn<int>("mode");
        const QString micro = QStringLiteral("microinstallations_50kW.xml");
        QTest::newRow("defaults") << "OQT-R35" << QStringList() << 3
                                  << QStringLiteral("en50160_lv_pl.xml")
                                  << int(RegistrationStandardMode::EN50160);
        QTest::newRow("inverter, micro-installations")
            << "OQT-R35"
            << QStringList{QStringLiteral("--recording-mains"), QStringLiteral("16"),
                           QStringLiteral("--recording-norm"), micro}
            << 16 << micro << int(RegistrationStandardMode::Microinstallations_10s);
        QTest::newRow("simulated model, inverter, micro-installations")
            << "OQT-R69P"
            << QStringList{QStringLiteral("--recording-mains"), QStringLiteral("16"),
                           QStringLiteral("--recording-norm"), micro}
            << 16 << micro << int(RegistrationStandardMode::Microinstallations_10s);
        const QString nec = QStringLiteral("nec22087_default.xml");
        QTest::newRow("simulated model, NEC 220.87 load study")
            << "OQT-R69P" << QStringList{QStringLiteral("--recording-norm"), nec} << 3 << nec
            << int(RegistrationStandardMode::NEC22087);
    }

    void recordsTheChosenMainsAndNorm()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, options);
        QFETCH(int, mains);
        QFETCH(QString, norm);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram(
            QStringList{QStringLiteral("--model"), model, QStringLiteral("--firmware"),
                        QStringLiteral("1.30"), QStringLiteral("--card"), card,
                        QStringLiteral("--id-key"), QString::fromLatin1(kKeyText),
                        QStringLiteral("--recording-days"), QString::number(kDays)}
            + options));
        const QString data = Vtl::SimCard::simulatorDataFolder(model);
        const QString source = data.isEmpty() ? card : QDir(card).filePath(data);
        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(source, archive, &reports)), statusToString(Status_Ok));
        QCOMPARE(reports.join(QLatin1Char('\n')), QString());

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        QCOMPARE(int(provider.general().mainsType()), mains);
        QCOMPARE(provider.general().normName(), norm);
        // The registration mode the configuration stores (the analyzer's own code).
        QCOMPARE(provider.general().registrationModeRead(), mode);
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        QMap<int, QList<int>> powerChannels;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            if (type.measureType() != MTPowerP && type.measureType() != MTPowerQBudeanu
                && type.measureType() != MTPowerQIEEE1459)
                continue;
            if (type.value() != Vtl15CmgValueType::kValueAverage)
                continue;
            const Averaging averaging = Averaging(file.column.averaging());
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            QVERIFY(table->seekToIndex(0).isValid());
            QCOMPARE(qRound(table->value(0) * 10), qRound(expectedValue(type) * 10));
            powerChannels[int(type.measureType())] << int(type.channel());
        }
        // P and Q of L1, L2, L3 and the total.
        QCOMPARE(powerChannels.size(), 2);
        for (const QList<int>& channels : powerChannels)
            QCOMPARE(channels.size(), 4);

        // The phase voltages' averages the configuration registers, whatever the norm: under a
        // norm that forces other statistics than the default one (a NEC load study forces only
        // the average currents) the recording keeps them and they read back the signal's.
        QList<int> voltageChannels;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            const Averaging averaging = Averaging(file.column.averaging());
            if (type.measureType() != MTVoltage || type.channel() > MeasureChannel_L3N
                || type.value() != Vtl15CmgValueType::kValueAverage
                || averaging != provider.general().averagingTime(0))
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            QVERIFY(table->seekToIndex(0).isValid());
            QCOMPARE(qRound(table->value(0) * 10), qRound(expectedValue(type) * 10));
            voltageChannels << int(type.channel());
        }
        QCOMPARE(voltageChannels.size(), 3);

        // The norm's ten-minute rows as the norm report reads them (with the fast stream for a
        // micro-installation norm): a micro-installation norm keeps the active power of the
        // phases and the total, by which its report tells the periods' power classes apart.
        const bool micro = provider.general().isNormMicroinstallations();
        QCOMPARE(micro, mode == int(RegistrationStandardMode::Microinstallations_10s));
        const Vtl15CestSchemaProvider normProvider(stored, micro ? 3 : 1);
        QVERIFY(normProvider.a1Schema());
        const Vtl15CmstA1Files normFiles(normProvider.a1Schema()->columns());
        QList<int> normPowerChannels;
        for (const Vtl15CmstA1Files::FileColumn& file : normFiles.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            const Averaging averaging = Averaging(file.column.averaging());
            if (type.measureType() != MTPowerP || type.value() != Vtl15CmgValueType::kValueAverage
                || averaging != Averaging_10min)
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), normFiles.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            QVERIFY(table->seekToIndex(kBlocks - 1).isValid());
            QCOMPARE(qRound(table->value(0) * 10), qRound(expectedValue(type) * 10));
            normPowerChannels << int(type.channel());
        }
        std::sort(normPowerChannels.begin(), normPowerChannels.end());
        const QList<int> phasesAndTotal = {MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3,
                                           MeasureChannel_Total};
        QCOMPARE(normPowerChannels, micro ? phasesAndTotal : QList<int>());

        // The phase currents' ten-minute averages asked for by the hour through the merged-period
        // reader, in the user's record and in the norm's: an hour's rows each day, the signal's
        // 5 A, also in the micro-installation norm's record, which stores 10-second rows besides.
        QList<int> hourlyNormCurrents;
        for (const Vtl15CestSchemaProvider* set : {&provider, &normProvider}) {
            const Vtl15CmstA1Files setFiles(set->a1Schema()->columns());
            for (const Vtl15CmstA1Files::FileColumn& file : setFiles.files()) {
                const Vtl15CmgValueType type = file.column.valueType();
                if (type.measureType() != MTCurrent || type.channel() < MeasureChannel_L1
                    || type.channel() > MeasureChannel_L3
                    || type.value() != Vtl15CmgValueType::kValueAverage
                    || file.column.averaging() != Averaging_10min)
                    continue;
                auto table = createTableReader(
                    stored, *set, Vtl15SmstAveragingChoice(Averaging_60min, true), setFiles.files(),
                    {Vtl15CmgValueTypeWithUnit(type, Averaging_10min, 0)},
                    Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()),
                    1.0, 1.0, QSharedPointer<RamSortingCache>::create());
                QVERIFY2(table, qPrintable(QString::number(type.channel())));
                QCOMPARE(table->rowCount(), kDays * 24);
                for (int row : {0, kDays * 24 - 1}) {
                    QVERIFY(table->seekToIndex(row).isValid());
                    QCOMPARE(qRound(table->value(0) * 10), 50);
                }
                if (set == &normProvider)
                    hourlyNormCurrents << int(type.channel());
            }
        }
        QCOMPARE(hourlyNormCurrents.size(), micro ? 3 : 0);

        // What the micro-installation report's power table counts besides: the active power of
        // every 10 seconds (the additional averaging's record) and of every quarter hour.
        QMap<int, QList<int>> fastAndQuarterChannels;
        for (const Vtl15CmstA1Files::FileColumn& file : normFiles.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            const Averaging averaging = Averaging(file.column.averaging());
            const bool fast = type.measureType() == MTPowerP && averaging == Averaging_10s;
            const bool quarter =
                type.measureType() == MTPowerP15Min && averaging == Averaging_15min;
            if ((!fast && !quarter) || type.value() != Vtl15CmgValueType::kValueAverage)
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), normFiles.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kDays * (fast ? 8640 : 96));
            const quint64 first = table->seekToIndex(0).nanoseconds();
            QCOMPARE(table->seekNext().nanoseconds() - first,
                     quint64(fast ? 10 : 900) * 1000000000u);
            Vtl15CmgValueType sameAsTenMinutes = type;
            sameAsTenMinutes.setMeasureType(MTPowerP);
            QCOMPARE(qRound(table->value(0) * 10), qRound(expectedValue(sameAsTenMinutes) * 10));
            QVERIFY(table->seekToIndex(table->rowCount() - 1).isValid());
            QCOMPARE(qRound(table->value(0) * 10), qRound(expectedValue(sameAsTenMinutes) * 10));
            fastAndQuarterChannels[averaging] << int(type.channel());
        }
        for (QList<int>& channels : fastAndQuarterChannels)
            std::sort(channels.begin(), channels.end());
        QCOMPARE(fastAndQuarterChannels.value(Averaging_10s),
                 micro ? phasesAndTotal : QList<int>());
        QCOMPARE(fastAndQuarterChannels.value(Averaging_15min),
                 micro ? phasesAndTotal : QList<int>());

        // A load study keeps its norm record at 15 minutes: the currents of the phases with the
        // record's interval flags, a row for each quarter hour.
        if (!provider.general().isNormNec22087())
            return;
        const Averaging quarter = Averaging_15min;
        for (quint8 phase : {MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3}) {
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(quarter, false), normFiles.files(),
                {Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(MTTimeFlags, 254, 254, 0), quarter, 0),
                 Vtl15CmgValueTypeWithUnit(
                     Vtl15CmgValueType(MTCurrent, phase, Vtl15CmgValueType::kValueAverage, 0),
                     quarter, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY2(table, qPrintable(QString::number(phase)));
            QCOMPARE(table->rowCount(), kDays * 96);
            const quint64 first = table->seekToIndex(0).nanoseconds();
            QCOMPARE(table->seekNext().nanoseconds() - first, quint64(900) * 1000000000u);
            QCOMPARE(table->value(0), 0.0);
            QCOMPARE(qRound(table->value(1) * 10), 50);
        }
    }

    // The aggregate import reads the recording's aggregation from the point its stored settings
    // decode to (under a norm, read again by the aggregation provider over the recorded general
    // section). Built instead from the general presentation and the aggregation provider over its
    // general section, the same card imports to the same aggregated records, entry for entry and
    // byte for byte, under each norm, the NEC load study's among them.
    void providersImportTheSameRecords_data() { recordsTheChosenMainsAndNorm_data(); }
    void providersImportTheSameRecords()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram(
            QStringList{QStringLiteral("--model"), model, QStringLiteral("--firmware"),
                        QStringLiteral("1.30"), QStringLiteral("--card"), card,
                        QStringLiteral("--id-key"), QString::fromLatin1(kKeyText),
                        QStringLiteral("--recording-days"), QString::number(kDays)}
            + options));
        const QString data = Vtl::SimCard::simulatorDataFolder(model);
        const QString source = data.isEmpty() ? card : QDir(card).filePath(data);
        const QString throughPoint = dir.filePath(QStringLiteral("point.trvar20"));
        QCOMPARE(statusToString(runImport(source, throughPoint, nullptr)),
                 statusToString(Status_Ok));
        struct SourceBack
        {
            ~SourceBack() { installRecordedPointSource(); }
        } sourceBack;
        setPqaRecordedPointSource(readPointThroughProviders);
        const QString throughProviders = dir.filePath(QStringLiteral("providers.trvar20"));
        QCOMPARE(statusToString(runImport(source, throughProviders, nullptr)),
                 statusToString(Status_Ok));

        const QMap<QString, QByteArray> expected = aggregateEntries(throughPoint);
        const QMap<QString, QByteArray> entries = aggregateEntries(throughProviders);
        QVERIFY(expected.contains(a1PeriodsEntryName(0)));
        QVERIFY(
            std::any_of(expected.keyBegin(), expected.keyEnd(), [&expected](const QString& name) {
                return name.startsWith(QLatin1String("A1/b"))
                    && expected.value(name).size() > kBlocks;
            }));
        QCOMPARE(entries.keys(), expected.keys());
        for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry)
            QVERIFY2(entries.value(entry.key()) == entry.value(), qPrintable(entry.key()));
    }

    // With --recording-data standard the card keeps the norm's record alone: every aggregate
    // block is one of the norm's (the clock-aligned code 18), one per ten minutes of the days, and
    // the import reads them all without a damaged byte. The archive's user's record holds no
    // period, the norm's gives back the ten-minute voltages of every block, and the
    // disturbances are kept as events.
    void standardDataAloneKeepsTheNormsRecord_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("OQT-R35") << "OQT-R35";
        // The R43 line's point file in the second layout.
        QTest::newRow("OQT-R69") << "OQT-R69";
    }
    void standardDataAloneKeepsTheNormsRecord()
    {
        QFETCH(QString, model);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card"));
        QVERIFY(writeCardWithTheProgram(
            {QStringLiteral("--model"), model, QStringLiteral("--firmware"), QStringLiteral("1.30"),
             QStringLiteral("--card"), card, QStringLiteral("--id-key"),
             QString::fromLatin1(kKeyText), QStringLiteral("--recording-days"),
             QString::number(kDays), QStringLiteral("--recording-data"),
             QStringLiteral("standard")}));
        // The norm's averaging code in the newer block headers, at byte 7.
        constexpr char kNormBlock = 18;
        int blocks = 0;
        QDirIterator files(card, {QStringLiteral("*.PQA")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (int offset = 0; offset + 8 <= bytes.size();) {
                QCOMPARE(bytes.at(offset + 7), kNormBlock);
                const int length = qFromLittleEndian<quint16>(bytes.constData() + offset + 2);
                QVERIFY(length > 8);
                offset += length;
                ++blocks;
            }
        }
        QCOMPARE(blocks, kBlocks);

        const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
        QStringList reports;
        QCOMPARE(statusToString(runImport(card, archive, &reports)), statusToString(Status_Ok));
        QCOMPARE(reports, QStringList());
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        quint64 userPeriods = 1;
        QCOMPARE(stored.entrySize(a1PeriodsEntryName(0), userPeriods), Status_Ok);
        QCOMPARE(userPeriods, quint64(0));
        // The recorded configuration registers no value of any quantity for the user's record.
        const Vtl15CestSchemaProvider userProvider(stored, 0);
        for (int measure = 0; measure <= MTUnknown; ++measure) {
            for (int source = Vtl15CmgValueType::kValueMinimum;
                 source <= Vtl15CmgValueType::kValueInstantaneous; ++source)
                QVERIFY2(!userProvider.aggregate().storedChecked(MeasureType(measure), source),
                         qPrintable(QStringLiteral("%1 %2").arg(measure).arg(source)));
        }

        const Vtl15CestSchemaProvider normProvider(stored, 1);
        QVERIFY(normProvider.general().isEn50160());
        QVERIFY(normProvider.a1Schema());
        const Vtl15CmstA1Files normFiles(normProvider.a1Schema()->columns());
        int phases = 0;
        for (const Vtl15CmstA1Files::FileColumn& file : normFiles.files()) {
            const Vtl15CmgValueType type = file.column.valueType();
            const Averaging averaging = Averaging(file.column.averaging());
            if (type.measureType() != MTVoltage || int(type.channel()) > MeasureChannel_L3N
                || type.value() != Vtl15CmgValueType::kValueAverage || averaging != Averaging_10min)
                continue;
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), normFiles.files(),
                {Vtl15CmgValueTypeWithUnit(type, averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY(table);
            QCOMPARE(table->rowCount(), kBlocks);
            QCOMPARE(qRound(table->value(0) * 10), 2300);
            ++phases;
        }
        QCOMPARE(phases, 3);

        // Each day's dip, swell and interruption, as plain events of their phases or as the
        // phase components of the polyphase events.
        const Vtl15CmtDateTimeRange recorded(Vtl15CmtDateTime::fromDate(2026, 1, 1),
                                             Vtl15CmtDateTime::fromDate(2026, 1, 1 + kDays));
        Vtl15CestEventsStorageReader reader(stored, recorded);
        QCOMPARE(statusToString(reader.attach()), statusToString(Status_Ok));
        Vtl15IestEventsReader::Filter voltageEvents;
        for (quint8 phase = 0; phase < 3; ++phase) {
            for (qint32 kind = 1; kind <= 3; ++kind) {
                voltageEvents.insert(Vtl15CmgValueMacroType(0, phase, kind));
                voltageEvents.insert(Vtl15CmgValueMacroType(0, phase, kind | 16));
            }
        }
        QCOMPARE(
            reader.events(recorded, voltageEvents).size(),
            Vtl::SimRecordingCard::standardSignal(QDate(2026, 1, 1), kDays).disturbances().size());
    }

    // The families that keep no norm's record here (the R26 family's own record, the Linux-based
    // meters' recordings) cannot record the norm's data alone: the simulator writes no card and
    // does not start.
    void standardDataAloneNeedsTheNormsRecord_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("OQT-R26") << "OQT-R26";
        QTest::newRow("OQT-R57") << "OQT-R57";
    }
    void standardDataAloneNeedsTheNormsRecord()
    {
        QFETCH(QString, model);
        QTemporaryDir dir;
        QVERIFY(!writeCardWithTheProgram(
            {QStringLiteral("--model"), model, QStringLiteral("--card"),
             dir.filePath(QStringLiteral("card")), QStringLiteral("--id-key"),
             QString::fromLatin1(kKeyText), QStringLiteral("--recording-days"),
             QString::number(kDays), QStringLiteral("--recording-data"),
             QStringLiteral("standard")}));
    }

private:
    VtlTest::TemporaryUserFolders m_folders;
};

VTL_TEST_MAIN_CORE(TstSimRecordingDays)
#include "tst_simrecordingdays.moc"
