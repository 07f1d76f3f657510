// The aggregate import over aggregate-file bytes in memory and a point recording one quantity of
// L1 at 10 minutes: rows with their span and value, the "/M" ranges, damaged bytes skipped and
// reported one at a time by both passes ("PQA" 1), silent skips of the blocks of another import,
// refused repeats and backward blocks, the late tolerance of short averagings, the user's records
// of clock-aligned and short averagings told from header-only norm records by their length,
// empty files, the set name of the classes, schemas that disagree reported instead of stopping
// the program, and a user import spared reading files the norm import found none of its blocks
// in.

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CeimPQAAggregateSeparate.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15IeimRawDataFeederFactory.h"
#include "Vtl15ImimImportContex.h"

#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

using namespace Vtl15;

namespace {

const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2026, 3, 2);
constexpr quint32 kBias = 0x80000000u;
constexpr quint32 kTicksPerMinute = 600000;
constexpr quint8 kPowerP = 5;
// Row: span 4, status 1, second status 1, coefficients 4 + 4, the quantity 4.
constexpr int kRowBytes = 18;
constexpr int kSpanOffset = 0;
constexpr int kValueOffset = 14;

// A point whose user aggregation holds one quantity of L1 (average) at 10 minutes.
class OneQuantityPoint final : public Vtl15IestA1SchemaSettings
{
public:
    quint8 measure = kPowerP;

    bool isChecked(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        return kind == 0 && m == measure && c == 0 && v == 130;
    }
    bool isAvailable(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        return isChecked(m, c, v, kind);
    }
    bool isForced(quint8, quint8, qint32) const override { return false; }
    bool isForcedByNorm(quint8, quint8, qint32) const override { return false; }
    bool isStandardAggregated(quint8, quint8, qint32) const override { return false; }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return false; }
    bool isNCurrentCalculationEnabled() const override { return false; }
    bool isMinimumCurrentEnabled() const override { return false; }
    quint8 averagingTime(int kind) const override { return kind == 0 ? 13 : 3; }
    bool keepsVoltageCurrentExtremes() const override { return false; }
    int measureSetCode(int) const override { return 4; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return true; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return false; }
    bool isNormTanPhiFifteenMinutes() const override { return false; }
    QPair<int, int> harmonicOrderRange(quint8) const override { return {0, 0}; }
    QString firmwareVersion() const override { return QStringLiteral("1.50"); }
    QString minimumFirmware(FirmwareFeature) const override { return QString(); }
};

// One file of bytes, as the part-file feeder hands them out: the bytes stepped back over and read
// again reported once, and with byPlace the pieces read again by their places.
class BytesFeeder final : public Vtl15IeimRawDataFeeder
{
public:
    BytesFeeder(const QByteArray& bytes, bool empty, bool byPlace, bool peeks,
                Vtl15ImimFeedReport* report, int* reads)
        : m_bytes(bytes)
        , m_empty(empty)
        , m_byPlace(byPlace)
        , m_peeks(peeks)
        , m_report(report)
        , m_reads(reads)
    {
    }
    Status next(quint32 n) override
    {
        ++*m_reads;
        if (m_position + n > quint64(m_bytes.size()))
            return Status_EndOfFile;
        m_current = reinterpret_cast<const uchar*>(m_bytes.constData()) + m_position;
        m_position += n;
        const quint64 again = std::min<quint64>(n, m_steppedBack);
        m_steppedBack -= again;
        m_reported += n - again;
        if (n > again)
            m_report->reportProgress(quint32(n - again));
        return Status_Ok;
    }
    void stepBack(quint32 n) override
    {
        const quint64 back = std::min<quint64>(n, m_position);
        m_position -= back;
        m_steppedBack += back;
    }
    // With peeks, the bytes ahead are at hand, as in a window over a file.
    const uchar* peek(quint32 n) const override
    {
        return m_peeks && m_position + n <= quint64(m_bytes.size())
            ? reinterpret_cast<const uchar*>(m_bytes.constData()) + m_position
            : nullptr;
    }
    bool readsByPlace() const override { return m_byPlace; }
    bool currentPlace(Place& place) const override
    {
        if (!m_byPlace || !m_current)
            return false;
        place.file = 0;
        place.offset = quint64(m_current - reinterpret_cast<const uchar*>(m_bytes.constData()));
        return true;
    }
    quint64 progressReported() const override { return m_reported; }
    Status readAt(const Place& place, quint32 n) override
    {
        if (!m_byPlace || place.file != 0 || place.offset + n > quint64(m_bytes.size()))
            return Status_OperationInvalid;
        m_current = reinterpret_cast<const uchar*>(m_bytes.constData()) + place.offset;
        return Status_Ok;
    }
    bool currentFileSize(quint64& size) const override
    {
        if (!m_byPlace || !m_current)
            return false;
        size = quint64(m_bytes.size());
        return true;
    }
    const uchar* current() const override { return m_current; }
    Vtl15CmtDateTime currentDay() const override { return kDay; }
    QStringList list() const override
    {
        return m_empty ? QStringList{QStringLiteral("POINT1/20260302/26030201.PQA")}
                       : QStringList();
    }
    quint64 size() const override { return quint64(m_bytes.size()); }
    bool canRead(quint32 n) override { return m_position + n + 2 <= quint64(m_bytes.size()); }
    quint32 clip(quint32 n) const override
    {
        const quint64 left = quint64(m_bytes.size()) - m_position;
        return left > 0 && left < n ? quint32(left) : n;
    }

private:
    const QByteArray m_bytes;
    const bool m_empty;
    const bool m_byPlace;
    const bool m_peeks;
    Vtl15ImimFeedReport* m_report;
    int* m_reads;
    quint64 m_position = 0;
    quint64 m_steppedBack = 0;
    quint64 m_reported = 0;
    const uchar* m_current = nullptr;
};

