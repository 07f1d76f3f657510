// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation Qt5::Sql
// An analysis file of the earlier generation (a SQLite database with the tables
// "measurementpoint" and "selections") imported whole through the importer thread with the
// installed models: the R26 module's factory takes it when no card strategy does; "analyzer"
// holds the stored identity, "config" the configuration frame with its revision byte restored by
// the CRC, "normConfig" the norm of the point's EN 50160 limits as the card import stores it,
// "metaConfig" the recorded range. Its oscillograms ("ruv_v1") and events ("vov") come
// back through the archive's oscillogram and event readers, its aggregated rows ("pqa") through
// the archive's table readers (a 10-minute record's 60 values of the 10-second frequency from
// rows of their own); rows that do not fit are reported
// and skipped, the rest is kept. The identity is decoded and must name an R26-family
// model at "1.00" or later (as numbers). The import reads through a connection of its own, removed
// afterwards: a second import works, and a default connection of someone else is left alone.

#include "A1SchemaChoice.h"
#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ImportWaveformReaders.h"
#include "ModelModules.h"
#include "Norm.h"
#include "R26AnalysisColumnNames.h"
#include "RecordedPointSource.h"
#include "SimIdentityRecord.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CeimR26AnalysisEN50160Configuration.h"
#include "Vtl15CeimR26AnalysisImportStrategy.h"
#include "Vtl15CeimR26AnalysisOscillograms.h"
#include "Vtl15CeimR26SqlVOVRawDataFeeder.h"
#include "Vtl15CenR26NormDefaultName.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestEventsStorageReader.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmimSqlImportContex.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimR26EN50160Configuration.h"
#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15SmstDataType.h"
#include "VtlTest.h"
#include "WarningCollector.h"
#include "WaveformReaders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

using namespace Vtl15;

namespace {

using VtlTest::identityRecord;
using VtlTest::testKey;

// 2026-03-02 00:00 and 2026-03-03 12:00:00.123456 UTC in microseconds.
constexpr quint64 kFromUs = Q_UINT64_C(1772409600000000);
// 36 hours after kFromUs, so the recording covers one whole day and half of the next. The odd 456
// microseconds are there to be cut off: the range read back must end at the whole millisecond.
constexpr quint64 kToUs = Q_UINT64_C(1772539200123456);
// Counted in the CRC of configurationBlob() but left out of the bytes it returns, as the table
// holds the configuration without its revision byte.
constexpr char kRevision = 2;

// The stored configuration: a body and the CRC of the revision byte and the body.
QByteArray configurationBlob(bool crcValid)
{
    // 36 characters repeated four times make 144 bytes. With the revision byte in front that is
    // the size of 145 named in the warning refusedFiles() expects.
    const QByteArray body = QByteArray("recording configuration of the point").repeated(4);
    QByteArray crc = Vtl15CmgR26CrcCalculator().calculate(QByteArray(1, kRevision) + body);
    // An XOR with a value other than zero changes the byte whatever it held, so the CRC is sure to
    // be wrong.
    if (!crcValid)
        crc[0] = char(crc[0] ^ 0x5A);
    return body + crc;
}

// One row of "ruv_v1".
struct OscillogramRow
{
    // One bit per channel: the low four are voltages, the high four currents. 0x11 is thus one
    // voltage and one current, 0x0F four voltages. The record carries one scale for each bit set.
    quint8 channels = 0;
    // One bit per period, of which the lowest two stand for no samples. 0x0FFC has bits 2 to 11
    // set, ten periods. The sample block must hold 256 bytes for each remaining period of each
    // channel.
    quint16 periods = 0;
    quint64 beginUs = 0;
    quint64 endUs = 0;
    float voltageScale = 0;
    float currentScale = 0;
    QByteArray samples;
};

// One row of "vov".
struct EventRow
{
    // Group, channel and type each become a single byte of the event record. They are plain ints
    // here so that a test can store a number that does not fit.
    int group = 0;
    int channel = 0;
    int type = 0;
    quint64 startUs = 0;
    quint64 endUs = 0;
    float triggeredAt = 0;
    float value = 0;
    float average = 0;
};

// Creates both tables, even for empty lists, and returns false at the first statement that fails.
// The INSERTs name no columns, so the values must be bound in the order of the CREATE TABLE
// statements.
bool writeRecordedTables(QSqlDatabase& db, const QVector<OscillogramRow>& oscillograms,
                         const QVector<EventRow>& events)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE ruv_v1 (ucChannel INTEGER, usPeriodsMap INTEGER, "
                                   "uiTimeBegin INTEGER, uiTimeEnd INTEGER, fVoltageScale REAL, "
                                   "fCurrentScale REAL, ascSample BLOB)"))
        || !query.exec(QStringLiteral("CREATE TABLE vov (ucGroup INTEGER, ucChannel INTEGER, "
                                      "ucType INTEGER, uiStartTime INTEGER, uiEndTime INTEGER, "
                                      "fTriggeredAt REAL, fValue REAL, fAvg REAL)")))
        return false;
    for (const OscillogramRow& row : oscillograms) {
        if (!query.prepare(QStringLiteral("INSERT INTO ruv_v1 VALUES (?, ?, ?, ?, ?, ?, ?)")))
            return false;
        query.addBindValue(row.channels);
        query.addBindValue(row.periods);
        // The times are cast because SQLite's integers are signed 64-bit; the microsecond times
        // used here fit well within them.
        query.addBindValue(qlonglong(row.beginUs));
        query.addBindValue(qlonglong(row.endUs));
        query.addBindValue(row.voltageScale);
        query.addBindValue(row.currentScale);
        query.addBindValue(row.samples);
        if (!query.exec())
            return false;
    }
    for (const EventRow& row : events) {
        if (!query.prepare(QStringLiteral("INSERT INTO vov VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        query.addBindValue(row.group);
        query.addBindValue(row.channel);
        query.addBindValue(row.type);
        query.addBindValue(qlonglong(row.startUs));
        query.addBindValue(qlonglong(row.endUs));
        query.addBindValue(row.triggeredAt);
        query.addBindValue(row.value);
        query.addBindValue(row.average);
        if (!query.exec())
            return false;
    }
    return true;
}

// Writes the identity, the configuration and the range; the recorded tables are added when both
// lists are given, one alone adds neither. The data is stored as passed, so callers hand in
// pointImage().mid(1), the image without its revision byte. Returns false if the file does not
// open or any statement fails.
bool writeAnalysisFile(const QString& path, const QByteArray& identity, const QByteArray& data,
                       const QVector<OscillogramRow>* oscillograms = nullptr,
                       const QVector<EventRow>* events = nullptr)
{
    bool ok = false;
    {
        // A named connection keeps the default one untouched. The inner block ends the life of the
        // database and query objects before removeDatabase(), which warns that the connection is
        // still in use if one of them is left.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE measurementpoint (aucMeterId BLOB, "
                                           "aucData BLOB)"))
                && query.exec(QStringLiteral(
                    "CREATE TABLE selections (id TEXT, ullFrom INTEGER, ullTo INTEGER)"))
                && query.prepare(QStringLiteral("INSERT INTO measurementpoint VALUES (?, ?)"));
            if (ok) {
                // A null array is bound as a typed SQL NULL, which gives a row without an
                // identity; refusedFiles() uses this for its "no identity" case.
                query.addBindValue(identity.isNull() ? QVariant(QVariant::ByteArray) : identity);
                query.addBindValue(data);
                ok = query.exec();
            }
            // The row "total" holds the recorded range that the import turns into the archive's
            // meta configuration.
            ok = ok
                && query.exec(QStringLiteral("INSERT INTO selections VALUES ('total', %1, %2)")
                                  .arg(kFromUs)
                                  .arg(kToUs));
            if (ok && oscillograms && events)
                ok = writeRecordedTables(db, *oscillograms, *events);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.writer"));
    return ok;
}

// Runs the whole import in the importer thread, for point 2, the number pointImage() gives its
// point. The pointers are optional outputs for the reported lines, the progress total and the log.
Status runImport(const QString& source, const QString& archive, QStringList* reports = nullptr,
                 quint64* total = nullptr, QStringList* lines = nullptr)
{
    VtlTest::ImportRun run;
    run.point = 2;
    run.reports = reports;
    run.total = total;
    run.lines = lines;
    return VtlTest::runImportThread(source, archive, run);
}

constexpr quint64 kDayUs = Q_UINT64_C(86400000000);
constexpr quint64 kHourUs = Q_UINT64_C(3600000000);
constexpr quint64 kMsUs = 1000;

// The numbered image of point 2 with its checksum: a wye system with N at 50 Hz whose voltage
// events are logged; with aggregates, the voltages and currents are aggregated (their averages
// and maxima); en50160: recorded under the norm.
// A recording group with the least, largest, mean and current value on.
template <typename Record>
Record everyValue(Record record)
{
    // group() is taken into a local copy, so the changed group has to be put back into the record
    // and the record, by the caller, into the point. Everything else in the group, the logging
    // flag for one, stays as it was.
    Vtl15CmsR26Group group = record.group();
    group.setAverages(Vtl15CmsR26Averages(true, true, true, true));
    record.setGroup(group);
    return record;
}

// Every quantity of the R26 recorded in every value kind (flicker Pst and Plt among them), at
// 10 minutes on a wye with N.
void recordEveryQuantity(Vtl15CmsR26MeasurementPoint& point)
{
    using Point = Vtl15CmsR26MeasurementPoint;
    // Replaces whatever averaging time the point had, which is why pointImage() with every
    // quantity does not depend on its half-period branch.
    point.setAveragingTime(Averaging_10min);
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
    // The harmonics groups are bare groups and not records holding one, so everyValue() does not
    // fit them and the same four values are switched on by hand.
    for (int group : Point::harmonicsGroups()) {
        Vtl15CmsR26Group recorded = point.harmonicsGroup(group);
        recorded.setAverages(Vtl15CmsR26Averages(true, true, true, true));
        point.setHarmonicsGroup(group, recorded);
    }
}

// Builds the point step by step, serializes it under its number and appends the CRC of the
// serialized bytes. The result starts with the revision byte, so it is what the archive must hold,
// and its mid(1) is what the table holds. Returns an empty array if the point cannot be
// serialized.
QByteArray pointImage(bool aggregates = false, bool halfPeriod = false, bool en50160 = false,
                      bool everyQuantity = false, Mains mains = Mains_WyeN)
{
    const Vtl15CmgMeasurementPointNumber number = Vtl15CmgMeasurementPointNumber::fromNumber(2);
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(number);
    if (en50160)
        point.setEn50160Enabled(true);
    // Comes after the en50160 branch and so wins over it: a half-period point is recorded without
    // the norm even when both are asked for.
    if (halfPeriod) {
        point.setEn50160Enabled(false);
        point.setAveragingTime(Averaging_HalfPeriod);
    }
    point.setMainsType(mains);
    point.setNominalFrequency(Frequency_50Hz);
    Vtl15CmsR26Voltage voltage = point.voltage();
    Vtl15CmsR26Group group = voltage.group();
    group.setLoggingEnabled(true);
    if (aggregates) {
        Vtl15CmsR26Averages averages = group.averages();
        averages.setAverage(true);
        averages.setMaximum(true);
        // Half-period rows hold the values themselves.
        averages.setCurrent(halfPeriod);
        // The same averages go to the voltage and the current. The voltage's group is still a
        // local copy here and reaches the point further down, together with its logging flag.
        group.setAverages(averages);
        Vtl15CmsR26Current current = point.current();
        Vtl15CmsR26Group currentGroup = current.group();
        currentGroup.setAverages(averages);
        current.setGroup(currentGroup);
        point.setCurrent(current);
    }
    voltage.setGroup(group);
    point.setVoltage(voltage);
    // Has to follow setVoltage(): it starts from the groups the point already holds and replaces
    // just their averages. Done earlier, its voltage averages would be overwritten by the local
    // copy taken before it.
    if (everyQuantity)
        recordEveryQuantity(point);
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(number);
    numbered.setMeasurementPoint(point);
    QByteArray body;
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// A 200 ms oscillogram of L1 voltage and current (ten periods) ending at endUs.
OscillogramRow oscillogram(quint64 endUs, int sampleBytes = 2 * 10 * 256)
{
    // The default size fits the masks set below: two channels of ten periods at 256 bytes each are
    // 5120 bytes. A caller that passes another size gets a row the import has to skip.
    OscillogramRow row;
    row.channels = 0x11;
    row.periods = 0x0FFC;
    row.beginUs = endUs - 200 * kMsUs;
    row.endUs = endUs;
    row.voltageScale = 0.01f;
    row.currentScale = 0.001f;
    // A running pattern in which neighbouring bytes differ; the conversion to char drops what
    // exceeds eight bits.
    for (int i = 0; i < sampleBytes; ++i)
        row.samples.append(char(i * 7));
    return row;
}

// The offset is in bytes and is not checked, so the caller makes sure that four bytes are there.
// Reading through a byte pointer needs no alignment.
quint32 wordAt(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// The bytes are put in host order as an integer first and then copied into the float, which keeps
// the bit pattern; a cast of the integer would convert its value instead. The address needs no
// alignment, as in the event record, whose floats start at byte 14.
float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

// Most tests follow one path: write a database file, run it through the importer and read the
// archive back with the program's readers. The tests on aggregated rows import twice, first
// without the table "pqa" to learn the schema of the stored point, then with a table built from
// that schema. What a test changes for the whole process, such as connections, the recorded point
// source or the oscillograms reader, it puts back, since later tests check for leftovers.
class TstR26AnalysisImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importsTheWholeFile();
    void microsecondsBeyondTheClock_data();
    void microsecondsBeyondTheClock();
    void oscillogramRecords_data();
    void oscillogramRecords();
    void eventRecords_data();
    void eventRecords();
    void importsOscillogramsAndEvents();
    void importsAggregates_data();
    void importsAggregates();
    void importsHalfPeriodAggregates_data();
    void importsHalfPeriodAggregates();
    void importsTenSecondFrequencies();
    void columnsWithoutTableColumns_data();
    void columnsWithoutTableColumns();
    void fifteenMinuteReactiveValues_data();
    void fifteenMinuteReactiveValues();
    void stopLeavesTheArchive();
    void unreadableEventTable();
    void normWithoutPointRow();
    void refusedFiles_data();
    void refusedFiles();
    void madeOverACardFolderSaysNothing();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstR26AnalysisImport::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    // The plain source of recorded points. The guard of addRecordedQuantities() returns to this
    // state by calling the same function.
    installRecordedPointSource();
}

void TstR26AnalysisImport::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

// Imports the same file into two archives with a foreign default connection open, and compares
// each archive with the same expected values. The second round shows that the first left nothing
// behind that stands in the way.
void TstR26AnalysisImport::importsTheWholeFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(!identity.isEmpty());
    const QByteArray image = pointImage();
    // The table gets the image without its first byte. The comparison of the stored entry with the
    // whole image further down therefore proves that the import restored it.
    QVERIFY(writeAnalysisFile(file, identity, image.mid(1)));
    // The norm the card import stores for the same configuration image.
    QByteArray cardNorm;
    {
        // A reference made by the card import's own function from the same image, so the expected
        // norm follows the program and is not spelled out here.
        Vtl15CeaArchiverTRVAR20 card;
        QCOMPARE(card.create(dir.filePath(QStringLiteral("card.trvar20")), 1), Status_Ok);
        QCOMPARE(Vtl15IeimR26EN50160Configuration::importInternal(image, card), Status_Ok);
        cardNorm = card.readEntry(normConfigEntryName());
        QVERIFY(!cardNorm.isEmpty());
    }

    // Someone else's default connection, open on another database.
    {
        // The handle goes at the end of the block, but the connection stays registered and open
        // under the default name. That is the state the import must not disturb.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        other.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(other.open());
    }
    // Taken after the default connection was added, so the list to be found again after each
    // import contains it.
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();

    Vtl15IcgMainModule* r26 = Vtl15CcgMainModuleUtilities::mainModule(QStringLiteral("OQT-R26"));
    QVERIFY(r26);
    QCOMPARE(importStrategyFactoryForSource(file), r26->importStrategyFactory());

    for (const QString& name :
         {QStringLiteral("first.trvar20"), QStringLiteral("second.trvar20")}) {
        // Needed in each round: one call covers one message, and an expected message that does not
        // arrive fails the test.
        QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
        const QString archive = dir.filePath(name);
        QStringList lines;
        // Statuses are compared as text so that a failure shows their names instead of numbers.
        QCOMPARE(statusToString(runImport(file, archive, nullptr, nullptr, &lines)),
                 statusToString(Status_Ok));
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
        // The norm step's trace lines reach the import's log, inside the step.
        int start = -1;
        // Stops at the first matching line, as start is then no longer negative. The check after
        // the loop asks for a line before the step and for three after it, which also keeps the
        // reads that follow within the list.
        for (int i = 0; i < lines.size() && start < 0; ++i) {
            if (lines.at(i).endsWith(QStringLiteral(" importEN50160Configuration: Start")))
                start = i;
        }
        QVERIFY(start > 0 && start + 3 < lines.size());
        QVERIFY(lines.at(start + 1).endsWith(QStringLiteral(
            " virtual Vtl15::Status Vtl15::Vtl15CeimR26AnalysisEN50160Configuration::import()")));
        QVERIFY(lines.at(start + 2).endsWith(QStringLiteral(
            " static Vtl15::Status Vtl15::Vtl15IeimR26EN50160Configuration::importInternal(const "
            "QByteArray&, Vtl15::Vtl15CeaArchiverTRVAR20&)")));
        QVERIFY(lines.at(start + 3).endsWith(" importEN50160Configuration: "
                                             + statusToString(Status_Ok)));
        QVERIFY(QSqlDatabase::database().isOpen());

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(stored.readEntry(analyzerEntryName()), identity);
        QCOMPARE(stored.readEntry(configEntryName()), image);
        // The norm of the point's EN 50160 limits, stored as the card import stores it and read
        // back by the program's norm reader.
        QCOMPARE(stored.readEntry(normConfigEntryName()), cardNorm);
        QString normName;
        Norm norm;
        // The constructor fills normName and norm through its references; the object itself is not
        // used again.
        const Vtl15CestEN50160PresentationProvider reader(stored, normName, norm);
        QCOMPARE(normName, Vtl15CenR26NormDefaultName::defaultNormName());
        QVERIFY(!(norm == Norm()));
        Vtl15CestMetaConfigReader meta(stored);
        QCOMPARE(meta.attach(), Status_Ok);
        // The earlier generation kept whole milliseconds.
        QCOMPARE(meta.readRange(),
                 Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kFromUs * 1000),
                                       Vtl15CmtDateTime(kToUs / 1000 * 1000000)));
    }
    // Taken away again because later tests expect the list of connections to be empty.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

