// ctest-links: vtl_simrecordings
// The record-stream kinds (RMS, control signals, transients) over a recording folder: damaged
// heads are skipped byte by byte and reported with their count, a PQR of 409 ticks is an
// unreadable head and one of 410 a record, a flagged record in a clock jump is reported and
// dropped, a transient's end follows from its samples; the recording writer's files import into
// the stores, and an analyzer type without RMS records is refused.

#include "ArchiveEntryNames.h"
#include "RecordStreamReader.h"
#include "SimRecordingRecords.h"
#include "SimRecordingWriter.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimPQRRMS.h"
#include "Vtl15CeimPQSSignals.h"
#include "Vtl15CeimPQTTransients.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <memory>

using namespace Vtl15;
using Vtl::SimRecordingRecords;

namespace {

constexpr quint32 kBias = 0x80000000u;
constexpr quint32 k10hTicks = 360000000;
const QDate kDate(2026, 3, 2);
const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2026, 3, 2);

using VtlTest::writeFile;

QByteArray pqr(quint32 start, quint32 ticks, quint8 flags = 0, quint8 type = 1)
{
    return SimRecordingRecords::pqr(type, flags, 1.0f, 1.0f, kBias + start, kBias + start + ticks,
                                    0x01, 1, QByteArray(6, '\x01'));
}

QByteArray pqs(quint32 start, quint32 ticks, quint8 flags = 0)
{
    return SimRecordingRecords::pqs(1, flags, 216.66f, 0, kBias + start, kBias + start + ticks,
                                    QByteArray(4, '\x01'));
}

QByteArray pqt(quint32 start, quint8 rateCode)
{
    return SimRecordingRecords::pqt(1, 0, 1.0f, kBias + start, rateCode, 20, 0x01,
                                    QByteArray(20, '\x01'));
}

QByteArray resync(Vtl15CmtDateTime t, qint32 ticks)
{
    QByteArray bytes(12, '\0');
    auto* b = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint64>(t.nanoseconds(), b);
    qToLittleEndian<quint32>(quint32(ticks) + kBias, b + 8);
    return bytes;
}

// A card folder with one part file, an archive and a context whose reports are collected.
struct Recording
{
    QTemporaryDir dir;
    std::unique_ptr<Vtl15CeimRawArchive> raw;
    Vtl15CeaArchiverTRVAR20 archive;
    std::unique_ptr<Vtl15CmimArchiveImportContex> context;
    QStringList reports;

    bool make(const QHash<QString, QByteArray>& files, const QByteArray& shifts = QByteArray())
    {
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (!writeFile(
                    dir.filePath(QStringLiteral("card/POINT1/20260302/26030200.") + it.key()),
                    it.value()))
                return false;
        }
        raw = std::make_unique<Vtl15CeimRawArchive>(dir.filePath(QStringLiteral("card")));
        if (archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1) != Status_Ok)
            return false;
        if (!shifts.isEmpty()
            && archive.addEntryData(timeShiftEntryName(), shifts, false) != Status_Ok)
            return false;
        context = std::make_unique<Vtl15CmimArchiveImportContex>(
            raw.get(), &archive,
            Vtl15CmtDateTimeRange(kDay, kDay + Vtl15CmtDateTimeSpan::fromDays(1)), 0);
        QObject::connect(
            context.get(), &Vtl15ImimImportContex::signalProgressError, context.get(),
            [this](QSharedPointer<QSemaphore> permit, quint64, quint64 size, QString text) {
                reports << text + ' ' + QString::number(size);
                permit->release();
            },
            Qt::DirectConnection);
        QObject::connect(
            context.get(), &Vtl15ImimImportContex::signalProgressInfo, context.get(),
            [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
            Qt::DirectConnection);
        return true;
    }
};

const RecordStreamLayout* layoutOf(const QString& kind)
{
    if (kind == "PQR")
        return &Vtl15CeimPQRRMS::layout();
    if (kind == "PQS")
        return &Vtl15CeimPQSSignals::layout();
    return &Vtl15CeimPQTTransients::layout();
}

} // namespace

class TestRecordStreamReader : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void transientEnd();
    void writerFilesImport();
    void simulatedRecordsFitTheStores();
    void rmsRefusesAnAnalyzerWithout();
    void analyzerTypesOfEachStream_data();
    void analyzerTypesOfEachStream();
};