class BytesFactory final : public Vtl15IeimRawDataFeederFactory
{
public:
    QByteArray bytes;
    bool emptyFile = false;
    bool byPlace = false;
    bool peeks = false;
    Vtl15ImimFeedReport* report = nullptr;
    // The pieces asked of the feeders, read or not.
    mutable int reads = 0;
    std::unique_ptr<Vtl15IeimRawDataFeeder> createFeeder(const QString&) const override
    {
        return std::make_unique<BytesFeeder>(bytes, emptyFile, byPlace, peeks, report, &reads);
    }
};

class RecordingContext final : public Vtl15ImimImportContex
{
public:
    Vtl15CeaArchiverTRVAR20* archive = nullptr;
    Vtl15CmtDateTimeRange wanted;
    QStringList errors;

    Vtl15CeaArchiverTRVAR20* destinationArchive() const override { return archive; }
    Vtl15CmtDateTimeRange range() const override { return wanted; }
    void error(const QString& message, quint64 size) override
    {
        errors.append(message + QLatin1Char(' ') + QString::number(size));
    }
};

// The records as the recording's schema has them, but the last column stored as dataType.
class AlteredSchema final : public Vtl15ImimMeasurerSchema
{
public:
    AlteredSchema(const Vtl15IestA1SchemaSettings& settings, quint8 dataType)
        : Vtl15ImimMeasurerSchema(0)
    {
        QVector<Vtl15SmstColumnDescription> columns =
            Vtl15CmimR35SchemaSeparate(settings, 0).columnDescriptions().columns();
        columns.last().setDataType(dataType);
        m_record = Vtl15CmstAggregateColumnDescriptionRecord(columns);
    }
    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        return m_record;
    }

private:
    Vtl15CmstAggregateColumnDescriptionRecord m_record;
};

class AlteredImport final : public Vtl15CeimPQAAggregate
{
public:
    using Vtl15CeimPQAAggregate::Vtl15CeimPQAAggregate;
    quint8 dataType = DataType_Int16;

protected:
    std::unique_ptr<Vtl15ImimMeasurerSchema> createSchema(int) const override
    {
        return std::make_unique<AlteredSchema>(settings(), dataType);
    }
};

void putU32(QByteArray& bytes, int offset, quint32 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()) + offset);
}

// A block of layout 5 over [fromTick, toTick) of the day (100 us ticks) whose payload after the
// header holds value and is size bytes long in all.
QByteArray tickBlock(quint32 fromTick, quint32 toTick, float value, quint8 code = 13, int size = 28)
{
    QByteArray bytes(size, '\0');
    bytes[0] = 'A';
    bytes[1] = 'G';
    qToLittleEndian(quint16(size), reinterpret_cast<uchar*>(bytes.data()) + 2);
    bytes[4] = 5;
    bytes[7] = char(code);
    putU32(bytes, 16, kBias + fromTick);
    putU32(bytes, 20, kBias + toTick);
    if (size >= 28)
        std::memcpy(bytes.data() + 24, &value, sizeof value);
    return bytes;
}

QByteArray block(int fromMinute, int toMinute, float value, quint8 code = 13, int size = 28)
{
    return tickBlock(quint32(fromMinute) * kTicksPerMinute, quint32(toMinute) * kTicksPerMinute,
                     value, code, size);
}

Vtl15CmtDateTime atTick(quint64 tick)
{
    return kDay + Vtl15CmtDateTimeSpan(tick * 100000);
}

float valueOf(const QByteArray& rows, int row)
{
    float value = 0;
    std::memcpy(&value, rows.constData() + row * kRowBytes + kValueOffset, sizeof value);
    return value;
}

quint32 spanOf(const QByteArray& rows, int row)
{
    return qFromLittleEndian<quint32>(rows.constData() + row * kRowBytes + kSpanOffset);
}

using SeparateImport = Vtl15CeimPQAAggregateSeparate<Vtl15CmimR35SchemaSeparate>;

// What the imports of a test left: the archive's entries with their bytes, the reports, the bytes
// counted as read and the files opened.
struct ImportOutcome
{
    QStringList entries;
    QStringList errors;
    quint64 progress = 0;
    int reads = 0;
};