// The files' microsecond times become nanoseconds; one too large for that is the all-ones time.
void TstR26AnalysisImport::microsecondsBeyondTheClock_data()
{
    QTest::addColumn<quint64>("microseconds");
    QTest::addColumn<quint64>("nanoseconds");
    // 18446744073709551 microseconds become 18446744073709551000 nanoseconds, 615 below the top of
    // 64 bits. One microsecond more would wrap round to a small time, so from there on the
    // conversion must give the all-ones time.
    const quint64 largest = std::numeric_limits<quint64>::max() / 1000;
    QTest::newRow("zero") << quint64(0) << quint64(0);
    QTest::newRow("recording start") << kFromUs << kFromUs * 1000;
    QTest::newRow("largest that fits") << largest << largest * 1000;
    QTest::newRow("one past it") << largest + 1 << std::numeric_limits<quint64>::max();
    QTest::newRow("all ones") << std::numeric_limits<quint64>::max()
                              << std::numeric_limits<quint64>::max();
}

void TstR26AnalysisImport::microsecondsBeyondTheClock()
{
    QFETCH(quint64, microseconds);
    QFETCH(quint64, nanoseconds);
    QCOMPARE(Vtl15CmimSqlImportContex::fromMicroseconds(microseconds).nanoseconds(), nanoseconds);
}

