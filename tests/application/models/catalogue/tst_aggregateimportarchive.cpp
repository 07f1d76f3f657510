// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// ctest-labels: integration
// The archives that imports of an OQT-R35 card write through the importer thread, pinned byte
// for byte: days of 10-minute data of every quantity with the norm's records, events and
// oscillograms (the whole recording and a part of it), and 200-ms blocks of voltage and current
// whose values change from block to block (clean, and with damaged bytes inside a file). A
// faster import must store the same entries with the same bytes in the same file layout; the
// sums pinned here are those of the archives the import wrote before it was made faster.

#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ImportWaveformReaders.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "SimRecordingSignal.h"
#include "SimRecordingWriter.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15SmstDataType.h"
#include "VtlTest.h"
#include "WaveformReaders.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

const QDate kFirstDay(2026, 3, 2);
constexpr qint64 kFirstDayMs = 1772409600000; // 2026-03-02 00:00 UTC
constexpr qint64 kMinuteMs = 60000;
constexpr int kLeadingColumns = 6;

using VtlTest::fileBytes;
using VtlTest::writeFile;

// 32-bit FNV-1a.
quint32 sumOf(const QByteArray& bytes, quint32 sum = 2166136261u)
{
    for (const char byte : bytes)
        sum = (sum ^ quint8(byte)) * 16777619u;
    return sum;
}

Vtl15CmtDateTime at(int day, int hour)
{
    return Vtl15CmtDateTime::fromQDateTime(
        QDateTime(kFirstDay.addDays(day), QTime(hour, 0), Qt::UTC));
}

// The point's configuration at 200 ms of every value kind, voltage and current registered with
// their average, least and largest values; the frame with its CRC.
QByteArray fastConfiguration()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    for (auto kind : {OqtMeterRecordingConfiguration::ValueKind_General,
                      OqtMeterRecordingConfiguration::ValueKind_Voltage,
                      OqtMeterRecordingConfiguration::ValueKind_Current})
        config.setAveragingTime(kind, Averaging_200ms);
    for (int id : {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_1_Current}) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id)) {
            group->parameterConfig().setRegisterAverage(true);
            group->parameterConfig().setRegisterMinimum(true);
            group->parameterConfig().setRegisterMaximum(true);
        }
    }
    // Fixed registration intervals: by default they start at the time the record is made.
    const Vtl15CmsTimeInterval interval(at(0, 0), at(0, 0), false, false);
    for (auto number :
         {Vtl15CmgR35Consts::RegIntervalNumber_1, Vtl15CmgR35Consts::RegIntervalNumber_2,
          Vtl15CmgR35Consts::RegIntervalNumber_3, Vtl15CmgR35Consts::RegIntervalNumber_4})
        config.setRegistrationInterval(number, interval);
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray frame;
    if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
        return QByteArray();
    return frame + Vtl15CmgR35CrcCalculator().calculate(frame);
}

// The bytes the point's record columns take after the header's leading columns, as the import
// cuts them.
int payloadBytes(const QString& card, const QString& scratch)
{
    Vtl15CeaArchiverTRVAR20 probe;
    if (probe.create(scratch, 4) != Status_Ok
        || probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false) != Status_Ok
        || probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false)
            != Status_Ok)
        return 0;
    const PqaRecordedPoint point = readRecordedPoint(probe);
    if (!point.settings)
        return 0;
    int bytes = 0;
    const QVector<Vtl15SmstColumnDescription> columns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    for (int i = kLeadingColumns; i < columns.size(); ++i) {
        if (columns.at(i).dataType() < DataType_Invalid)
            bytes += storedSizeOf(columns.at(i).dataType());
    }
    return bytes;
}

// Values that change from block to block (and from byte to byte): a linear congruential run
// seeded by the block's begin.
QByteArray variedPayload(int bytes, qint64 fromMs)
{
    QByteArray payload(bytes, '\0');
    quint32 state = quint32(fromMs / 200) * 2654435761u + 1;
    for (int i = 0; i < bytes; ++i) {
        state = state * 1664525u + 1013904223u;
        payload[i] = char(state >> 24);
    }
    return payload;
}

// A card whose point 1 recorded minutes of 200-ms blocks of voltage and current.
bool writeFastCard(const QString& card, int minutes)
{
    if (!Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()))
        return false;
    const QByteArray frame = fastConfiguration();
    if (frame.isEmpty() || !writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), frame))
        return false;
    const int bytes = payloadBytes(card, card + QStringLiteral("/../probe.trvar20"));
    if (bytes == 0)
        return false;
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kFirstDayMs;
    plan.endMs = kFirstDayMs + minutes * kMinuteMs;
    plan.partFiles = true;
    plan.pqaAveragingCode = quint8(Averaging_200ms);
    plan.pqaPeriodMs = 200;
    plan.pqaPayload = [bytes](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return variedPayload(bytes, fromMs);
    };
    return Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan});
}