// Every entry of the archive with its bytes, in the archive's order or sorted by name.
QStringList entriesWithBytes(Vtl15CeaArchiverTRVAR20& archive, bool sorted)
{
    QStringList names = archive.entryNames();
    if (sorted)
        names.sort();
    QStringList entries;
    for (const QString& name : qAsConst(names))
        entries << name + QLatin1Char(' ') + archive.readEntry(name).toHex();
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(QVector<float>)

class TstVtl15CeimPQAAggregate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importsTheBlocks_data();
    void importsTheBlocks();
    void recordedRangesAreMerged();
    void lateShortBlocksAreKept_data();
    void lateShortBlocksAreKept();
    void classesNameTheSet();
    void mismatchedSchemasAreReported_data();
    void mismatchedSchemasAreReported();
    void withoutPointNothingIsWritten();
    void schemaRecordsAreKeptPerPoint();
    void surveyedFilesAreNotReadAgain_data();
    void surveyedFilesAreNotReadAgain();
    void userRecordsOfClockAndShortAveragings_data();
    void userRecordsOfClockAndShortAveragings();
    void importsTogetherAsOneAfterTheOther_data();
    void importsTogetherAsOneAfterTheOther();
    void damagedBytesAreReportedOncePerPass_data();
    void damagedBytesAreReportedOncePerPass();

private:
    // The user's records, the norm records (kind 1) of the same files skipped.
    Status run(const QByteArray& bytes, const QVector<int>& classes = {0},
               const QVector<int>& separate = {1});
    QByteArray rows() const { return m_archive.readEntry(a1DataEntryName(0, Averaging_10min)); }

    QTemporaryDir m_dir;
    Vtl15CeaArchiverTRVAR20 m_archive;
    RecordingContext m_context;
    BytesFactory m_factory;
    std::shared_ptr<OneQuantityPoint> m_point;
    PqaRecordedPoint m_recorded;
};

void TstVtl15CeimPQAAggregate::init()
{
    QCOMPARE(m_archive.create(m_dir.filePath(QStringLiteral("a.trvar20")), 4), Status_Ok);
    m_context.archive = &m_archive;
    m_context.wanted = Vtl15CmtDateTimeRange();
    m_context.errors.clear();
    m_factory.emptyFile = false;
    m_factory.byPlace = false;
    m_factory.peeks = false;
    m_factory.report = &m_context;
    m_point = std::make_shared<OneQuantityPoint>();
    m_recorded.settings = m_point;
}

void TstVtl15CeimPQAAggregate::cleanup()
{
    QCOMPARE(m_archive.close(), Status_Ok);
}

Status TstVtl15CeimPQAAggregate::run(const QByteArray& bytes, const QVector<int>& classes,
                                     const QVector<int>& separate)
{
    m_factory.bytes = bytes;
    Vtl15CmimPQAv4_5HeaderReader header;
    return SeparateImport(&m_context, &header, &m_factory, classes, separate, m_recorded).import();
}

void TstVtl15CeimPQAAggregate::importsTheBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<int>("damagedBytes");
    // Whether the feeder reads pieces again by their places: the second pass then reads only
    // the blocks the first one kept, where it met no damaged bytes, to the same result.
    QTest::addColumn<bool>("byPlace");
    // Whether the bytes ahead are at hand: blocks are then read or passed over at once.
    QTest::addColumn<bool>("peeks");

    const QByteArray three = block(0, 10, 1.5f) + block(10, 20, 2.5f) + block(20, 30, 3.5f);
    // The cut block is read with the next block's first bytes, which are not a magic: its 22
    // bytes are skipped one at a time.
    const QByteArray cut = block(10, 20, 2.5f).left(22);
    for (int way = 0; way < 4; ++way) {
        const bool byPlace = way & 1;
        const bool peeks = way & 2;
        const char* const hows[] = {"", ", read again by place", ", at hand",
                                    ", read again by place, at hand"};
        const char* how = hows[way];
        QTest::addRow("clean%s", how)
            << three << QVector<float>{1.5f, 2.5f, 3.5f} << 0 << byPlace << peeks;
        QTest::addRow("garbage before%s", how)
            << QByteArray("xyz") + three << QVector<float>{1.5f, 2.5f, 3.5f} << 3 << byPlace
            << peeks;
        QTest::addRow("cut block%s", how) << block(0, 10, 1.5f) + cut + block(20, 30, 3.5f)
                                          << QVector<float>{1.5f, 3.5f} << 22 << byPlace << peeks;
        QTest::addRow("repeated block%s", how)
            << block(0, 10, 1.5f) + block(0, 10, 9.0f) + block(10, 20, 2.5f)
            << QVector<float>{1.5f, 2.5f} << 28 << byPlace << peeks;
        // An end field holding the not-set value: the block is damaged, and the blocks after it
        // are still imported (read as a time, its end would lie days ahead of them).
        QTest::addRow("block without end%s", how)
            << block(0, 10, 1.5f) + tickBlock(10 * kTicksPerMinute, 0x7FFFFFFFu, 9.0f)
                + block(10, 20, 2.5f) + block(20, 30, 3.5f)
            << QVector<float>{1.5f, 2.5f, 3.5f} << 28 << byPlace << peeks;
        QTest::addRow("block going back%s", how)
            << block(10, 20, 2.5f) + block(0, 10, 9.0f) + block(20, 30, 3.5f)
            << QVector<float>{2.5f, 3.5f} << 28 << byPlace << peeks;
        // A norm record (short averaging, the leading 24 bytes only) is another import's.
        QTest::addRow("norm record of the same files%s", how)
            << block(0, 10, 1.5f) + block(0, 10, 0.0f, 19, 24) + block(10, 20, 2.5f)
            << QVector<float>{1.5f, 2.5f} << 0 << byPlace << peeks;
        QByteArray norms;
        for (int minute = 0; minute < 50; minute += 10)
            norms += block(minute, minute + 10, 0.0f, 19, 24);
        QTest::addRow("a run of norm records%s", how)
            << block(0, 10, 1.5f) + norms + block(10, 20, 2.5f) + norms
            << QVector<float>{1.5f, 2.5f} << 0 << byPlace << peeks;
        QTest::addRow("only another import's blocks%s", how)
            << block(0, 10, 0.0f, 19, 24) + block(10, 20, 0.0f, 19, 24) << QVector<float>() << 0
            << byPlace << peeks;
        QTest::addRow("no blocks%s", how)
            << QByteArray() << QVector<float>() << 0 << byPlace << peeks;
    }
}

