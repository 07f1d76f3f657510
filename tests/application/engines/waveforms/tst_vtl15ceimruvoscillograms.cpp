// The RUV record reader over a recording folder, through both import passes: damaged bytes are
// skipped and reported with their count, at most two heads in a row with a damaged signature
// are read, bodies of the wrong length or order and flagged records in a clock jump are
// reported and dropped, records outside the range are dropped silently, empty files are
// reported once.

#include "ArchiveEntryNames.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRUVOscillograms.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

constexpr quint32 kBias = 0x80000000u;
constexpr quint32 kTicksPerMs = 10;
constexpr quint32 k10h = 36000000; // 10:00 in milliseconds of the day
const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2026, 3, 2);

Vtl15CmtDateTime at(quint32 msOfDay)
{
    return kDay + Vtl15CmtDateTimeSpan::fromMilliseconds(msOfDay);
}

// A whole RUV record of one channel and two periods, flags as given.
QByteArray record(quint32 startMs, quint32 lengthMs, quint8 flags = 0, const char* signature = "WA")
{
    QByteArray body(12, '\0');
    auto* b = reinterpret_cast<uchar*>(body.data());
    b[0] = flags;
    b[1] = 0x01;
    qToLittleEndian<quint16>(0x3000, b + 2);
    qToLittleEndian<quint32>(kBias + startMs * kTicksPerMs, b + 4);
    qToLittleEndian<quint32>(kBias + (startMs + lengthMs) * kTicksPerMs, b + 8);
    body += QByteArray::fromHex("0000803f") + QByteArray(512, '\x05');
    QByteArray head(5, '\0');
    head[0] = signature[0];
    head[1] = signature[1];
    qToLittleEndian<quint16>(quint16(5 + body.size()), reinterpret_cast<uchar*>(head.data()) + 2);
    head[4] = 2;
    return head + body;
}

QString report(const QString& text, qint64 bytes)
{
    return text + ' ' + QString::number(bytes);
}

QStringList twice(const QStringList& reports)
{
    return reports + reports;
}

QByteArray resync(quint32 msOfDay, qint32 ticks)
{
    QByteArray bytes(12, '\0');
    auto* b = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint64>(at(msOfDay).nanoseconds(), b);
    qToLittleEndian<quint32>(quint32(ticks) + kBias, b + 8);
    return bytes;
}

using VtlTest::writeFile;

} // namespace

class TestRUVOscillograms : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
};

void TestRUVOscillograms::records_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("emptyPart");
    QTest::addColumn<QByteArray>("shifts");
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("reports");

    const QByteArray good = record(k10h, 200);
    QStringList garbage;
    for (int i = 0; i < 7; ++i)
        garbage << report("RUV WA header fix", 1);
    QTest::newRow("seven garbage bytes") << QByteArray(7, '\0') + good << false << QByteArray()
                                         << false << 1 << twice(garbage << report("RUV", 7));

    const QByteArray third = record(k10h + 2000, 200, 0, "XY");
    QStringList signatures;
    signatures << report("RUV WA header fix", 1) << report("RUV WA header fix", 1);
    for (int i = 0; i < third.size(); ++i)
        signatures << report("RUV WA header fix", 1);
    signatures << report("RUV", third.size());
    QTest::newRow("two damaged signatures read, the third not")
        << record(k10h, 200, 0, "XY") + record(k10h + 1000, 200, 0, "XY") + third
            + record(k10h + 3000, 200)
        << false << QByteArray() << false << 3 << twice(signatures);

    // Both passes read the same records: the heads without a signature counted at the end of
    // the first pass (the padding after the last record) do not refuse the first record of the
    // second pass.
    QStringList padded{report("RUV WA header fix", 1)};
    for (int i = 0; i < 3; ++i)
        padded << report("RUV WA header fix", 1);
    QTest::newRow("damaged first signature, padding at the end")
        << record(k10h, 200, 0, "XY") + record(k10h + 1000, 200) + QByteArray(7, '\0') << false
        << QByteArray() << false << 2 << twice(padded);

    const QByteArray tooShort = record(k10h + 3000, 40);
    const QByteArray tooLong = record(k10h + 4000, 961);
    const QByteArray early = record(k10h + 500, 200);
    QTest::newRow("lengths and order")
        << record(k10h, 41) + record(k10h + 1000, 960) + tooShort + tooLong + early << false
        << QByteArray() << false << 2
        << twice({report("RUV", tooShort.size()), report("RUV", tooLong.size()),
                  report("RUV", early.size())});

    const QByteArray flagged = record(k10h + 1000, 200, 0x08);
    QTest::newRow("flagged record in a clock jump")
        << flagged + record(k10h + 1000, 200) << false << resync(k10h + 2000, 20000) << false << 1
        << twice({report("RUV", flagged.size())});

    QTest::newRow("outside the range") << record(k10h - 3600000 - 200, 200) + record(k10h, 200)
                                       << false << QByteArray() << true << 1 << QStringList();
    QTest::newRow("empty part file")
        << good << true << QByteArray() << false << 1 << QStringList{report("EMPTY_RUV", 0)};
}

void TestRUVOscillograms::records()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, emptyPart);
    QFETCH(QByteArray, shifts);
    QFETCH(bool, ranged);
    QFETCH(int, stored);
    QFETCH(QStringList, reports);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/20260302/26030200.RUV"), file));
    if (emptyPart)
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/20260302/26030201.RUV"), QByteArray()));
    Vtl15CeimRawArchive raw(card);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    if (!shifts.isEmpty())
        QCOMPARE(archive.addEntryData(timeShiftEntryName(), shifts, false), Status_Ok);
    // Ends exactly where the range begins: kept.
    const Vtl15CmtDateTimeRange range = ranged
        ? Vtl15CmtDateTimeRange(at(k10h + 200), at(k10h + 3600000))
        : Vtl15CmtDateTimeRange(kDay, kDay + Vtl15CmtDateTimeSpan::fromDays(1));
    Vtl15CmimArchiveImportContex context(&raw, &archive, range, 0);
    QStringList reported;
    connect(
        &context, &Vtl15ImimImportContex::signalProgressError, this,
        [&reported](QSharedPointer<QSemaphore> permit, quint64, quint64 size, QString text) {
            reported << report(text, qint64(size));
            permit->release();
        },
        Qt::DirectConnection);
    connect(
        &context, &Vtl15ImimImportContex::signalProgressInfo, this,
        [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
        Qt::DirectConnection);

    // The records above hold 256 samples a period: the sizes of analyzer type 2.
    Vtl15CeimRUVOscillograms importer(&context, 2, 0);
    QCOMPARE(Vtl15CeimRUVOscillograms::progressSize(&context), quint64(2 * file.size()));
    QCOMPARE(statusToString(importer.run()), statusToString(Status_Ok));
    QCOMPARE(reported, reports);
    QCOMPARE(archive.readEntry(oscillogramIndexEntryName()).size(), 16 * stored);
}

QTEST_GUILESS_MAIN(TestRUVOscillograms)
#include "tst_vtl15ceimruvoscillograms.moc"