// Damaged bytes in the middle of every aggregate file of the card: a run of bytes that opens
// with a block's magic, and a block's bytes overwritten.
bool damageAggregateFiles(const QString& card)
{
    QDirIterator it(card + QStringLiteral("/POINT1"), {QStringLiteral("*.PQA")}, QDir::Files,
                    QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray bytes = fileBytes(path);
        if (bytes.size() < 1000)
            continue;
        const int middle = bytes.size() / 2;
        bytes.insert(middle, QByteArray("AG\x07garbage-AG", 13));
        for (int i = 0; i < 20; ++i)
            bytes[middle / 3 + i] = char(0x41 + i);
        if (!writeFile(path, bytes))
            return false;
        any = true;
    }
    return any;
}

// Reads the archive and lists every entry as "name size sum".
QStringList entrySums(const QString& path)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return {};
    QStringList names = archive.entryNames();
    names.sort();
    QStringList sums;
    for (const QString& name : names) {
        const QByteArray bytes = archive.readEntry(name);
        sums << QStringLiteral("%1 %2 %3")
                    .arg(name)
                    .arg(bytes.size())
                    .arg(sumOf(bytes), 8, 16, QLatin1Char('0'));
    }
    return sums;
}

} // namespace

class TstAggregateImportArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void archiveIsAsBefore_data();
    void archiveIsAsBefore();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstAggregateImportArchive::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();
    setImportOscillogramsReaderFactory(createOscillogramsReader);
}

void TstAggregateImportArchive::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory());
}

void TstAggregateImportArchive::archiveIsAsBefore_data()
{
    QTest::addColumn<int>("fastMinutes");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<Vtl15CmtDateTimeRange>("range");
    // The damaged bytes the passes report, summed.
    QTest::addColumn<int>("damagedBytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QString>("fileSum");
    QTest::addColumn<QString>("aggregateSum");

    // Without 200-ms minutes: three days of the simulator's standard recording, the user's and
    // the norm's records with events and oscillograms (a stretch of them around each
    // disturbance, so that every event's begin is noted with its waveform).
    const Vtl15CmtDateTimeRange days(at(0, 0), at(3, 0));
    QTest::newRow("10-minute days") << 0 << false << days << 0 << 63 << 862953 << "d3eb43e9"
                                    << "dacafcf9";
    QTest::newRow("part of the 10-minute days")
        << 0 << false << Vtl15CmtDateTimeRange(at(0, 13), at(2, 7)) << 0 << 55 << 515945
        << "8730539b"
        << "d20600c0";
    const Vtl15CmtDateTimeRange fast(at(0, 0), at(0, 1));
    QTest::newRow("200-ms blocks") << 20 << false << fast << 0 << 19 << 267971 << "2f1be3f8"
                                   << "b81753a5";
    // Each pass reports the damaged bytes: the 13 inserted ones and the block whose bytes were
    // overwritten, each a run of its own.
    QTest::newRow("200-ms blocks, damaged")
        << 20 << true << fast << 194 << 19 << 267899 << "a5040b45"
        << "b935293b";
}

void TstAggregateImportArchive::archiveIsAsBefore()
{
    QFETCH(int, fastMinutes);
    QFETCH(bool, damaged);
    QFETCH(Vtl15CmtDateTimeRange, range);
    QFETCH(int, damagedBytes);
    QFETCH(int, entries);
    QFETCH(int, fileSize);
    QFETCH(QString, fileSum);
    QFETCH(QString, aggregateSum);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    if (fastMinutes > 0) {
        QVERIFY(writeFastCard(card, fastMinutes));
    } else {
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(
            Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kFirstDay, 3));
    }
    if (damaged)
        QVERIFY(damageAggregateFiles(card));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QStringList reports;
    VtlTest::ImportRun run;
    run.range = range;
    run.reports = &reports;
    QCOMPARE(statusToString(VtlTest::runImportThread(card, archive, run)),
             statusToString(Status_Ok));
    // Each pass reports each run of damaged bytes once, with its size.
    int reportedBytes = 0;
    int damagedRuns = 0;
    for (const QString& report : qAsConst(reports)) {
        if (report.startsWith(QLatin1String("PQA "))) {
            reportedBytes += report.mid(4).toInt();
            ++damagedRuns;
        }
    }
    QCOMPARE(reportedBytes, damagedBytes);
    QCOMPARE(damagedRuns, damaged ? 4 : 0);

    // The aggregate entries (rows, time indexes, recorded ranges) by name, size and sum, and
    // the whole file. The column list the import keeps beside each set's rows is an entry of
    // its own: the rows' entries are those the import wrote before it.
    const QStringList sums = entrySums(archive);
    QString aggregates;
    for (const QString& line : sums) {
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        if (name.startsWith(QLatin1String("A1")) && !name.endsWith(QLatin1String("/c")))
            aggregates += line + QLatin1Char('\n');
    }
    QCOMPARE(int(sums.size()), entries);
    QCOMPARE(QString::number(sumOf(aggregates.toUtf8()), 16), aggregateSum);
    const QByteArray bytes = fileBytes(archive);
    QCOMPARE(int(bytes.size()), fileSize);
    QCOMPARE(QString::number(sumOf(bytes), 16), fileSum);
}

VTL_TEST_MAIN_CORE(TstAggregateImportArchive)
#include "tst_aggregateimportarchive.moc"
