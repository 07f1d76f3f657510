// The part-file feeder over a recording folder: the parts of each day in part order and the days
// in order, only the point and kind asked for, empty parts listed, bytes too few for a piece at a
// file's end skipped, pieces read again after a step back reported once, the end of the data and
// the end of feed forced by a stop; a look at the bytes ahead that moves nothing; the factory's
// file names and its days; the bytes of long files read in pieces across the feeder's
// read-ahead buffers, with steps back over their edges; pieces read again by their places.

#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>

using namespace Vtl15;

namespace {

const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2024, 1, 5);

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CountingReport final : public Vtl15ImimFeedReport
{
public:
    void reportProgress(quint32 bytes) override { fed += bytes; }
    void reportError(const QString&, quint64) override { }
    quint64 fed = 0;
};

// Two days of point 1 with parts 00, 01 (empty), 03 and 07 (too short for a 4-byte piece), and
// files of another point and kind, and names close to a part's, that must not be fed.
void writeRecording(const QString& root)
{
    writeFile(root + "/POINT1/20240105/24010500.PQA", "AAAABBBB");
    writeFile(root + "/POINT1/20240105/24010501.PQA", "");
    writeFile(root + "/POINT1/20240105/24010503.PQA", "CCCCDD");
    writeFile(root + "/POINT1/20240106/24010607.PQA", "EE");
    writeFile(root + "/POINT1/20240106/24010600.PQA", "FFFF");
    writeFile(root + "/POINT2/20240105/24010500.PQA", "XXXX");
    writeFile(root + "/POINT1/20240105/24010500.VOV", "YYYY");
    writeFile(root + "/POINT1/20240105/2401050x.PQA", "ZZZZ");
    writeFile(root + "/POINT1/20240105/2401050.PQA", "ZZZZ");
    writeFile(root + "/POINT1/20240105/24010500.PQAZ", "ZZZZ");
    writeFile(root + "/POINT1/20240105/240105100.PQA", "ZZZZ");
}

const QString kFormat = QStringLiteral("'POINT1/'yyyyMMdd'/'yyMMdd'%1.PQA'");

} // namespace

class TestJoinRawDataFeeder : public QObject
{
    Q_OBJECT

private slots:
    void feedsPartsInOrder();
    void stepBackIsReportedOnce();
    void peekMovesNothing();
    void endOfFeed();
    void piecesReadAgainByPlace();
    void factoryNamesAndDays_data();
    void factoryNamesAndDays();
    void longFilesReadInPieces_data();
    void longFilesReadInPieces();
};

void TestJoinRawDataFeeder::feedsPartsInOrder()
{
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    CountingReport report;
    Vtl15CeimJoinRawDataFeeder feeder(
        &raw, Vtl15CmtDateTimeRange(kDay, kDay + Vtl15CmtDateTimeSpan::fromDays(1)), kFormat,
        &report);

    QCOMPARE(feeder.files(),
             (QStringList{"POINT1/20240105/24010500.PQA", "POINT1/20240105/24010503.PQA",
                          "POINT1/20240106/24010600.PQA", "POINT1/20240106/24010607.PQA"}));
    QCOMPARE(feeder.list(), QStringList{"POINT1/20240105/24010501.PQA"});
    QCOMPARE(feeder.size(), quint64(8 + 6 + 4 + 2));

    QStringList pieces;
    QList<Vtl15CmtDateTime> days;
    Status status = Status_Ok;
    while ((status = feeder.next(4)) == Status_Ok) {
        pieces << QString::fromLatin1(reinterpret_cast<const char*>(feeder.current()), 4);
        days << feeder.currentDay();
    }
    QCOMPARE(status, Status_EndOfFile);
    QCOMPARE(pieces, (QStringList{"AAAA", "BBBB", "CCCC", "FFFF"}));
    QCOMPARE(days.last(), kDay + Vtl15CmtDateTimeSpan::fromDays(1));
    QCOMPARE(days.first(), kDay);
    QCOMPARE(report.fed, quint64(16));
}

void TestJoinRawDataFeeder::stepBackIsReportedOnce()
{
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    CountingReport report;
    Vtl15CeimJoinRawDataFeeder feeder(&raw, Vtl15CmtDateTimeRange(kDay, kDay), kFormat, &report);

    QCOMPARE(feeder.next(2), Status_Ok);
    QCOMPARE(feeder.clip(10), quint32(6));
    QVERIFY(feeder.canRead(4));  // 2 + 4 + 2 <= 8
    QVERIFY(!feeder.canRead(5)); // the next magic would lie past the file
    feeder.stepBack(2);
    QCOMPARE(feeder.next(6), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 6), QByteArray("AAAABB"));
    QCOMPARE(report.fed, quint64(6));
}