void TstVtl15CeimPQAAggregate::importsTheBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<float>, values);
    QFETCH(int, damagedBytes);
    QFETCH(bool, byPlace);
    QFETCH(bool, peeks);
    m_factory.byPlace = byPlace;
    m_factory.peeks = peeks;
    const quint64 before = m_context.bytesRead();
    QCOMPARE(statusToString(run(bytes)), statusToString(Status_Ok));
    // Each pass reports every byte it read once as progress, the last of them too few for a
    // block's head.
    QCOMPARE(m_context.bytesRead() - before, 2 * quint64(bytes.size()));
    // Both passes report the run of damaged bytes once: the import dialog halves the sum.
    const QString damaged = QStringLiteral("PQA %1").arg(damagedBytes);
    const QStringList expected = damagedBytes ? QStringList({damaged, damaged}) : QStringList();
    QCOMPARE(m_context.errors, expected);
    const QByteArray stored = rows();
    QCOMPARE(stored.size(), values.size() * kRowBytes);
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(valueOf(stored, i), values.at(i));
        QCOMPARE(spanOf(stored, i), 10 * kTicksPerMinute);
    }
    QVERIFY(m_archive.entryNames().contains(a1PeriodsEntryName(0)));
}

void TstVtl15CeimPQAAggregate::recordedRangesAreMerged()
{
    m_factory.emptyFile = true;
    QCOMPARE(run(block(0, 10, 1.0f) + block(10, 20, 2.0f) + block(30, 40, 3.0f)), Status_Ok);
    // The empty file of the day is reported once.
    QCOMPARE(m_context.errors, QStringList{QStringLiteral("EMPTY_PQA 0")});
    const QByteArray periods = m_archive.readEntry(a1PeriodsEntryName(0));
    QCOMPARE(periods.size(), 4 * 8);
    const QVector<quint64> minutes{0, 20, 30, 40};
    for (int i = 0; i < minutes.size(); ++i)
        QCOMPARE(qFromLittleEndian<quint64>(periods.constData() + 8 * i),
                 atTick(minutes.at(i) * kTicksPerMinute).nanoseconds());
}

void TstVtl15CeimPQAAggregate::lateShortBlocksAreKept_data()
{
    QTest::addColumn<quint8>("code");
    QTest::addColumn<int>("rows");
    // Whether the bytes ahead are at hand (and the blocks taken in one run).
    QTest::addColumn<bool>("peeks");
    // Ticks (100 us) after the requested end at which the late block begins.
    QTest::addColumn<quint32>("late");
    for (bool peeks : {false, true}) {
        const char* how = peeks ? ", at hand" : "";
        QTest::addRow("200 ms%s", how) << quint8(3) << 2 << peeks << 5000u;
        QTest::addRow("10 minutes%s", how) << quint8(13) << 1 << peeks << 5000u;
        // Averagings below 1 s are kept up to 1 s after the end, that second included.
        QTest::addRow("half period, 1 s late%s", how) << quint8(1) << 2 << peeks << 10000u;
        QTest::addRow("200 ms, just past 1 s late%s", how) << quint8(3) << 1 << peeks << 10001u;
        QTest::addRow("1 s%s", how) << quint8(4) << 1 << peeks << 5000u;
    }
}

void TstVtl15CeimPQAAggregate::lateShortBlocksAreKept()
{
    QFETCH(quint8, code);
    QFETCH(int, rows);
    QFETCH(bool, peeks);
    QFETCH(quint32, late);
    m_factory.byPlace = true;
    m_factory.peeks = peeks;
    const quint32 end = 10 * kTicksPerMinute;
    m_context.wanted = Vtl15CmtDateTimeRange(atTick(0), atTick(end));
    // A block after the range's end and a late one in between: both passed over alike.
    const QByteArray bytes = block(0, 10, 1.0f) + block(600, 610, 3.0f)
        + tickBlock(end + late, end + late + 2000, 2.0f, code) + block(700, 710, 4.0f);
    const quint64 before = m_context.bytesRead();
    QCOMPARE(run(bytes), Status_Ok);
    QCOMPARE(m_context.bytesRead() - before, 2 * quint64(bytes.size()));
    const QByteArray stored = this->rows();
    QCOMPARE(stored.size(), rows * kRowBytes);
    QCOMPARE(valueOf(stored, 0), 1.0f);
}