void TstR26AnalysisImport::oscillogramRecords_data()
{
    QTest::addColumn<quint8>("channels");
    QTest::addColumn<quint16>("periods");
    QTest::addColumn<int>("sampleBytes");
    QTest::addColumn<int>("recordBytes");
    // How many of the record's scales, counted from the first, hold the voltage scale; the rest
    // hold the current scale.
    QTest::addColumn<int>("voltageScales");

    // The sizes follow one sum: 12 bytes of header, 4 per channel and the samples. Here two
    // channels of two periods at 256 bytes are 1024 bytes of samples, so the record has 12 + 8 +
    // 1024 = 1044.
    QTest::newRow("one voltage, one current, two periods")
        << quint8(0x11) << quint16(0x000C) << 1024 << 1044 << 1;
    // Sixteen bits set, less the two that carry no samples, leave 14 periods: 4 channels times 14
    // times 256 are 14336 bytes.
    QTest::newRow("four voltages, all periods")
        << quint8(0x0F) << quint16(0xFFFF) << 14336 << 12 + 16 + 14336 << 4;
    // A mask without sample periods is still valid: the record is the header and one scale, 12 + 4
    // bytes.
    QTest::newRow("only the first two bits: no samples")
        << quint8(0x01) << quint16(0x0003) << 0 << 16 << 1;
    // One byte short of the 1024 the masks ask for, so no record may be made.
    QTest::newRow("a block of another size") << quint8(0x11) << quint16(0x000C) << 1023 << 0 << 0;
}

void TstR26AnalysisImport::oscillogramRecords()
{
    QFETCH(quint8, channels);
    QFETCH(quint16, periods);
    QFETCH(int, sampleBytes);
    QFETCH(int, recordBytes);
    QFETCH(int, voltageScales);

    // Ending at midnight: the end tick is the bias, the start 200 ms before it.
    const quint64 midnightUs = kFromUs + kDayUs;
    // Both are outputs of record(): the day the ticks are counted from, and the sample size the
    // masks call for. The second is set for a refused block too, where it must be 1024 although
    // 1023 bytes were given.
    Vtl15CmtDateTime day;
    quint32 expected = 0;
    const QByteArray record = Vtl15CeimR26AnalysisOscillograms::record(
        channels, periods, midnightUs - 200 * kMsUs, midnightUs, 2.5f, 0.5f,
        QByteArray(sampleBytes, '\x5A'), day, expected);
    QCOMPARE(int(expected), recordBytes == 0 ? 1024 : sampleBytes);
    QCOMPARE(record.size(), recordBytes);
    QCOMPARE(day, Vtl15CmtDateTime(midnightUs * 1000));
    // A refused block gives an empty record, and the reads below would go past its end.
    if (recordBytes == 0)
        return;
    QCOMPARE(int(record.at(0)), 0);
    QCOMPARE(quint8(record.at(1)), channels);
    QCOMPARE(quint16(wordAt(record, 2) & 0xFFFF), periods);
    // Ticks are 100 microseconds long, so the 200 ms are 2000 of them. They are counted from the
    // day with 2^31 added, which lets an oscillogram that began before midnight have a start tick
    // below the bias instead of a negative one.
    QCOMPARE(wordAt(record, 4), (1u << 31) - 2000u);
    QCOMPARE(wordAt(record, 8), 1u << 31);
    const auto* scales = reinterpret_cast<const uchar*>(record.constData()) + 12;
    // One scale for each bit set in the channel mask, voltages first. For 0x11 the two scales are
    // 2.5 and then 0.5.
    for (int i = 0; i < int(qPopulationCount(channels)); ++i)
        QCOMPARE(floatAt(scales + 4 * i), i < voltageScales ? 2.5f : 0.5f);
    QCOMPARE(record.right(sampleBytes), QByteArray(sampleBytes, '\x5A'));
}

void TstR26AnalysisImport::eventRecords_data()
{
    QTest::addColumn<quint64>("startUs");
    QTest::addColumn<quint64>("endUs");
    // The code of how the event lies in the day: 0 when it starts in the day and ends after it, 1
    // when it covers the day from before to after, 2 when it ends in the day, wherever it started.
    QTest::addColumn<int>("span");
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<quint32>("endTick");

    const quint64 day = kFromUs;
    // An event tick is 100 microseconds from the start of the day, without a bias: one hour is
    // 36000000 ticks, and the 1500 ms that follow add 15000.
    QTest::newRow("within the day") << day + kHourUs << day + kHourUs + 1500 * kMsUs << 2
                                    << quint32(36000000) << quint32(36015000);
    QTest::newRow("starts in the day, ends after it")
        << day + 23 * kHourUs << day + kDayUs + kHourUs << 0 << quint32(828000000)
        << quint32(0xFFFFFFFF);
    // A time outside the day has no tick in it and is written as all ones, here on both sides.
    QTest::newRow("through the day") << day - kHourUs << day + kDayUs + kHourUs << 1
                                     << quint32(0xFFFFFFFF) << quint32(0xFFFFFFFF);
    QTest::newRow("started before, ends in the day")
        << day - kHourUs << day + 2 * kHourUs << 2 << quint32(0xFFFFFFFF) << quint32(72000000);
    // An end exactly at midnight still belongs to the day that closes: the span is 2 and the tick
    // is the full 864000000 of 24 hours, not the all-ones mark.
    QTest::newRow("ends at the day's end")
        << day + kHourUs << day + kDayUs << 2 << quint32(36000000) << quint32(864000000);
}

void TstR26AnalysisImport::eventRecords()
{
    QFETCH(quint64, startUs);
    QFETCH(quint64, endUs);
    QFETCH(int, span);
    QFETCH(quint32, startTick);
    QFETCH(quint32, endTick);

    // The record is 26 bytes without padding: two marker bytes, one byte each for group, channel,
    // type and span, two 32-bit ticks from byte 6 and three floats from byte 14. The three floats
    // passed differ, so a mix-up of trigger, value and average would show.
    const auto record = Vtl15CeimR26SqlVOVRawDataFeeder::record(0, 2, 3, startUs, endUs, kFromUs,
                                                                200.0f, 190.5f, 195.25f);
    QCOMPARE(record[0], uchar('E'));
    QCOMPARE(record[1], uchar('V'));
    QCOMPARE(int(record[2]), 0);
    QCOMPARE(int(record[3]), 2);
    QCOMPARE(int(record[4]), 3);
    QCOMPARE(int(record[5]), span);
    QCOMPARE(qFromLittleEndian<quint32>(record.data() + 6), startTick);
    QCOMPARE(qFromLittleEndian<quint32>(record.data() + 10), endTick);
    QCOMPARE(floatAt(record.data() + 14), 200.0f);
    QCOMPARE(floatAt(record.data() + 18), 190.5f);
    QCOMPARE(floatAt(record.data() + 22), 195.25f);
}

void TstR26AnalysisImport::importsOscillogramsAndEvents()
{
    // Set for this test and cleared at its end, as the factory is shared by all imports of the
    // process.
    setImportOscillogramsReaderFactory(createOscillogramsReader);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    const QByteArray image = pointImage();
    QVERIFY(!identity.isEmpty());
    QVERIFY(!image.isEmpty());

    const quint64 firstOscillogramUs = kFromUs + 10 * kHourUs;
    const quint64 secondOscillogramUs = kFromUs + kDayUs + 6 * kHourUs;
    // The later oscillogram comes first in the table, so the import cannot rely on the rows being
    // in order of time.
    const QVector<OscillogramRow> oscillograms{
        oscillogram(secondOscillogramUs), oscillogram(firstOscillogramUs),
        // A sample block that does not fit its masks: reported, skipped.
        oscillogram(kFromUs + 11 * kHourUs, 100)};
    EventRow dip;
    dip.channel = 0;
    dip.type = 1;
    dip.startUs = kFromUs + 8 * kHourUs;
    dip.endUs = dip.startUs + 1500 * kMsUs;
    dip.triggeredAt = 207.0f;
    dip.value = 180.5f;
    dip.average = 190.0f;
    // Across midnight: fed once on each day, read back as one event.
    EventRow swell;
    swell.channel = 1;
    swell.type = 2;
    // Begins at 23:59:59 on the first day and ends at 00:00:02 on the second, so it needs a record
    // on each of them.
    swell.startUs = kFromUs + kDayUs - 1000 * kMsUs;
    swell.endUs = kFromUs + kDayUs + 2000 * kMsUs;
    swell.triggeredAt = 253.0f;
    swell.value = 260.25f;
    swell.average = 255.0f;
    // A type that fits no record byte: reported, skipped.
    EventRow foreign = dip;
    // It is the group that does not fit: 300 is more than a byte can hold. The times are moved by
    // an hour so that the row is not taken for a copy of the dip.
    foreign.group = 300;
    foreign.startUs += kHourUs;
    foreign.endUs += kHourUs;
    // The same event twice is one event.
    const QVector<EventRow> events{swell, dip, dip, foreign};
    QVERIFY(writeAnalysisFile(file, identity, image.mid(1), &oscillograms, &events));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QStringList reports;
    quint64 total = 0;
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Oscillogram of the analysis file skipped"));
    // The event row of the foreign type.
    QTest::ignoreMessage(QtWarningMsg, "Invalid data");
    QCOMPARE(statusToString(runImport(file, archive, &reports, &total)), statusToString(Status_Ok));
    // 4096 bytes per oscillogram row, 26 per event row.
    QCOMPARE(total, quint64(3 * 4096 + 4 * 26));
    // The skipped oscillogram is reported once, not in each pass.
    QCOMPARE(reports.filter(QStringLiteral("RUV")), QStringList{"RUV 5147"});
    QCOMPARE(reports.filter(QStringLiteral("VOV")), QStringList{"VOV 2"});

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(stored.readEntry(configEntryName()), image);

    // Both oscillograms are found within their 200 ms and not an hour before.
    const std::unique_ptr<Vtl15IestWaveformReader> reader = createOscillogramsReader(stored);
    QCOMPARE(reader->open(), Status_Ok);
    QVERIFY(!reader->valueTypes().isEmpty());
    // The value types are known after open(). One of them is enough here, as both oscillograms
    // hold the same channels.
    const Vtl15CmgValueType l1 = reader->valueTypes().first();
    for (quint64 endUs : {firstOscillogramUs, secondOscillogramUs}) {
        // The middle of the 200 ms window, turned from microseconds into nanoseconds.
        const Vtl15CmtDateTime inside((endUs - 100 * kMsUs) * 1000);
        QVERIFY(reader->isAvailable(l1, inside));
        QVERIFY(!reader->read(l1, inside, false).isEmpty());
        QVERIFY(!reader->isAvailable(l1, Vtl15CmtDateTime((endUs - kHourUs) * 1000)));
    }
    QCOMPARE(reader->close(), Status_Ok);

    // The events read back with their phase, kind, begin, end and extreme value.
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(kFromUs * 1000),
                                      Vtl15CmtDateTime(kToUs * 1000));
    Vtl15CestEventsStorageReader eventsRead(stored, range);
    QCOMPARE(statusToString(eventsRead.attach()), statusToString(Status_Ok));
    // Nine combinations, three phases with three kinds each, so that an event stored under a wrong
    // phase or kind would still be read and then fail the comparison instead of going missing.
    Vtl15IestEventsReader::Filter voltage;
    for (quint8 phase = 0; phase < 3; ++phase) {
        for (qint32 kind = 1; kind <= 3; ++kind)
            voltage.insert(Vtl15CmgValueMacroType(0, phase, kind));
    }
    const Vtl15IestEventsReader::Events read = eventsRead.events(range, voltage);
    // Four rows give two events: the repeated dip is merged, the foreign one is left out and the
    // two parts of the swell are joined.
    QCOMPARE(read.size(), 2);
    // In order of time, the dip at 08:00 before the swell at 23:59:59, while the table held the
    // swell first.
    const QVector<EventRow> expected{dip, swell};
    for (int i = 0; i < read.size(); ++i) {
        const Vtl15CmstSingleEvent& e = read.at(i);
        QCOMPARE(e.begin().nanoseconds() / 1000, expected.at(i).startUs);
        QCOMPARE(e.end().nanoseconds() / 1000, expected.at(i).endUs);
        const Vtl15CmgValueType type = e.eventId().valueType();
        QCOMPARE(int(type.measureType()), 0);
        QCOMPARE(int(type.channel()), expected.at(i).channel);
        QCOMPARE(int(type.value()), expected.at(i).type);
        QCOMPARE(e.extremeValue(), expected.at(i).value);
    }
    setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory());
}

