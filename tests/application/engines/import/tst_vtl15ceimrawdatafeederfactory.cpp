// The whole-day-file feeders of a card import: the point's one file per day and kind, in day
// order, neither part files nor another point's files, over the range's days or the whole
// recording.

#include "TestFiles.h"
#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimRawDataFeederFactory.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2024, 1, 5);

using VtlTest::writeFile;

} // namespace

class TstRawDataFeederFactory : public QObject
{
    Q_OBJECT

private slots:
    void feedsTheDayFiles_data();
    void feedsTheDayFiles();
};

void TstRawDataFeederFactory::feedsTheDayFiles_data()
{
    QTest::addColumn<bool>("wholeRecording");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("bytes");
    // A range ending at 00:00 of a day still reads that day and the next.
    QTest::newRow("range") << false
                           << QStringList{"POINT1/20240105/20240105.PQA",
                                          "POINT1/20240106/20240106.PQA"}
                           << QByteArray("AAAABBBB");
    QTest::newRow("whole recording")
        << true
        << QStringList{"POINT1/20240105/20240105.PQA", "POINT1/20240106/20240106.PQA",
                       "POINT1/20240109/20240109.PQA"}
        << QByteArray("AAAABBBBCCCC");
}

void TstRawDataFeederFactory::feedsTheDayFiles()
{
    QFETCH(bool, wholeRecording);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeFile(root + "/POINT1/20240105/20240105.PQA", "AAAA"));
    QVERIFY(writeFile(root + "/POINT1/20240106/20240106.PQA", "BBBB"));
    QVERIFY(writeFile(root + "/POINT1/20240109/20240109.PQA", "CCCC"));
    QVERIFY(writeFile(root + "/POINT1/20240105/24010500.PQA", "PART"));
    QVERIFY(writeFile(root + "/POINT2/20240105/20240105.PQA", "XXXX"));
    QVERIFY(writeFile(root + "/POINT1/20240105/20240105.VOV", "YYYYYY"));
    Vtl15CeimRawArchive raw(root);
    const Vtl15CmtDateTimeRange range = wholeRecording
        ? Vtl15CmtDateTimeRange()
        : Vtl15CmtDateTimeRange(kDay + Vtl15CmtDateTimeSpan::fromHours(3),
                                kDay + Vtl15CmtDateTimeSpan::fromDays(1));
    Vtl15CmimArchiveImportContex context(&raw, nullptr, range, 0);
    const Vtl15CeimRawDataFeederFactory factory(&context);
    std::unique_ptr<Vtl15IeimRawDataFeeder> feeder = factory.createFeeder(QStringLiteral("PQA"));
    QVERIFY(feeder);
    QCOMPARE(static_cast<Vtl15CeimJoinRawDataFeeder*>(feeder.get())->files(), files);
    QByteArray fed;
    while (feeder->next(4) == Status_Ok)
        fed.append(reinterpret_cast<const char*>(feeder->current()), 4);
    QCOMPARE(fed, bytes);
    QCOMPARE(factory.totalSize(QStringLiteral("VOV")), quint64(6));
}

VTL_TEST_MAIN_CORE(TstRawDataFeederFactory)
#include "tst_vtl15ceimrawdatafeederfactory.moc"