void TstVtl15CeimPQAAggregate::classesNameTheSet()
{
    QCOMPARE(run(block(0, 10, 1.0f, 19, 24), {1, 2}, {0}), Status_Ok);
    const QStringList names = m_archive.entryNames();
    QVERIFY(names.contains(a1PeriodsEntryName(3)));
    QVERIFY(names.filter(QRegularExpression("^A1/micro/b")).size() > 0);
    QVERIFY(names.filter(QRegularExpression("^A1/b")).isEmpty());
}

void TstVtl15CeimPQAAggregate::mismatchedSchemasAreReported_data()
{
    QTest::addColumn<quint8>("measure");
    QTest::addColumn<QString>("message");
    // A quantity with conversions but none from that type, and one without conversions.
    QTest::newRow("tangent") << quint8(11) << "Invalid DataType";
    QTest::newRow("power") << quint8(kPowerP) << "Invalid MeasureType";
}

void TstVtl15CeimPQAAggregate::mismatchedSchemasAreReported()
{
    QFETCH(quint8, measure);
    QFETCH(QString, message);
    m_point->measure = measure;
    m_factory.bytes = block(0, 10, 1.5f, 13, 26);
    Vtl15CmimPQAv4_5HeaderReader header;
    AlteredImport import(&m_context, &header, &m_factory, {0}, m_recorded);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + message + " .*"));
    // The column stays empty; the rest of the row is imported.
    QCOMPARE(import.import(), Status_Ok);
    QCOMPARE(import.unfilledColumns(), 1);
    const QByteArray stored = rows();
    QCOMPARE(stored.size(), kRowBytes);
    QCOMPARE(valueOf(stored, 0), 0.0f);
    QCOMPARE(spanOf(stored, 0), 10 * kTicksPerMinute);
}

void TstVtl15CeimPQAAggregate::withoutPointNothingIsWritten()
{
    m_recorded.settings.reset();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no settings of the recorded point"));
    QCOMPARE(run(block(0, 10, 1.0f)), Status_NoResources);
    QVERIFY(m_archive.entryNames().isEmpty());
    // A point that recorded no aggregate bytes needs no settings (a card whose configuration the
    // program cannot read still imports its other files).
    QCOMPARE(run(QByteArray()), Status_Ok);
    QVERIFY(m_archive.entryNames().isEmpty());
}

void TstVtl15CeimPQAAggregate::surveyedFilesAreNotReadAgain_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("byPlace");
    // Whether the feeder has the bytes ahead at hand: blocks are then passed over or read at
    // once, without a look at their heads first.
    QTest::addColumn<bool>("peeks");
    // Whether the user import is spared its counting pass: the norm import met nothing but its
    // own blocks.
    QTest::addColumn<bool>("spared");

    const QByteArray norm = block(0, 10, 0.0f, 19, 24) + block(10, 20, 0.0f, 19, 24);
    for (bool peeks : {false, true}) {
        const char* how = peeks ? ", at hand" : "";
        QTest::addRow("only norm records%s", how) << norm << true << peeks << true;
        QTest::addRow("only norm records, read again%s", how) << norm << false << peeks << true;
        QTest::addRow("no blocks%s", how) << QByteArray() << true << peeks << true;
        // The norm import's range leaves out blocks it still recognises as its own.
        QTest::addRow("norm records out of the range%s", how)
            << norm + block(600, 610, 0.0f, 19, 24) << true << peeks << true;
        QTest::addRow("a user block among them%s", how)
            << block(0, 10, 0.0f, 19, 24) + block(0, 10, 1.5f) + block(10, 20, 0.0f, 19, 24) << true
            << peeks << false;
        // A block whose head names the norm records' length but a user averaging.
        QTest::addRow("a user block of the norm length%s", how)
            << norm + block(20, 30, 0.0f, 13, 24) << true << peeks << false;
        QTest::addRow("damaged bytes%s", how) << QByteArray("xyz") + norm << true << peeks << false;
        QTest::addRow("bytes behind the norm records%s", how)
            << norm + QByteArray("AGxx") << true << peeks << false;
    }
}

void TstVtl15CeimPQAAggregate::userRecordsOfClockAndShortAveragings_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<quint8>("code");
    // The rows of the point's 10-minute averaging.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("peeks");
    for (const int version : {4, 5}) {
        for (const bool peeks : {false, true}) {
            const char* how = peeks ? ", at hand" : "";
            // Clock-aligned 10 minutes (the point's averaging), clock-aligned 15 minutes, 3 s, 1 s.
            for (const quint8 code : {18, 20, 24})
                QTest::addRow("version %d, code %d%s", version, code, how)
                    << version << code << 3 << peeks;
            for (const quint8 code : {19, 21, 25})
                QTest::addRow("version %d, code %d%s", version, code, how)
                    << version << code << 0 << peeks;
        }
    }
}