void TestRecordStreamReader::records_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("reports");

    const QByteArray good = pqr(k10hTicks, 2000);
    QTest::newRow("seven garbage bytes before a PQR")
        << "PQR" << QByteArray(7, 'x') + good << false << 1 << QStringList{"PQR 7"};
    const QByteArray short409 = pqr(k10hTicks, 409);
    QTest::newRow("409 ticks is no head")
        << "PQR" << short409 << false << 0
        << QStringList{"PQR " + QString::number(short409.size() - 25 + 1)};
    QTest::newRow("410 ticks is a record")
        << "PQR" << pqr(k10hTicks, 410) << false << 1 << QStringList();
    QTest::newRow("record type 4 is no head")
        << "PQR" << pqr(k10hTicks, 2000, 0, 4) + good << false << 1
        << QStringList{"PQR " + QString::number(good.size())};
    const QByteArray flagged = pqs(k10hTicks + 5000, 2000, 0x08);
    QTest::newRow("flagged PQS in a clock jump")
        << "PQS" << flagged + pqs(k10hTicks + 5000, 2000) << true << 1
        << QStringList{"PQS " + QString::number(flagged.size())};
    // A record ending before the one before it is an unreadable head, skipped byte by byte.
    QTest::newRow("PQS out of order")
        << "PQS" << pqs(k10hTicks + 5000, 2000) + pqs(k10hTicks, 2000) << false << 1
        << QStringList{"PQS " + QString::number(pqs(0, 1).size() - 22 + 1)};
    QTest::newRow("PQT rate code 5 is no head")
        << "PQT" << pqt(k10hTicks, 5) << false << 0
        << QStringList{"PQT " + QString::number(pqt(0, 5).size() - 28 + 1)};
    QTest::newRow("PQT") << "PQT" << pqt(k10hTicks, 4) + pqt(k10hTicks - 100, 4) << false << 2
                         << QStringList();
}

void TestRecordStreamReader::records()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, file);
    QFETCH(bool, shifted);
    QFETCH(int, records);
    QFETCH(QStringList, reports);

    // The clock was moved by 2 s at 10:00:02, over the flagged record.
    Recording recording;
    QVERIFY(recording.make({{kind, file}},
                           shifted ? resync(kDay + Vtl15CmtDateTimeSpan::fromSeconds(36002), 20000)
                                   : QByteArray()));
    RecordStreamReader reader(recording.context.get(), *layoutOf(kind));
    int read = 0;
    QCOMPARE(reader.forEach([&](const RecordStreamReader::Record& record) {
        ++read;
        return record.day == kDay ? Status_Ok : Status_ArgumentInvalid;
    }),
             Status_Ok);
    QCOMPARE(read, records);
    QCOMPARE(recording.reports, reports);
}

void TestRecordStreamReader::transientEnd()
{
    quint32 end = 0;
    QVERIFY(RecordStreamReader::transientEndTick(kBias, 1, 2000, end));
    QCOMPARE(end, kBias + 4);
    QVERIFY(RecordStreamReader::transientEndTick(kBias, 4, 2000, end));
    QCOMPARE(end, kBias + 200);
    QVERIFY(!RecordStreamReader::transientEndTick(kBias, 5, 2000, end));
}