namespace {

constexpr int kAggregateRows = 6;
// A name of the import can be an SQL expression and not a bare column name. This ending has to be
// cut off for CREATE TABLE, and it tells the tests which columns must hold a hundred times the
// value expected in the archive.
const QString kDivided = QStringLiteral(" / 100.0");

// The table column behind a name of the import (a name may be read divided by 100).
QString tableColumn(const QString& name)
{
    // "_5_L1avg / 100.0" gives "_5_L1avg"; a name without the ending comes back unchanged. One
    // column may be asked for in both forms, so the callers look for the bare name before they add
    // it.
    return name.endsWith(kDivided) ? name.left(name.size() - kDivided.size()) : name;
}

// Value of a plain column in row r: distinct per column and row, a whole number (the 16-bit
// columns hold integers), exact as float.
int aggregateValue(int column, int row)
{
    // Column 3 of row 5 holds 503. The column number is the position in the test's own list of
    // table columns, so writing and checking must use the same list.
    return 100 * row + column;
}

// The harmonic series of a row as the table holds it: orders 1 to 50 back to back, 16-bit for the
// measure types 15 to 17 (order k = 1000 + 10 k + row), 32-bit floats for 18 and 19
// (order k = k / 2 + row).
QByteArray harmonicSeries(quint8 measureType, int row)
{
    // The place of an order depends on the width: order k starts at byte 2 (k - 1) or 4 (k - 1),
    // so a series is 100 or 200 bytes long. For k = 3 in row 2 that is 1032 at byte 4, or the
    // float 3.5 at byte 8.
    QByteArray bytes;
    for (int k = 1; k <= 50; ++k) {
        uchar at[4];
        if (measureType <= 17) {
            qToLittleEndian<quint16>(quint16(1000 + 10 * k + row), at);
            bytes.append(reinterpret_cast<const char*>(at), 2);
        } else {
            const float value = 0.5f * float(k) + float(row);
            quint32 bits = 0;
            // The float's bit pattern is copied into an integer so that it can be written in
            // little-endian order on any host.
            std::memcpy(&bits, &value, sizeof bits);
            qToLittleEndian<quint32>(bits, at);
            bytes.append(reinterpret_cast<const char*>(at), 4);
        }
    }
    return bytes;
}

// A recorded point that also aggregated one quantity the R26 point record has no member for (the
// fixture adds it to the point's settings): its measure types in the user record, on one channel
// and value kind, or on all of them where they are -1; with fifteenMinutes, under a norm that
// keeps the 15-minute powers and tan phi.
class AddedQuantitySettings final : public Vtl15IestA1SchemaSettings
{
public:
    // Wraps the settings of a recorded point and shares their ownership. The lambda of
    // addRecordedQuantities() creates one whenever a point is asked for and has settings.
    AddedQuantitySettings(std::shared_ptr<const Vtl15IestA1SchemaSettings> point,
                          QVector<quint8> measureTypes, int channel, qint32 valueKind,
                          bool fifteenMinutes = false)
        : m_point(std::move(point))
        , m_measureTypes(std::move(measureTypes))
        , m_channel(channel)
        , m_valueKind(valueKind)
        , m_fifteenMinutes(fifteenMinutes)
    {
    }

    bool isAvailable(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        // For the added measure types the wrapped point is not asked at all: a channel or value
        // kind outside the chosen one is unavailable even if the point would have it.
        if (m_measureTypes.contains(m))
            return isAdded(c, v, kind);
        return m_point->isAvailable(m, c, v, kind);
    }
    bool isChecked(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        // The same answer as isAvailable(), so an added quantity that is available is also
        // recorded.
        if (m_measureTypes.contains(m))
            return isAdded(c, v, kind);
        return m_point->isChecked(m, c, v, kind);
    }
    bool isForced(quint8 m, quint8 c, qint32 v) const override
    {
        return m_point->isForced(m, c, v);
    }
    bool isForcedByNorm(quint8 m, quint8 c, qint32 v) const override
    {
        return m_point->isForcedByNorm(m, c, v);
    }
    bool isStandardAggregated(quint8 m, quint8 c, qint32 v) const override
    {
        return m_point->isStandardAggregated(m, c, v);
    }
    bool isFastStreamAggregated(quint8 m, quint8 c, qint32 v) const override
    {
        return m_point->isFastStreamAggregated(m, c, v);
    }
    bool isNCurrentCalculationEnabled() const override
    {
        return m_point->isNCurrentCalculationEnabled();
    }
    bool isMinimumCurrentEnabled() const override { return m_point->isMinimumCurrentEnabled(); }
    quint8 averagingTime(int kind) const override { return m_point->averagingTime(kind); }
    bool keepsVoltageCurrentExtremes() const override
    {
        return m_point->keepsVoltageCurrentExtremes();
    }
    int measureSetCode(int kind) const override { return m_point->measureSetCode(kind); }
    quint8 nominalFrequencyCode() const override { return m_point->nominalFrequencyCode(); }
    bool isFirmwareSupported() const override { return m_point->isFirmwareSupported(); }
    bool isNormIeee519() const override { return m_point->isNormIeee519(); }
    bool isNormMicroinstallations() const override { return m_point->isNormMicroinstallations(); }
    bool isNormPowerFifteenMinutes() const override
    {
        // The flag can switch the 15-minute powers on but not off: without it the point's own
        // answer stands.
        return m_fifteenMinutes || m_point->isNormPowerFifteenMinutes();
    }
    bool isNormTanPhiFifteenMinutes() const override
    {
        return m_fifteenMinutes || m_point->isNormTanPhiFifteenMinutes();
    }
    QPair<int, int> harmonicOrderRange(quint8 m) const override
    {
        return m_point->harmonicOrderRange(m);
    }
    QString firmwareVersion() const override { return m_point->firmwareVersion(); }
    QString minimumFirmware(FirmwareFeature feature) const override
    {
        return m_point->minimumFirmware(feature);
    }

private:
    bool isAdded(quint8 c, qint32 v, int kind) const
    {
        // Kind 0 is the user record; the other records stay as the point has them. With channel 0
        // and value kind 131, only that pair is added; with -1 for both, all channels and kinds of
        // the measure types are.
        return kind == 0 && (m_channel < 0 || c == m_channel)
            && (m_valueKind < 0 || v == m_valueKind);
    }

    std::shared_ptr<const Vtl15IestA1SchemaSettings> m_point;
    QVector<quint8> m_measureTypes;
    // A negative number means no restriction, as with m_valueKind.
    int m_channel = -1;
    qint32 m_valueKind = -1;
    bool m_fifteenMinutes = false;
};

// Makes the recorded points of the imports until the guard ends also aggregate the quantities.
auto addRecordedQuantities(QVector<quint8> measureTypes, int channel, qint32 valueKind,
                           bool fifteenMinutes = false)
{
    // Fetched before the new source is installed, so the lambda calls the source that was there
    // and not itself.
    const PqaRecordedPointSource recorded = pqaRecordedPointSource();
    setPqaRecordedPointSource([recorded, measureTypes, channel, valueKind,
                               fifteenMinutes](const Vtl15IeaArchiver& archive) {
        PqaRecordedPoint point = recorded(archive);
        // A point without settings is passed on as it is, since there is nothing to wrap.
        if (point.settings)
            point.settings = std::make_shared<AddedQuantitySettings>(
                point.settings, measureTypes, channel, valueKind, fifteenMinutes);
        return point;
    });
    // The caller has to keep the guard in a named variable for the length of the test; a discarded
    // result would restore the plain source at once. Its end installs that source anew, whatever
    // was installed in between.
    return qScopeGuard([] { installRecordedPointSource(); });
}

auto addRecordedQuantity(quint8 measureType, int channel, qint32 valueKind)
{
    return addRecordedQuantities({measureType}, channel, valueKind);
}

// An A1 file of the user record: its entry, columns and the "pqa" columns they are read from.
struct A1File
{
    QString entry;
    QVector<Vtl15SmstColumnDescription> columns;
    // Runs parallel to columns, index for index. An empty name marks a column that the table has
    // nothing for.
    QStringList names;
};

// Builds the schema of the user record from the settings and splits it into the files of the
// archive. Returns an empty list if there is no schema, which the callers notice because they do
// not find the file they look for.
QVector<A1File> userA1Files(const Vtl15IestA1SchemaSettings& settings)
{
    QVector<A1File> result;
    const std::unique_ptr<Vtl15IestASchema> schema = createA1Schema(settings, 0);
    if (!schema)
        return result;
    const Vtl15CmstA1Files files(schema->columns());
    for (const QString& entry : files.subFileNames()) {
        A1File file{entry, files.subFileColumns(entry).columns(), {}};
        // The first column stands for the file: its averaging gives the averaging of the table
        // rows from which all the file's names are made. The tests below that build the names
        // themselves do it in the same way.
        const Vtl15SmstColumnDescription& first = file.columns.first();
        file.names = r26AnalysisColumnNames(
            file.columns, quint8(rowAveraging(first.dataType(), first.averaging())));
        result.append(file);
    }
    return result;
}

} // namespace