// The user's records whose averaging code names the class of the norm records, where the norm
// and fast-stream records keep no columns of their own (their blocks are headers alone): the
// length tells them from those, and they are the user's, imported without a damaged byte.
void TstVtl15CeimPQAAggregate::userRecordsOfClockAndShortAveragings()
{
    QFETCH(int, version);
    QFETCH(quint8, code);
    QFETCH(int, rows);
    QFETCH(bool, peeks);
    m_factory.byPlace = true;
    m_factory.peeks = peeks;
    QByteArray bytes;
    for (int minute = 0; minute < 30; minute += 10) {
        QByteArray user = block(minute, minute + 10, 1.5f + float(minute), code);
        user[4] = char(version);
        QByteArray norm = block(minute, minute + 10, 0.0f, 19, 24);
        norm[4] = char(version);
        bytes += user + norm;
    }
    QCOMPARE(statusToString(run(bytes, {0}, {1, 2})), statusToString(Status_Ok));
    QCOMPARE(m_context.errors, QStringList());
    const QByteArray stored = this->rows();
    QCOMPARE(stored.size(), rows * kRowBytes);
    for (int i = 0; i < rows; ++i)
        QCOMPARE(valueOf(stored, i), 1.5f + float(10 * i));
    // The three user records are recorded, one after the other.
    const QByteArray periods = m_archive.readEntry(a1PeriodsEntryName(0));
    QCOMPARE(periods.size(), 2 * 8);
    QCOMPARE(qFromLittleEndian<quint64>(periods.constData() + 8),
             atTick(30 * kTicksPerMinute).nanoseconds());
}

// The user import after the norm import of the same files, handed what the norm import found
// and not: the same rows, indexes, ranges, reports and progress either way; a user import whose
// files hold none of its blocks is spared reading them.
void TstVtl15CeimPQAAggregate::surveyedFilesAreNotReadAgain()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, byPlace);
    QFETCH(bool, peeks);
    QFETCH(bool, spared);
    m_factory.bytes = bytes;
    m_factory.byPlace = byPlace;
    m_factory.peeks = peeks;
    m_context.wanted = Vtl15CmtDateTimeRange(atTick(0), atTick(300 * kTicksPerMinute));

    // reads: the files the user import opened.
    auto importBoth = [this](Vtl15CeaArchiverTRVAR20& archive, bool handed,
                             ImportOutcome& outcome) {
        m_context.archive = &archive;
        m_context.errors.clear();
        const quint64 before = m_context.bytesRead();
        Vtl15CmimPQAv4_5HeaderReader header;
        SeparateImport standard(&m_context, &header, &m_factory, {1, 2}, {0}, m_recorded);
        QCOMPARE(statusToString(standard.import()), statusToString(Status_Ok));
        const int reads = m_factory.reads;
        Vtl15CmimPQAv4_5HeaderReader userHeader;
        SeparateImport user(&m_context, &userHeader, &m_factory, {0}, {1, 2}, m_recorded);
        if (handed)
            user.setEarlierSurvey(standard.survey());
        QCOMPARE(statusToString(user.import()), statusToString(Status_Ok));
        outcome.reads = m_factory.reads - reads;
        outcome.progress = m_context.bytesRead() - before;
        outcome.errors = m_context.errors;
        outcome.entries = entriesWithBytes(archive, true);
    };

    ImportOutcome read;
    importBoth(m_archive, false, read);
    Vtl15CeaArchiverTRVAR20 second;
    QCOMPARE(second.create(m_dir.filePath(QStringLiteral("b.trvar20")), 4), Status_Ok);
    ImportOutcome surveyed;
    importBoth(second, true, surveyed);
    m_context.archive = &m_archive;
    QCOMPARE(second.close(), Status_Ok);

    QCOMPARE(surveyed.entries, read.entries);
    QCOMPARE(surveyed.errors, read.errors);
    QCOMPARE(surveyed.progress, read.progress);
    QCOMPARE(surveyed.progress, 4 * quint64(bytes.size()));
    QCOMPARE(surveyed.reads == 0, spared);
    QVERIFY(read.reads > 0);
}

void TstVtl15CeimPQAAggregate::importsTogetherAsOneAfterTheOther_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("byPlace");
    QTest::addColumn<bool>("peeks");
    // Whether the user's own counting pass would take every block as it stands.
    QTest::addColumn<bool>("clean");

    auto user = [](int minute, float value) { return block(minute, minute + 10, value); };
    auto norm = [](int minute) { return block(minute, minute + 10, 0.0f, 19, 24); };
    QByteArray mixed;
    for (int minute = 0; minute < 60; minute += 10)
        mixed += user(minute, 1.5f + float(minute)) + norm(minute);
    QByteArray normRun;
    QByteArray laterNormRun;
    for (int minute = 0; minute < 40; minute += 10) {
        normRun += norm(minute);
        laterNormRun += norm(minute + 40);
    }
    QByteArray badVersion = user(10, 2.5f);
    badVersion[4] = 9;
    for (int way = 0; way < 3; ++way) {
        const bool byPlace = way != 0;
        const bool peeks = way == 2;
        const char* const hows[] = {", read again", ", by place", ", by place, at hand"};
        const char* how = hows[way];
        QTest::addRow("user and norm records%s", how) << mixed << byPlace << peeks << true;
        QTest::addRow("runs of norm records%s", how)
            << user(0, 1.5f) + normRun + user(10, 2.5f) + laterNormRun + user(20, 3.5f) << byPlace
            << peeks << true;
        QTest::addRow("a user record last%s", how)
            << norm(0) + user(0, 1.5f) << byPlace << peeks << true;
        QTest::addRow("only user records%s", how)
            << user(0, 1.5f) + user(10, 2.5f) << byPlace << peeks << true;
        QTest::addRow("only norm records%s", how) << normRun << byPlace << peeks << true;
        QTest::addRow("no blocks%s", how) << QByteArray() << byPlace << peeks << true;
        // User records out of the range are passed over by both passes.
        QTest::addRow("user records out of the range%s", how)
            << norm(0) + user(600, 9.0f) + user(0, 1.5f) + norm(10) << byPlace << peeks << true;
        // What the user's own pass refuses or reads as damaged bytes: it counts on its own.
        QTest::addRow("a repeated user record%s", how)
            << user(0, 1.5f) + norm(0) + user(0, 9.0f) + norm(10) << byPlace << peeks << false;
        QTest::addRow("a user record going back%s", how)
            << user(10, 2.5f) + norm(0) + user(0, 9.0f) + norm(10) << byPlace << peeks << false;
        QTest::addRow("a user record of an unknown version%s", how)
            << user(0, 1.5f) + norm(0) + badVersion + norm(10) << byPlace << peeks << false;
        QTest::addRow("a user record behind which no block starts%s", how)
            << norm(0) + user(0, 1.5f) + QByteArray("xyzw") + norm(10) << byPlace << peeks << false;
        QTest::addRow("damaged bytes%s", how)
            << QByteArray("xyz") + mixed << byPlace << peeks << false;
        QTest::addRow("a cut user record last%s", how)
            << norm(0) + user(0, 1.5f).left(20) << byPlace << peeks << false;
    }
}