void TestJoinRawDataFeeder::peekMovesNothing()
{
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    CountingReport report;
    Vtl15CeimJoinRawDataFeeder feeder(&raw, Vtl15CmtDateTimeRange(kDay, kDay), kFormat, &report);

    // Nothing at hand before the first piece.
    QVERIFY(!feeder.peek(1));
    QCOMPARE(feeder.next(2), Status_Ok);
    const uchar* current = feeder.current();
    const uchar* ahead = feeder.peek(6);
    QVERIFY(ahead);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ahead), 6), QByteArray("AABBBB"));
    // Past the end of the file, even with a next file behind it: nothing.
    QVERIFY(!feeder.peek(7));
    QCOMPARE(feeder.current(), current);
    QCOMPARE(report.fed, quint64(2));
    // The bytes next then gives, counted once.
    QCOMPARE(feeder.next(6), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 6), QByteArray("AABBBB"));
    QCOMPARE(report.fed, quint64(8));
    QVERIFY(!feeder.peek(1));
    QCOMPARE(feeder.next(4), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 4), QByteArray("CCCC"));
}

void TestJoinRawDataFeeder::endOfFeed()
{
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    CountingReport report;
    Vtl15CeimJoinRawDataFeeder feeder(&raw, Vtl15CmtDateTimeRange(kDay, kDay), kFormat, &report);
    QCOMPARE(feeder.next(4), Status_Ok);
    report.forceEndOfFeed();
    QCOMPARE(feeder.next(4), Status_Terminated);

    Vtl15CeimJoinRawDataFeeder none(&raw,
                                    Vtl15CmtDateTimeRange(kDay + Vtl15CmtDateTimeSpan::fromDays(5),
                                                          kDay + Vtl15CmtDateTimeSpan::fromDays(6)),
                                    kFormat, nullptr);
    QCOMPARE(none.size(), quint64(0));
    QCOMPARE(none.next(4), Status_EndOfFile);
}

void TestJoinRawDataFeeder::piecesReadAgainByPlace()
{
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    const Vtl15CmtDateTimeRange days(kDay, kDay + Vtl15CmtDateTimeSpan::fromDays(1));
    CountingReport report;
    Vtl15CeimJoinRawDataFeeder first(&raw, days, kFormat, &report);
    Vtl15IeimRawDataFeeder::Place place;
    QVERIFY(!first.currentPlace(place));

    // The places and progress of the pieces of a first pass, a step back among them.
    QList<Vtl15IeimRawDataFeeder::Place> places;
    QList<quint64> progress;
    QStringList pieces;
    QCOMPARE(first.next(2), Status_Ok);
    first.stepBack(1);
    while (first.next(3) == Status_Ok) {
        QVERIFY(first.currentPlace(place));
        places << place;
        progress << first.progressReported();
        QCOMPARE(progress.last(), report.fed);
        pieces << QString::fromLatin1(reinterpret_cast<const char*>(first.current()), 3);
    }
    QCOMPARE(pieces, (QStringList{"AAA", "BBB", "CCC", "CDD", "FFF"}));
    QCOMPARE(places.at(1).file, 0);
    QCOMPARE(places.at(1).offset, quint64(4));
    QCOMPARE(places.at(4).file, 2);
    QCOMPARE(places.at(4).offset, quint64(0));
    // The byte stepped back over is counted once.
    QCOMPARE(first.progressReported(), quint64(2 + 2 + 3 + 3 + 3 + 3));

    // A second feeder reads the kept ones again, skipping a file, without progress.
    CountingReport again;
    Vtl15CeimJoinRawDataFeeder second(&raw, days, kFormat, &again);
    for (int i : {0, 1, 4}) {
        QCOMPARE(second.readAt(places.at(i), 3), Status_Ok);
        QCOMPARE(QString::fromLatin1(reinterpret_cast<const char*>(second.current()), 3),
                 pieces.at(i));
        QVERIFY(second.currentPlace(place));
        QCOMPARE(place.file, places.at(i).file);
        QCOMPARE(place.offset, places.at(i).offset);
    }
    QCOMPARE(again.fed, quint64(0));
    // Not back to an earlier file, not past a file's end, not once stopped.
    QCOMPARE(second.readAt(places.at(0), 3), Status_ArgumentInvalid);
    QCOMPARE(second.readAt(places.at(4), 5), Status_ReadError);
    again.forceEndOfFeed();
    QCOMPARE(second.readAt(places.at(4), 3), Status_Terminated);
}

void TestJoinRawDataFeeder::factoryNamesAndDays_data()
{
    QTest::addColumn<bool>("wholeRecording");
    QTest::addColumn<QStringList>("files");
    // A range ending at 00:00 of a day still reads that day and the next.
    QTest::newRow("range of one day")
        << false
        << QStringList{"POINT1/20240105/24010500.PQA", "POINT1/20240105/24010503.PQA",
                       "POINT1/20240106/24010600.PQA", "POINT1/20240106/24010607.PQA"};
    QTest::newRow("whole recording")
        << true
        << QStringList{"POINT1/20240105/24010500.PQA", "POINT1/20240105/24010503.PQA",
                       "POINT1/20240106/24010600.PQA", "POINT1/20240106/24010607.PQA"};
}