void TstR26AnalysisImport::importsAggregates_data()
{
    QTest::addColumn<bool>("everyQuantity");
    QTest::newRow("voltage and current") << false;
    // Every quantity the R26 records, its two-hour flicker Plt among them: no column of the
    // schema is left without its column of the table.
    QTest::newRow("every quantity") << true;
}

void TstR26AnalysisImport::importsAggregates()
{
    // Imports the file without aggregated rows to get the schema, adds a table "pqa" with a
    // recognisable value in each column, imports again and looks for each value in its place. At
    // the end it checks that an import which fails leaves the archive alone.
    QFETCH(bool, everyQuantity);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    const QByteArray image = pointImage(true, false, false, everyQuantity);
    QVERIFY(writeAnalysisFile(file, identity, image.mid(1)));

    // The schema of the stored point, from an import of the file without aggregated rows.
    const QString first = dir.filePath(QStringLiteral("first.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, first)), statusToString(Status_Ok));
    QVector<Vtl15SmstColumnDescription> columns;
    QStringList names;
    {
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(first, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        // Without the table the import succeeds and stores no aggregate files; the schema comes
        // from the configuration alone.
        QVERIFY(stored.entryNames().filter(QRegularExpression("^A1/")).isEmpty());
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        for (const QString& entry : files.subFileNames()) {
            const QVector<Vtl15SmstColumnDescription> own = files.subFileColumns(entry).columns();
            const quint8 rows =
                quint8(rowAveraging(own.first().dataType(), own.first().averaging()));
            // Columns and names are appended together, so one index serves both lists across all
            // files.
            columns += own;
            names += r26AnalysisColumnNames(own, rows);
        }
    }
    QVERIFY(!columns.isEmpty());

    // "pqa": one row per 10 minutes, a value in every column the import reads.
    QStringList tableColumns;
    QMap<QString, quint8> seriesTypes;
    // A name can occur in several files, such as that of the time, but the table may have a column
    // once. The order in which names are first met becomes the column number in aggregateValue().
    for (int c = 0; c < names.size(); ++c) {
        const QString& name = names.at(c);
        if (!name.isEmpty() && !tableColumns.contains(tableColumn(name)))
            tableColumns.append(tableColumn(name));
        const quint8 m = quint8(columns.at(c).valueType().measureType());
        // Measure types 15 to 19 are harmonic series: one table column holds all orders of a row,
        // so it gets a block of bytes instead of a number.
        if (!name.isEmpty() && m >= 15 && m <= 19)
            seriesTypes.insert(name, m);
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The columns are declared without types, so SQLite stores each value as it was bound:
        // integer, float or bytes.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE pqa (%1)").arg(tableColumns.join(','))));
        for (int row = 0; row < kAggregateRows; ++row) {
            QStringList marks;
            for (int i = 0; i < tableColumns.size(); ++i)
                marks.append(QStringLiteral("?"));
            QVERIFY(
                query.prepare(QStringLiteral("INSERT INTO pqa VALUES (%1)").arg(marks.join(','))));
            for (int i = 0; i < tableColumns.size(); ++i) {
                const QString& name = tableColumns.at(i);
                // A row carries the time at which its interval ends, so row 0 stands at 00:10 and
                // row 5 at 01:00. In the branches below a column that is read divided by 100 gets
                // a hundred times its value: 503 is written as 50300 and must arrive as 503.
                if (name == QLatin1String("uiTime"))
                    query.addBindValue(qlonglong(kFromUs + quint64(row + 1) * 600 * 1000 * kMsUs));
                else if (name == QLatin1String("ucbitStatus"))
                    query.addBindValue(0);
                // The scale factors that the stored 16-bit voltages and currents are read with.
                else if (name.endsWith(QLatin1String("Factor")))
                    query.addBindValue(1.0);
                else if (names.contains(name + kDivided))
                    query.addBindValue(aggregateValue(i, row) * 100.0);
                else if (seriesTypes.contains(name))
                    query.addBindValue(harmonicSeries(seriesTypes.value(name), row));
                else
                    query.addBindValue(aggregateValue(i, row));
            }
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    quint64 total = 0;
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, archive, nullptr, &total)), statusToString(Status_Ok));

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QVERIFY(stored.entryNames().contains(a1PeriodsEntryName(0)));
    // The recorded time: the first record's interval ends at the first row and begins one
    // averaging time before it (the point's 10 seconds; with every quantity the 2 hours of the
    // flicker Plt), the last ends at the last row.
    const QByteArray periods = stored.readEntry(a1PeriodsEntryName(0));
    // Two 64-bit times in nanoseconds, the begin and the end of the one recorded period.
    QCOMPARE(periods.size(), 16);
    const uchar* boundary = reinterpret_cast<const uchar*>(periods.constData());
    const quint64 firstEndUs = kFromUs + 600 * 1000 * kMsUs;
    // The first row ends at 00:10:00. With the 10 seconds of the point the period begins at
    // 00:09:50, with the two hours of the Plt at 22:10 of the day before, which is earlier than
    // the recording's own start.
    const quint64 firstBeginUs = firstEndUs - (everyQuantity ? 7200 : 10) * 1000 * kMsUs;
    QCOMPARE(qFromLittleEndian<quint64>(boundary), firstBeginUs * 1000);
    QCOMPARE(qFromLittleEndian<quint64>(boundary + 8),
             (kFromUs + quint64(kAggregateRows) * 600 * 1000 * kMsUs) * 1000);
    const Vtl15CestSchemaProvider provider(stored, 0);
    QVERIFY(provider.a1Schema());
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    // The bytes of one record summed over all files of the schema. A column whose type is
    // DataType_Invalid or above takes no room and counts as zero, as in the sums of offsets
    // further down.
    quint64 recordBytes = 0;
    for (const Vtl15CmstA1Files::FileColumn& placed : files.files())
        recordBytes += placed.column.dataType() >= DataType_Invalid
            ? 0
            : quint64(storedSizeOf(placed.column.dataType()));
    // Every stored record is counted once in the progress.
    QCOMPARE(total, quint64(kAggregateRows) * recordBytes);

    int checked = 0;
    int plts = 0;
    for (int c = 0; c < columns.size(); ++c) {
        const Vtl15SmstColumnDescription& column = columns.at(c);
        const quint8 m = quint8(column.valueType().measureType());
        const int width =
            column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
        // Plain 32-bit and 16-bit values: the time, status and factor columns are not series,
        // the harmonic series are held as arrays.
        if (m >= 230 || (width != 4 && width != 2) || names.at(c).isEmpty() || (m >= 15 && m <= 19))
            continue;
        // The position in the list is the number the value was made from, so the expected value
        // can be worked out again without keeping the rows.
        const int tableIndex = tableColumns.indexOf(tableColumn(names.at(c)));
        const Averaging averaging = Averaging(column.averaging());
        // Reads through the program's own table reader, one column at a time and over the whole
        // span of time, so that no row is left out by the range.
        auto table = createTableReader(
            stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
            {Vtl15CmgValueTypeWithUnit(column.valueType(), averaging, 0)},
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
            1.0, QSharedPointer<RamSortingCache>::create());
        QVERIFY2(table, qPrintable(names.at(c)));
        QCOMPARE(table->rowCount(), kAggregateRows);
        // The step is one less than the number of rows, so the first and the last row are checked,
        // 0 and 5. An error in the record length would show in the last one.
        for (int row = 0; row < kAggregateRows; row += kAggregateRows - 1) {
            QVERIFY(table->seekToIndex(row).isValid());
            // The number written to the table is the raw one; the reader applies the scale of the
            // data type, and so does the expected value.
            QCOMPARE(table->value(0), aggregateValue(tableIndex, row) * scaleOf(column.dataType()));
        }
        ++checked;
        if (m == MTVoltagePlt)
            ++plts;
    }
    // The loop skips a good deal, and this makes sure that it did not skip everything.
    QVERIFY2(checked >= 3, qPrintable(names.join(' ')));

    // Each order of a harmonic series is taken from its own place in the row's series: the 16-bit
    // orders k at 2 (k - 1), the floats at 4 (k - 1).
    int orders = 0;
    for (const QString& entry : files.subFileNames()) {
        const QVector<Vtl15SmstColumnDescription> own = files.subFileColumns(entry).columns();
        const QStringList ownNames = r26AnalysisColumnNames(
            own, quint8(rowAveraging(own.first().dataType(), own.first().averaging())));
        int recordSize = 0;
        QVector<int> offsets;
        for (const Vtl15SmstColumnDescription& column : own) {
            // The offset is the sum of the sizes before the column, as the columns of a record
            // follow one another without padding.
            offsets.append(recordSize);
            recordSize +=
                column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
        }
        const QByteArray bytes = stored.readEntry(entry);
        for (int c = 0; c < own.size(); ++c) {
            const quint8 m = quint8(own.at(c).valueType().measureType());
            const int k = own.at(c).valueType().harmonicOrder();
            if (m < 15 || m > 19 || ownNames.at(c).isEmpty() || k < 1)
                continue;
            QCOMPARE(bytes.size(), kAggregateRows * recordSize);
            for (int row = 0; row < kAggregateRows; row += kAggregateRows - 1) {
                // Read from the bytes of the entry and not through a reader, so that each order is
                // checked at its own place in the record.
                const uchar* at = reinterpret_cast<const uchar*>(bytes.constData())
                    + row * recordSize + offsets.at(c);
                if (m <= 17)
                    QCOMPARE(int(qFromLittleEndian<quint16>(at)), 1000 + 10 * k + row);
                else
                    QCOMPARE(floatAt(at), 0.5f * float(k) + float(row));
            }
            ++orders;
        }
    }
    // Both ways: with every quantity there must be series to check, and with voltage and current
    // alone there must be none.
    QVERIFY(everyQuantity ? orders > 0 : orders == 0);
    // The Plt of L1, L2 and L3, in records of their two hours that hold no span of their own.
    QCOMPARE(plts, everyQuantity ? 3 : 0);
    stored.close();

    // A stop during the aggregated rows, and a row without its time: the step ends with its
    // status and the archive that was there stays as it was.
    QFile previous(archive);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    // The finished archive of the import above serves as the one that was there before; after each
    // failed import its bytes must be the same.
    const QByteArray before = previous.readAll();
    previous.close();
    // Round 0 stops the import with the table still whole, round 1 takes the time away from the
    // third row first. The damage remains in the file, so the order of the rounds matters.
    for (int damaged = 0; damaged < 2; ++damaged) {
        if (damaged == 1) {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("UPDATE pqa SET uiTime = NULL WHERE rowid = 3")));
            db.close();
        }
        // Outside the block, where the handle of round 1 no longer exists. In round 0 no
        // connection of this name is registered and the call does nothing.
        QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));
        {
            // The steps are called one by one instead of through the thread, so that the stop
            // falls exactly on the aggregated rows, after the identity and the configuration went
            // through.
            Vtl15CeimR26AnalysisImportStrategy strategy(file, archive);
            QCOMPARE(strategy.importAnalyzer(), Status_Ok);
            QCOMPARE(strategy.importConfiguration(), Status_Ok);
            if (damaged == 0)
                strategy.context().forceEndOfFeed();
            else
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^current time is null in sql base"));
            const Status status = strategy.importAggregate();
            const Status expected = damaged == 0 ? Status_Terminated : Status_Analysis_DataError;
            QCOMPARE(statusToString(status), statusToString(expected));
            // Gets the status of the step that failed and must hand it back, not a success of its
            // own.
            QCOMPARE(strategy.finishImport(status), expected);
        }
        QFile kept(archive);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }
    // Hidden files are listed too, so a scratch file left under a hidden name would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"first.trvar20", "out.trvar20", "recording.db"}));
}