// The norm's and the user's records of the same files imported together: the entries in the same
// order with the same bytes, the same damaged bytes, empty files and progress as the two imports
// one after the other. Where the blocks are read by place and at hand, the user import counts in
// the norm import's counting pass and runs no counting pass of its own; where anything would be
// read otherwise by its own pass, it runs it.
void TstVtl15CeimPQAAggregate::importsTogetherAsOneAfterTheOther()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, byPlace);
    QFETCH(bool, peeks);
    QFETCH(bool, clean);
    m_factory.bytes = bytes;
    m_factory.byPlace = byPlace;
    m_factory.peeks = peeks;
    m_factory.emptyFile = true;
    m_context.wanted = Vtl15CmtDateTimeRange(atTick(0), atTick(300 * kTicksPerMinute));

    auto importBoth = [this](Vtl15CeaArchiverTRVAR20& archive, bool together,
                             ImportOutcome& outcome) {
        m_context.archive = &archive;
        m_context.errors.clear();
        const quint64 before = m_context.bytesRead();
        const int reads = m_factory.reads;
        Vtl15CmimPQAv4_5HeaderReader standardHeader;
        Vtl15CmimPQAv4_5HeaderReader userHeader;
        SeparateImport standard(&m_context, &standardHeader, &m_factory, {1, 2}, {0}, m_recorded);
        SeparateImport user(&m_context, &userHeader, &m_factory, {0}, {1, 2}, m_recorded);
        if (together) {
            QCOMPARE(statusToString(Vtl15CeimPQAAggregate::importTogether(standard, user)),
                     statusToString(Status_Ok));
        } else {
            QCOMPARE(statusToString(standard.import()), statusToString(Status_Ok));
            user.setSharedDamageReported(true);
            QCOMPARE(statusToString(user.import()), statusToString(Status_Ok));
        }
        outcome.reads = m_factory.reads - reads;
        outcome.progress = m_context.bytesRead() - before;
        outcome.errors = m_context.errors;
        // The empty file's report of the user import comes before the norm import's counting
        // pass: the reports are compared as a set.
        outcome.errors.sort();
        outcome.entries = entriesWithBytes(archive, false);
    };

    ImportOutcome apart;
    importBoth(m_archive, false, apart);
    Vtl15CeaArchiverTRVAR20 second;
    QCOMPARE(second.create(m_dir.filePath(QStringLiteral("b.trvar20")), 4), Status_Ok);
    ImportOutcome together;
    importBoth(second, true, together);
    m_context.archive = &m_archive;
    QCOMPARE(second.close(), Status_Ok);

    QCOMPARE(together.entries, apart.entries);
    QCOMPARE(together.errors, apart.errors);
    QCOMPARE(together.progress, apart.progress);
    if (byPlace && peeks && clean)
        QVERIFY2(together.reads < apart.reads, qPrintable(QString::number(together.reads)));
    else if (!byPlace || !clean)
        QCOMPARE(together.reads, apart.reads);
    else
        QVERIFY(together.reads <= apart.reads);
}