void TestRecordStreamReader::writerFilesImport()
{
    // Every day of the recording writer has one PQS at noon. The RMS file holds a
    // record whose values disagree with its head in size (refused by the store: reported and
    // skipped in both passes), then a good one.
    Vtl::SimRecordingSignal signal;
    const qint64 midnight = QDateTime(kDate, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = midnight;
    plan.endMs = midnight + 86400000;
    const QByteArray refused = pqr(k10hTicks, 2000, 0, 1) + QByteArray(4, '\0');
    QByteArray lengthFixed = refused;
    qToLittleEndian<quint16>(quint16(refused.size()),
                             reinterpret_cast<uchar*>(lengthFixed.data()) + 2);
    Recording recording;
    QVERIFY(recording.make({{"PQR", lengthFixed + pqr(k10hTicks + 10000, 2000)},
                            {"PQS", Vtl::SimRecordingWriter::pqs(signal, plan, kDate)},
                            {"PQT", pqt(k10hTicks, 4)}}));
    // OQT-R43 records all three.
    constexpr int kR43 = 8;
    QCOMPARE(Vtl15CeimPQRRMS::progressSize(recording.context.get()),
             quint64(2 * (lengthFixed.size() + pqr(0, 1).size())));
    QTest::ignoreMessage(QtWarningMsg, "Invalid data size: 10 expected 6");
    QCOMPARE(Vtl15CeimPQRRMS(recording.context.get(), kR43).run(), Status_Ok);
    QCOMPARE(Vtl15CeimPQSSignals(recording.context.get(), kR43).run(), Status_Ok);
    QCOMPARE(Vtl15CeimPQTTransients(recording.context.get(), kR43).run(), Status_Ok);
    const QString skipped = "PQR " + QString::number(lengthFixed.size());
    QCOMPARE(recording.reports, (QStringList{skipped, skipped}));
    QCOMPARE(recording.archive.readEntry(rmsIndexEntryName()).size(), 24);
    QCOMPARE(recording.archive.readEntry(transientIndexEntryName()).size(), 30);
    QVERIFY(recording.archive.entryNames().contains(rmsB1EntryName()));
    QVERIFY(recording.archive.entryNames().contains(transientB1EntryName()));
}

void TestRecordStreamReader::simulatedRecordsFitTheStores()
{
    // The recording writer's RMS record around a disturbance and its transient at a swell's
    // begin must be what the stores take: 16-bit values under a period mask, and 16-bit samples
    // of record type 2. A record the stores refuse would be reported and skipped.
    Vtl::SimRecordingSignal signal;
    const qint64 midnight = QDateTime(kDate, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    signal.addDisturbance({Vtl::SimDisturbance::Swell, 1, midnight + 36000000, 60, 264.5});
    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = midnight;
    plan.endMs = midnight + 86400000;
    Recording recording;
    QVERIFY(recording.make({{"PQR", Vtl::SimRecordingWriter::pqr(signal, plan, kDate)},
                            {"PQT", Vtl::SimRecordingWriter::pqt(signal, plan, kDate)}}));
    constexpr int kR43 = 8;
    QCOMPARE(Vtl15CeimPQRRMS(recording.context.get(), kR43).run(), Status_Ok);
    QCOMPARE(Vtl15CeimPQTTransients(recording.context.get(), kR43).run(), Status_Ok);
    QCOMPARE(recording.reports, QStringList());
    QCOMPARE(recording.archive.readEntry(rmsIndexEntryName()).size(), 24);
    QCOMPARE(recording.archive.readEntry(transientIndexEntryName()).size(), 30);
}

void TestRecordStreamReader::rmsRefusesAnAnalyzerWithout()
{
    Recording recording;
    QVERIFY(recording.make({{"PQR", pqr(k10hTicks, 2000)}}));
    // The R26 family keeps no RMS records; R35 no transients.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid Analyzer Type!"));
    QCOMPARE(Vtl15CeimPQRRMS(recording.context.get(), 2).run(), Status_ArgumentInvalid);
    QCOMPARE(Vtl15CeimPQTTransients(recording.context.get(), 5).run(), Status_ArgumentInvalid);
    QVERIFY(!recording.archive.entryNames().contains(rmsIndexEntryName()));
}

// The analyzer types whose recordings hold each stream, by type number; the R26 family (2 to 4)
// records none of them.
void TestRecordStreamReader::analyzerTypesOfEachStream_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("accepted");
    QTest::newRow("RMS") << "PQR" << QVector<int>{0, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17};
    QTest::newRow("control signals") << "PQS" << QVector<int>{5, 6, 8, 10, 11, 13};
    QTest::newRow("transients") << "PQT" << QVector<int>{8, 11, 13};
}

void TestRecordStreamReader::analyzerTypesOfEachStream()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, accepted);
    for (int type = -1; type <= 19; ++type) {
        const bool accepts = kind == "PQR" ? Vtl15CeimPQRRMS::acceptsAnalyzerType(type)
            : kind == "PQS"                ? Vtl15CeimPQSSignals::acceptsAnalyzerType(type)
                                           : Vtl15CeimPQTTransients::acceptsAnalyzerType(type);
        QVERIFY2(accepts == accepted.contains(type), qPrintable(QString::number(type)));
    }
}

QTEST_GUILESS_MAIN(TestRecordStreamReader)
#include "tst_recordstreamreader.moc"