// Half-period averaging: the voltage and current averages are arrays of 20 half periods, one
// record taking 20 consecutive rows; the rows left after the last whole record are not used.
void TstR26AnalysisImport::importsHalfPeriodAggregates_data()
{
    QTest::addColumn<bool>("arrayInTable");
    QTest::newRow("every column in the table") << true;
    // The rows of the arrays' file cannot be counted: the file is left out, the import goes on.
    QTest::newRow("an array without its column") << false;
}

void TstR26AnalysisImport::importsHalfPeriodAggregates()
{
    // As in the test above, a first import gives the schema. The file looked for is the first one
    // with an array of 20 half periods, and its records are checked byte by byte.
    QFETCH(bool, arrayInTable);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(writeAnalysisFile(file, identity, pointImage(true, true).mid(1)));

    const QString first = dir.filePath(QStringLiteral("first.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, first)), statusToString(Status_Ok));
    QString grouped;
    QVector<Vtl15SmstColumnDescription> columns;
    QStringList names;
    QStringList all;
    {
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(first, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        for (const QString& entry : files.subFileNames()) {
            const QVector<Vtl15SmstColumnDescription> own = files.subFileColumns(entry).columns();
            const quint8 rows =
                quint8(rowAveraging(own.first().dataType(), own.first().averaging()));
            const QStringList ownNames = r26AnalysisColumnNames(own, rows);
            all += ownNames;
            for (const Vtl15SmstColumnDescription& column : own) {
                // The test for an empty name keeps the first file found; later files and further
                // array columns do not replace it.
                if (column.dataType() == DataType_Int16xCoef0_Array20 && grouped.isEmpty()) {
                    grouped = entry;
                    columns = own;
                    names = ownNames;
                }
            }
        }
    }
    QVERIFY2(!grouped.isEmpty(), "no file of half-period arrays in the schema");

    // Two whole records of 20 rows and 5 rows over. The 5 must not appear in the archive or in the
    // progress.
    constexpr int kGroupRows = 45;
    QStringList tableColumns;
    for (const QString& name : all) {
        if (!name.isEmpty() && !tableColumns.contains(tableColumn(name)))
            tableColumns.append(tableColumn(name));
    }
    // Takes the column of the first array out of the table, so SQLite refuses the query of that
    // file and its message is expected as a warning. The break leaves any other array in place:
    // one column missing is enough to lose the file.
    if (!arrayInTable) {
        for (int c = 0; c < columns.size(); ++c) {
            if (columns.at(c).dataType() == DataType_Int16xCoef0_Array20) {
                QVERIFY(tableColumns.removeAll(names.at(c)) == 1);
                QTest::ignoreMessage(
                    QtWarningMsg,
                    QRegularExpression(QStringLiteral("^no such column: %1").arg(names.at(c))));
                break;
            }
        }
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE pqa (%1)").arg(tableColumns.join(','))));
        for (int row = 0; row < kGroupRows; ++row) {
            QStringList marks;
            for (int i = 0; i < tableColumns.size(); ++i)
                marks.append(QStringLiteral("?"));
            QVERIFY(
                query.prepare(QStringLiteral("INSERT INTO pqa VALUES (%1)").arg(marks.join(','))));
            for (int i = 0; i < tableColumns.size(); ++i) {
                // Row 0 alone has the status 6 and the factor 0.5, all others 0 and 9.0. That
                // shows from which row a record takes its single values: the first record must
                // carry those of row 0, the second those of row 20. The remaining columns hold the
                // column number times 100 plus the row, so 324 is row 24 of column 3.
                const QString& name = tableColumns.at(i);
                // A half period every 10 ms.
                if (name == QLatin1String("uiTime"))
                    query.addBindValue(qlonglong(kFromUs + quint64(row + 1) * 10 * kMsUs));
                else if (name == QLatin1String("ucbitStatus"))
                    query.addBindValue(row == 0 ? 6 : 0);
                else if (name.endsWith(QLatin1String("Factor")))
                    query.addBindValue(row == 0 ? 0.5 : 9.0);
                else
                    query.addBindValue(i * 100 + row);
            }
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    quint64 total = 0;
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, archive, nullptr, &total)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    if (!arrayInTable) {
        // The import as a whole has succeeded, but the file whose rows could not be read has no
        // entry.
        QVERIFY(!stored.entryNames().contains(grouped));
        return;
    }
    QVERIFY(stored.entryNames().contains(a1PeriodsEntryName(0)));
    QVector<int> offsets;
    int recordSize = 0;
    for (const Vtl15SmstColumnDescription& column : columns) {
        offsets.append(recordSize);
        recordSize += column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
    }
    const QByteArray bytes = stored.readEntry(grouped);
    QCOMPARE(bytes.size(), 2 * recordSize);
    // Two records of this file make up the entire progress; the rows left over add nothing.
    QCOMPARE(total, quint64(2 * recordSize));
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    int arrays = 0;
    for (int r = 0; r < 2; ++r) {
        const uchar* record = data + r * recordSize;
        for (int c = 0; c < columns.size(); ++c) {
            const quint8 type = columns.at(c).dataType();
            // The status is checked where it takes exactly one byte, which is found as the
            // distance to the next column's offset, or to the end of the record for the last
            // column. Its stored value is 2 for the 6 in the table.
            const int at = offsets.at(c);
            // In ticks of 100 microseconds: 20 rows of 10 ms are 200 ms or 2000 ticks, for both
            // records.
            if (type == DataType_Int32_Span) {
                // 20 rows of 10 ms: the first record measured from its own first two rows.
                QCOMPARE(qFromLittleEndian<quint32>(record + at), quint32(2000));
            } else if (type == DataType_Int16xCoef0_Array20
                       || type == DataType_Int16xCoef1_Array20) {
                const int index = tableColumns.indexOf(tableColumn(names.at(c)));
                // The first and the last half period of each array. For column 3, record 1 and k =
                // 19 the expected value is 300 + 20 + 19 = 339, which is the value of row 39.
                for (int k = 0; k < 20; k += 19)
                    QCOMPARE(int(qFromLittleEndian<quint16>(record + at + 2 * k)),
                             index * 100 + r * 20 + k);
                ++arrays;
            } else if (names.at(c) == QLatin1String("ucbitStatus")
                       && offsets.value(c + 1, recordSize) - at == 1) {
                // Taken from the first row of the group.
                QCOMPARE(int(record[at]), r == 0 ? 2 : 0);
            } else if (names.at(c).endsWith(QLatin1String("Factor"))) {
                QCOMPARE(floatAt(record + at), r == 0 ? 0.5f : 9.0f);
            }
        }
    }
    QVERIFY(arrays >= 2);
}

// A 10-minute file with the 10-second frequency: each record takes the 60 values of its
// interval from the frequency's own rows (a NULL one stored as no value), the other columns from
// the row of its 10-minute values; the first record measures its length from its own rows.
void TstR26AnalysisImport::importsTenSecondFrequencies()
{
    // The source must be there before it is wrapped, as the wrapping lambda calls it.
    QVERIFY(pqaRecordedPointSource());
    // The instantaneous 10-second frequency of L1.
    const auto restore = addRecordedQuantity(235, 0, 131);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    // Under EN 50160 the 10-second frequency is stored as its 60 values in the 10-minute record.
    QVERIFY(writeAnalysisFile(file, identity, pointImage(true, false, true).mid(1)));
    const QString first = dir.filePath(QStringLiteral("first.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, first)), statusToString(Status_Ok));
    std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
    {
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(first, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        // Asked through the installed source, so the settings already include the added frequency
        // and the schema built from them is the one the import will use.
        settings = pqaRecordedPointSource()(stored).settings;
    }
    QVERIFY(settings);
    const std::unique_ptr<Vtl15IestASchema> schema = createA1Schema(*settings, 0);
    QVERIFY(schema);
    const Vtl15CmstA1Files files(schema->columns());
    QString tenSecondFile;
    QVector<Vtl15SmstColumnDescription> columns;
    QStringList names;
    QStringList all;
    for (const QString& entry : files.subFileNames()) {
        const QVector<Vtl15SmstColumnDescription> own = files.subFileColumns(entry).columns();
        const QStringList ownNames = r26AnalysisColumnNames(
            own, quint8(rowAveraging(own.first().dataType(), own.first().averaging())));
        // Names of every file go into the table, while columns and names keep those of the file
        // with the frequency.
        all += ownNames;
        for (const Vtl15SmstColumnDescription& column : own) {
            if (column.valueType().measureType() == 235) {
                tenSecondFile = entry;
                columns = own;
                names = ownNames;
            }
        }
    }
    QVERIFY2(!tenSecondFile.isEmpty(), "no 10-second frequency in the schema");
    QVERIFY(names.contains(QStringLiteral("_4_L1cur")));

    // Three records of 10 minutes: a frequency row every 10 s, the 10-minute values on the last
    // row of each interval.
    constexpr int kRecords = 3;
    constexpr int kSeconds = 60;
    constexpr int kNullRecord = 1;
    constexpr int kNullRow = 7;
    // Hundredths of a hertz, rising by one from row to row across the records: 4990 for the first,
    // 5169 for the last of record 2. A value taken from a neighbouring row or record would differ.
    auto frequency = [](int r, int j) { return 4990 + r * kSeconds + j; };
    QStringList tableColumns;
    for (const QString& name : all) {
        if (!name.isEmpty() && !tableColumns.contains(tableColumn(name)))
            tableColumns.append(tableColumn(name));
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE pqa (%1)").arg(tableColumns.join(','))));
        QStringList marks;
        // The marks are the same for all rows, so they are made once, ahead of the loop.
        for (int i = 0; i < tableColumns.size(); ++i)
            marks.append(QStringLiteral("?"));
        for (int r = 0; r < kRecords; ++r) {
            for (int j = 0; j < kSeconds; ++j) {
                QVERIFY(query.prepare(
                    QStringLiteral("INSERT INTO pqa VALUES (%1)").arg(marks.join(','))));
                // The last row of each interval is the one that also carries the 10-minute values.
                // In the other 59 rows everything but the time and the frequency is NULL, so a
                // value taken from a wrong row would be missing.
                const bool last = j + 1 == kSeconds;
                for (int i = 0; i < tableColumns.size(); ++i) {
                    const QString& name = tableColumns.at(i);
                    if (name == QLatin1String("uiTime"))
                        query.addBindValue(
                            qlonglong(kFromUs + quint64(r * kSeconds + j + 1) * 10000 * kMsUs));
                    else if (name == QLatin1String("_4_L1cur"))
                        query.addBindValue(r == kNullRecord && j == kNullRow
                                               ? QVariant(QVariant::Int)
                                               : QVariant(frequency(r, j)));
                    else if (!last)
                        query.addBindValue(QVariant(QVariant::Int));
                    else if (name == QLatin1String("ucbitStatus"))
                        query.addBindValue(0);
                    else if (name.endsWith(QLatin1String("Factor")))
                        query.addBindValue(1.0);
                    else if (all.contains(name + kDivided))
                        query.addBindValue(aggregateValue(i, r) * 100.0);
                    else
                        query.addBindValue(aggregateValue(i, r));
                }
                QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    quint64 total = 0;
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, archive, nullptr, &total)), statusToString(Status_Ok));
    quint64 recordBytes = 0;
    for (const Vtl15CmstA1Files::FileColumn& placed : files.files())
        recordBytes += placed.column.dataType() >= DataType_Invalid
            ? 0
            : quint64(storedSizeOf(placed.column.dataType()));
    // The frequency rows are no records of their own.
    QCOMPARE(total, quint64(kRecords) * recordBytes);

    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    int recordSize = 0;
    // The two offsets within the record are found by measure type and by data type; the running
    // sum also gives the record length.
    int tenSecondAt = -1;
    int spanAt = -1;
    for (const Vtl15SmstColumnDescription& column : columns) {
        if (column.valueType().measureType() == 235)
            tenSecondAt = recordSize;
        if (column.dataType() == DataType_Int32_Span)
            spanAt = recordSize;
        recordSize += column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
    }
    const QByteArray bytes = stored.readEntry(tenSecondFile);
    QCOMPARE(bytes.size(), kRecords * recordSize);
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int r = 0; r < kRecords; ++r) {
        const uchar* record = data + r * recordSize;
        // Every record spans 10 minutes, the first one measured from its own frequency rows.
        QCOMPARE(qFromLittleEndian<quint32>(record + spanAt), quint32(6000000));
        for (int j = 0; j < kSeconds; ++j) {
            // Row 7 of record 1 is NULL in the table and must be stored as 0xFFFF, the mark for no
            // value in this 16-bit array. The rows on either side keep their places, so a missing
            // row does not shift the others.
            const int expected = r == kNullRecord && j == kNullRow ? 0xFFFF : frequency(r, j);
            QCOMPARE(int(qFromLittleEndian<quint16>(record + tenSecondAt + 2 * j)), expected);
        }
    }

    // Back through the table readers: a row every 10 s, the NULL one without a value.
    const Vtl15SmstColumnDescription* tenSecond = nullptr;
    // The loop runs over references, so the address taken stays valid for as long as columns is
    // not changed.
    for (const Vtl15SmstColumnDescription& column : columns) {
        if (column.valueType().measureType() == 235)
            tenSecond = &column;
    }
    const Averaging averaging = Averaging(tenSecond->averaging());
    auto table = createTableReader(
        stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
        {Vtl15CmgValueTypeWithUnit(tenSecond->valueType(), averaging, 0)},
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
        1.0, QSharedPointer<RamSortingCache>::create());
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kRecords * kSeconds);
    // Of the 180 rows: the first, the last of the first record, the NULL one at 1 * 60 + 7 = 67
    // and the last of all. Dividing by 60 gives the record and the remainder the place in it.
    for (int row : {0, kSeconds - 1, kNullRecord * kSeconds + kNullRow, kRecords * kSeconds - 1}) {
        QVERIFY(table->seekToIndex(row).isValid());
        const int r = row / kSeconds;
        const int j = row % kSeconds;
        if (r == kNullRecord && j == kNullRow)
            QVERIFY(qIsNaN(table->value(0)));
        else
            QCOMPARE(table->value(0), frequency(r, j) * 0.01);
    }
}

// Quantities the earlier generation's table has no column for. Beside columns it holds they keep
// their no-value bytes and the rest of their file is imported; an A1 file of nothing else (the
// 3-second control-signal voltages) cannot be filled, and the import fails naming it.
void TstR26AnalysisImport::columnsWithoutTableColumns_data()
{
    QTest::addColumn<int>("measureType");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<Status>("status");

    QTest::newRow("voltage interharmonics beside the voltages")
        << int(MTVoltageTID) << "A1/b10s"
        << "^aggregate column without values in the analysis file 31 \"A1/b10s\"" << Status_Ok;
    QTest::newRow("3-second control-signal voltages alone")
        << int(MTVoltageUR1_3Sec) << "A1/b3s"
        << "^no data in sql base \"A1/b3s\"" << Status_Analysis_DataError;
}

void TstR26AnalysisImport::columnsWithoutTableColumns()
{
    QFETCH(int, measureType);
    QFETCH(QString, entry);
    QFETCH(QString, warning);
    QFETCH(Status, status);

    QVERIFY(pqaRecordedPointSource());
    // No restriction on channel or value kind, so each one the schema knows for this measure type
    // is added.
    const auto restore = addRecordedQuantity(quint8(measureType), -1, -1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(writeAnalysisFile(file, identity, pointImage(true).mid(1)));
    const QString first = dir.filePath(QStringLiteral("first.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, first)), statusToString(Status_Ok));
    std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
    {
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(first, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        settings = pqaRecordedPointSource()(stored).settings;
    }
    QVERIFY(settings);

    // One row with a value in every column the table holds.
    const QVector<A1File> files = userA1Files(*settings);
    // The columns of all files without repeats. The added quantities have empty names, so they get
    // no column here, which is the situation under test.
    QStringList tableColumns;
    for (const A1File& a1 : files) {
        for (const QString& name : a1.names) {
            if (!name.isEmpty() && !tableColumns.contains(tableColumn(name)))
                tableColumns.append(tableColumn(name));
        }
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE pqa (%1)").arg(tableColumns.join(','))));
        QStringList values;
        // One row at 00:10 with 1 in every other column. The 1 matters for the check below, as no
        // stored form of it is made of 0xFF bytes alone.
        for (const QString& name : tableColumns)
            values.append(name == QLatin1String("uiTime")
                              ? QString::number(kFromUs + 600 * 1000 * kMsUs)
                              : QStringLiteral("1"));
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO pqa VALUES (%1)").arg(values.join(','))),
                 qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QCOMPARE(statusToString(runImport(file, archive)), statusToString(status));
    // The failing case ends here, as there is no record to look at.
    if (status != Status_Ok)
        return;

    // The file's record: the held columns written from the row, the added ones without values.
    const auto placed = std::find_if(files.cbegin(), files.cend(),
                                     [&entry](const A1File& a1) { return a1.entry == entry; });
    QVERIFY(placed != files.cend());
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const QByteArray record = stored.readEntry(entry);
    int offset = 0;
    int added = 0;
    int held = 0;
    for (int c = 0; c < placed->columns.size(); ++c) {
        const Vtl15SmstColumnDescription& column = placed->columns.at(c);
        const int width =
            column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
        // An added column has no name and keeps 0xFF in all its bytes. A held one must differ from
        // that, which shows that it was written. Columns of no width are left out of both counts.
        if (column.valueType().measureType() == measureType) {
            QVERIFY(placed->names.at(c).isEmpty());
            QCOMPARE(record.mid(offset, width), QByteArray(width, '\xFF'));
            ++added;
        } else if (width > 0 && !placed->names.at(c).isEmpty()) {
            QVERIFY2(record.mid(offset, width) != QByteArray(width, '\xFF'),
                     qPrintable(placed->names.at(c)));
            ++held;
        }
        offset += width;
    }
    // The record ends exactly where the columns do, so the one row made one record.
    QCOMPARE(record.size(), offset);
    QVERIFY(added > 0);
    QVERIFY(held > 0);
}

// The 15-minute P, Q, S and tan phi of L1 in a row with P 3, Q 2 and S 5. Where the mains
// system has no neutral (and on transducers) Q is computed as sqrt(S^2 - P^2) = 4 and tan phi as
// 4 / 3; elsewhere Q is the table's own and tan phi is Q / P = 2 / 3. Tan phi is never read from
// its own column (which holds 9 here).
void TstR26AnalysisImport::fifteenMinuteReactiveValues_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<float>("reactive");
    QTest::addColumn<float>("tanPhi");
    QTest::newRow("wye with N: measured") << int(Mains_WyeN) << 2.0f << 2.0f / 3.0f;
    QTest::newRow("single phase: measured") << int(Mains_SinglePhase) << 2.0f << 2.0f / 3.0f;
    QTest::newRow("wye: computed") << int(Mains_Wye) << 4.0f << 4.0f / 3.0f;
    QTest::newRow("delta: computed") << int(Mains_Delta) << 4.0f << 4.0f / 3.0f;
}

void TstR26AnalysisImport::fifteenMinuteReactiveValues()
{
    QFETCH(int, mains);
    QFETCH(float, reactive);
    QFETCH(float, tanPhi);

    QVERIFY(pqaRecordedPointSource());
    // Measure types 236 to 239 on L1, with the last argument putting the point under a norm that
    // keeps the 15-minute powers and tan phi; without it the schema would depend on the point's
    // own norm.
    const auto restore = addRecordedQuantities({236, 237, 238, 239}, 0, 130, true);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(writeAnalysisFile(file, identity,
                              pointImage(true, false, false, false, Mains(mains)).mid(1)));
    const QString first = dir.filePath(QStringLiteral("first.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, first)), statusToString(Status_Ok));
    std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
    {
        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(first, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        settings = pqaRecordedPointSource()(stored).settings;
    }
    QVERIFY(settings);

    const QVector<A1File> files = userA1Files(*settings);
    QStringList tableColumns;
    const A1File* powers = nullptr;
    for (const A1File& a1 : files) {
        for (const QString& name : a1.names) {
            if (!name.isEmpty() && !tableColumns.contains(tableColumn(name)))
                tableColumns.append(tableColumn(name));
        }
        for (const Vtl15SmstColumnDescription& column : a1.columns) {
            // Points into files, which is constant and stays alive to the end of the test.
            if (column.valueType().measureType() == 239)
                powers = &a1;
        }
    }
    QVERIFY2(powers, "no 15-minute tan phi in the schema");
    // The table's P, Q, S and tan phi. The computed Q is sqrt(25 - 9) = 4 and not 2, and the 9
    // equals neither expected tan phi, so each way of getting a value leaves a different number in
    // the archive.
    const QMap<QString, QString> values{
        {"_5_L1avg", "3"}, {"_6_L1avg", "2"}, {"_7_L1avg", "5"}, {"_11_L1avg", "9"}};
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.pqa"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE pqa (%1)").arg(tableColumns.join(','))));
        QStringList row;
        // The row ends at 00:15, one interval of 15 minutes after the start. Columns without an
        // entry in the map get 1.
        for (const QString& name : tableColumns)
            row.append(name == QLatin1String("uiTime")
                           ? QString::number(kFromUs + 900 * 1000 * kMsUs)
                           : values.value(name, QStringLiteral("1")));
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO pqa VALUES (%1)").arg(row.join(','))),
                 qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.pqa"));

    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    QCOMPARE(statusToString(runImport(file, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const QByteArray record = stored.readEntry(powers->entry);
    const uchar* bytes = reinterpret_cast<const uchar*>(record.constData());
    QMap<int, float> found;
    int offset = 0;
    for (const Vtl15SmstColumnDescription& column : powers->columns) {
        const int width =
            column.dataType() >= DataType_Invalid ? 0 : storedSizeOf(column.dataType());
        const int m = column.valueType().measureType();
        // The remaining length is tested before the read, so a record that is too short leads to a
        // failed size check below instead of a read past its end.
        if (m >= 236 && m <= 239 && width == 4 && offset + 4 <= record.size())
            found.insert(m, floatAt(bytes + offset));
        offset += width;
    }
    QCOMPARE(record.size(), offset);
    // P and S are the table's own in all four cases. A measure type that was not found would read
    // as 0 from the map and fail here.
    QCOMPARE(found.value(236), 3.0f);
    QCOMPARE(found.value(238), 5.0f);
    QCOMPARE(found.value(237), reactive);
    QCOMPARE(found.value(239), tanPhi);
}

void TstR26AnalysisImport::stopLeavesTheArchive()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    EventRow dip;
    dip.type = 1;
    dip.startUs = kFromUs + 8 * kHourUs;
    dip.endUs = dip.startUs + 1500 * kMsUs;
    const QVector<OscillogramRow> oscillograms{oscillogram(kFromUs + 10 * kHourUs)};
    const QVector<EventRow> events{dip};
    QVERIFY(writeAnalysisFile(file, identity, pointImage().mid(1), &oscillograms, &events));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    // Plain text and no archive: the check is for the same bytes afterwards, so the content need
    // not be readable.
    const QByteArray before("an archive of an earlier import");
    {
        QFile existing(archive);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        QCOMPARE(existing.write(before), qint64(before.size()));
    }

    // A stop during the oscillograms and during the events: each step ends at once, and the
    // import's end leaves the archive that was there and no scratch file.
    for (int stoppedStep = 0; stoppedStep < 2; ++stoppedStep) {
        {
            Vtl15CeimR26AnalysisImportStrategy strategy(file, archive);
            QCOMPARE(strategy.importAnalyzer(), Status_Ok);
            QCOMPARE(strategy.importConfiguration(), Status_Ok);
            // Lets the oscillograms through in the second round, so that the stop meets the
            // events.
            if (stoppedStep == 1)
                QCOMPARE(strategy.importOscillograms(), Status_Ok);
            // Given after the identity and configuration steps have succeeded, so the step that
            // follows is the one that reports the stop.
            strategy.context().forceEndOfFeed();
            const Status stopped =
                stoppedStep == 0 ? strategy.importOscillograms() : strategy.importEvents();
            QCOMPARE(statusToString(stopped), statusToString(Status_Terminated));
            QCOMPARE(strategy.finishImport(stopped), Status_Terminated);
        }
        QFile kept(archive);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"out.trvar20", "recording.db"}));
    }
    // The files' own connections are gone once the strategies are. This also relies on the tests
    // before having removed theirs.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void TstR26AnalysisImport::unreadableEventTable()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(writeAnalysisFile(file, identity, pointImage().mid(1)));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.table"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The table exists and has a row but lacks the columns of the event query, which is a
        // different case from a file without the table, where no warning is expected.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE vov (ucGroup INTEGER, other BLOB)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO vov VALUES (0, x'00')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.table"));

    // The table is told about and imports nothing; the rest of the file is imported.
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
    // The warning comes twice in one import, and each call covers one of them.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Unable to read the events of the analysis file"));
    QCOMPARE(statusToString(runImport(file, archive)), statusToString(Status_Ok));
    Vtl15CeaArchiverTRVAR20 stored;
    QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QCOMPARE(stored.readEntry(configEntryName()), pointImage());
    // No event entry is stored for a table that gave no events.
    QVERIFY(!stored.entryNames().contains(QStringLiteral("E/M1")));
}

// A file without a configuration row has no norm to build: the step says so and writes nothing.
void TstR26AnalysisImport::normWithoutPointRow()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.empty"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The table is there but has no row, so the query itself succeeds and the lack of data is
        // what must be noticed.
        QVERIFY(query.exec(
            QStringLiteral("CREATE TABLE measurementpoint (aucMeterId BLOB, aucData BLOB)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.empty"));

    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    {
        // The norm step is run alone on a context made by hand, with no identity or configuration
        // step before it. The block ends the context before the archive is examined.
        Vtl15CmimSqlImportContex context(file, &archive);
        QTest::ignoreMessage(QtWarningMsg,
                             "no point configuration for the norm configuration. status: "
                             "Status_Analysis_DataError");
        QCOMPARE(statusToString(Vtl15CeimR26AnalysisEN50160Configuration(&context).import()),
                 statusToString(Status_Analysis_DataError));
    }
    QVERIFY(!archive.entryNames().contains(normConfigEntryName()));
}

void TstR26AnalysisImport::refusedFiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("identityStored");
    QTest::addColumn<bool>("crcValid");
    // Status_NotSet is the outcome when no import was started, since no module took the file. The
    // other statuses come from an import that began and stopped.
    QTest::addColumn<Status>("status");

    // No R26 strategy accepts it: no module is found.
    QTest::newRow("another family's identity") << "OQT-R35"
                                               << "1.30" << true << true << Status_NotSet;
    QTest::newRow("no identity") << "OQT-R26"
                                 << "1.30" << false << true << Status_NotSet;
    // Accepted, then stopped.
    QTest::newRow("0.99 below 1.00")
        << "OQT-R26"
        << "0.99" << true << true << Status_Analysis_FirmwareVerNotSupported;
    QTest::newRow("configuration fails its CRC") << "OQT-R26"
                                                 << "1.30" << true << false << Status_CrcInvalid;
    // Its CRC passes with revision 2, but it is no point image: no norm can be built from it.
    QTest::newRow("configuration without a point") << "OQT-R26"
                                                   << "1.30" << true << true << Status_SizeInvalid;
}

void TstR26AnalysisImport::refusedFiles()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, identityStored);
    QFETCH(bool, crcValid);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    // Without a stored identity the array is null, which writeAnalysisFile() turns into an SQL
    // NULL.
    const QByteArray identity = identityStored ? identityRecord(model, firmware) : QByteArray();
    // The blob is no point image in any row, so none can succeed; the status shows which check
    // refused first. The firmware version and the CRC are judged before the norm is built, as
    // their rows do not end with the size error.
    QVERIFY(writeAnalysisFile(file, identity, configurationBlob(crcValid)));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    if (status == Status_NotSet)
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
    // The 145 bytes are the restored revision byte and the 144 of the body, without the CRC. That
    // the size is reached at all shows that the CRC had passed.
    if (status == Status_SizeInvalid) {
        QTest::ignoreMessage(QtWarningMsg, "invalid size: 145 expected 988");
        QTest::ignoreMessage(
            QtWarningMsg, "unable to decode the point configuration. status: Status_SizeInvalid");
    }
    QCOMPARE(statusToString(runImport(file, archive)), statusToString(status));
    // No archive may appear for a refused file, and the listing below also rules out a scratch
    // file.
    QVERIFY(!QFile::exists(archive));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"recording.db"});
}

// Every import of a memory card asks each model whether the source is its own, the R26 analysis
// file among them: over a folder, which is no analysis file, its strategy runs no query and
// warns of nothing.
void TstR26AnalysisImport::madeOverACardFolderSaysNothing()
{
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(card));
    QStringList warnings;
    {
        // Declared before the strategy and so destroyed after it, which means that warnings from
        // the strategy's constructor and from its destructor are both collected.
        const VtlTest::WarningCollector collector(&warnings);
        const Vtl15CeimR26AnalysisImportStrategy strategy(
            card, dir.filePath(QStringLiteral("out.trvar20")), Vtl15CmtDateTimeRange(), 0);
    }
    // Compared after the block, when the strategy is gone. The empty list of connections next to
    // it shows that none was left open for the folder.
    QCOMPARE(warnings, QStringList());
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

VTL_TEST_MAIN_CORE(TstR26AnalysisImport)
#include "tst_r26analysisimport.moc"