// The imports of one point's classes build a schema once: a record is kept per settings, import
// kind and block class, and a schema that could not be built is asked for again.
void TstVtl15CeimPQAAggregate::damagedBytesAreReportedOncePerPass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("together");
    // Each pass reports these runs of damaged bytes once, as the sizes of its reports.
    QTest::addColumn<QList<int>>("runs");
    // The blocks of a length that no record of the settings has (0: none).
    QTest::addColumn<int>("unmatched");

    auto user = [](int minute, float value) { return block(minute, minute + 10, value); };
    auto norm = [](int minute) { return block(minute, minute + 10, 0.0f, 19, 24); };
    // Records of 30 bytes where the settings give 28 for the user's and 24 for the norm's.
    QByteArray foreign;
    for (int minute = 0; minute < 40; minute += 10)
        foreign += block(minute, minute + 10, 1.0f, 13, 30);
    for (bool together : {false, true}) {
        const char* how = together ? ", together" : ", one after the other";
        QTest::addRow("records of another length%s", how)
            << foreign << together << QList<int>{120} << 4;
        QTest::addRow("records of another length between%s", how)
            << user(0, 1.5f) + norm(0) + foreign + user(50, 2.5f) + norm(50) << together
            << QList<int>{120} << 4;
        QTest::addRow("garbage in two places%s", how)
            << QByteArray("xyz") + user(0, 1.5f) + QByteArray("uvwxy") + norm(0) << together
            << QList<int>{3, 5} << 0;
        // A record refused by its own import is passed over by the other one.
        QTest::addRow("a repeated user record%s", how)
            << user(0, 1.5f) + norm(0) + user(0, 9.0f) + norm(10) << together << QList<int>{28}
            << 0;
        QTest::addRow("a repeated norm record%s", how)
            << user(0, 1.5f) + norm(0) + norm(0) + user(10, 2.5f) << together << QList<int>{24}
            << 0;
        // The user's import reports its record, the norm's the garbage behind it.
        QTest::addRow("a repeated user record followed by garbage%s", how)
            << user(0, 1.5f) + user(0, 9.0f) + QByteArray("xyz") + norm(0) << together
            << QList<int>{28, 3} << 0;
    }
}

// The norm's and the user's imports of the same files report each run of damaged bytes once per
// pass between them, whichever of them meets it, as the import dialog's sum expects; records of
// a length that the settings do not give are warned about once.
void TstVtl15CeimPQAAggregate::damagedBytesAreReportedOncePerPass()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, together);
    QFETCH(QList<int>, runs);
    QFETCH(int, unmatched);
    m_factory.bytes = bytes;
    m_factory.byPlace = true;
    m_factory.peeks = true;
    if (unmatched != 0)
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^%1 aggregate records of 30 bytes do not match the lengths the "
                               "recording's settings give \\(.*\\): their values were not "
                               "imported$")
                    .arg(unmatched)));
    Vtl15CmimPQAv4_5HeaderReader standardHeader;
    Vtl15CmimPQAv4_5HeaderReader userHeader;
    SeparateImport standard(&m_context, &standardHeader, &m_factory, {1, 2}, {0}, m_recorded);
    SeparateImport user(&m_context, &userHeader, &m_factory, {0}, {1, 2}, m_recorded);
    if (together) {
        QCOMPARE(statusToString(Vtl15CeimPQAAggregate::importTogether(standard, user)),
                 statusToString(Status_Ok));
    } else {
        QCOMPARE(statusToString(standard.import()), statusToString(Status_Ok));
        user.setSharedDamageReported(true);
        QCOMPARE(statusToString(user.import()), statusToString(Status_Ok));
    }
    QStringList expected;
    for (int run : runs)
        expected << QStringLiteral("PQA %1").arg(run) << QStringLiteral("PQA %1").arg(run);
    expected.sort();
    QStringList reported = m_context.errors;
    reported.sort();
    QCOMPARE(reported, expected);
}

void TstVtl15CeimPQAAggregate::schemaRecordsAreKeptPerPoint()
{
    PqaSchemaRecords records;
    int made = 0;
    const PqaSchemaRecords::Make make = [&made](Vtl15CmstAggregateColumnDescriptionRecord& r) {
        ++made;
        r = Vtl15CmstAggregateColumnDescriptionRecord(QVector<Vtl15SmstColumnDescription>(made));
        return true;
    };
    const PqaSchemaRecords::Make fails = [](Vtl15CmstAggregateColumnDescriptionRecord&) {
        return false;
    };
    const std::shared_ptr<const Vtl15IestA1SchemaSettings> other =
        std::make_shared<OneQuantityPoint>();
    const std::type_index kind(typeid(Vtl15CmimR35SchemaSeparate));
    const std::type_index otherKind(typeid(int));
    struct Ask
    {
        std::shared_ptr<const Vtl15IestA1SchemaSettings> settings;
        std::type_index kind;
        int blockClass;
        bool failing;
        bool found;
        int columns;
        int made;
    };
    const Ask asks[] = {
        {m_point, kind, 0, false, true, 1, 1}, {m_point, kind, 0, false, true, 1, 1},
        {m_point, kind, 1, false, true, 2, 2}, {m_point, otherKind, 0, false, true, 3, 3},
        {other, kind, 0, false, true, 4, 4},   {m_point, kind, 2, true, false, 0, 4},
        {m_point, kind, 2, false, true, 5, 5}, {m_point, kind, 1, false, true, 2, 5},
    };
    int i = 0;
    for (const Ask& ask : asks) {
        Vtl15CmstAggregateColumnDescriptionRecord record;
        QCOMPARE(records.record(ask.settings, ask.kind, ask.blockClass, ask.failing ? fails : make,
                                record),
                 ask.found);
        QVERIFY2(int(record.columns().size()) == ask.columns, qPrintable(QString::number(i)));
        QVERIFY2(made == ask.made, qPrintable(QString::number(i)));
        ++i;
    }
}

VTL_TEST_MAIN_CORE(TstVtl15CeimPQAAggregate)
#include "tst_vtl15ceimpqaaggregate.moc"