void TestJoinRawDataFeeder::factoryNamesAndDays()
{
    QFETCH(bool, wholeRecording);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    writeRecording(dir.path());
    Vtl15CeimRawArchive raw(dir.path());
    const Vtl15CmtDateTimeRange range = wholeRecording
        ? Vtl15CmtDateTimeRange()
        : Vtl15CmtDateTimeRange(kDay + Vtl15CmtDateTimeSpan::fromHours(3),
                                kDay + Vtl15CmtDateTimeSpan::fromDays(1));
    Vtl15CmimArchiveImportContex context(&raw, nullptr, range, 0);
    const Vtl15CeimJoinRawDataFeederFactory factory(&context);
    QCOMPARE(factory.fileFormat(QStringLiteral("PQA")), kFormat);
    std::unique_ptr<Vtl15IeimRawDataFeeder> feeder = factory.createFeeder(QStringLiteral("PQA"));
    QVERIFY(feeder);
    QCOMPARE(static_cast<Vtl15CeimJoinRawDataFeeder*>(feeder.get())->files(), files);
    QCOMPARE(factory.totalSize(QStringLiteral("VOV")), quint64(4));
    // The context lists a kind's files once for every feeder of it: a feeder made by another
    // step's factory after the first one fed its last piece feeds the same files from the start.
    const auto piecesOf = [](Vtl15IeimRawDataFeeder& fed) {
        QByteArray bytes;
        while (fed.next(4) == Status_Ok)
            bytes.append(reinterpret_cast<const char*>(fed.current()), 4);
        return bytes;
    };
    QCOMPARE(piecesOf(*feeder), QByteArray("AAAABBBBCCCCFFFF"));
    const Vtl15CeimJoinRawDataFeederFactory step(&context);
    std::unique_ptr<Vtl15IeimRawDataFeeder> again = step.createFeeder(QStringLiteral("PQA"));
    QVERIFY(again);
    QCOMPARE(static_cast<Vtl15CeimJoinRawDataFeeder*>(again.get())->files(), files);
    QCOMPARE(again->size(), quint64(8 + 6 + 4 + 2));
    QCOMPARE(again->list(), QStringList{"POINT1/20240105/24010501.PQA"});
    QCOMPARE(piecesOf(*again), QByteArray("AAAABBBBCCCCFFFF"));
    QCOMPARE(step.totalSize(QStringLiteral("VOV")), quint64(4));
}

VTL_TEST_MAIN_CORE(TestJoinRawDataFeeder)
void TestJoinRawDataFeeder::longFilesReadInPieces_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("back");
    QTest::newRow("small pieces") << 5 << 0;
    QTest::newRow("probe and step back") << 37 << 36;
    QTest::newRow("pieces larger than the read-ahead") << 1500000 << 0;
    QTest::newRow("large pieces stepped back") << 700001 << 350000;
}

// Two parts of 3 MiB and some bytes: every piece holds the file's bytes at its place, and the
// file's last bytes, too few for a piece, are skipped.
void TestJoinRawDataFeeder::longFilesReadInPieces()
{
    QFETCH(int, piece);
    QFETCH(int, back);
    QTemporaryDir dir;
    QVector<QByteArray> parts;
    for (int part = 0; part < 2; ++part) {
        QByteArray bytes(3 * 1024 * 1024 + 17 + part, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7 + i / 251 + part * 13) & 0xFF);
        writeFile(dir.path() + QStringLiteral("/POINT1/20240105/2401050%1.PQA").arg(part), bytes);
        parts.append(bytes);
    }
    Vtl15CeimRawArchive raw(dir.path());
    Vtl15CeimJoinRawDataFeeder feeder(&raw, Vtl15CmtDateTimeRange(kDay, kDay), kFormat, nullptr);

    int part = 0;
    qint64 position = 0;
    const int advance = piece - back;
    for (int read = 0;; ++read) {
        const Status status = feeder.next(quint32(piece));
        if (status == Status_EndOfFile)
            break;
        QCOMPARE(status, Status_Ok);
        if (position + piece > parts.at(part).size()) {
            ++part;
            position = 0;
        }
        QVERIFY(part < parts.size());
        if (std::memcmp(feeder.current(), parts.at(part).constData() + position, size_t(piece))
            != 0)
            QFAIL(qPrintable(QStringLiteral("piece %1 at %2 of part %3 differs")
                                 .arg(read)
                                 .arg(position)
                                 .arg(part)));
        feeder.stepBack(quint32(back));
        position += advance;
    }
    QCOMPARE(part, 1);
    QVERIFY(position + piece > parts.at(1).size());
}

#include "tst_vtl15ceimjoinrawdatafeeder.moc"
