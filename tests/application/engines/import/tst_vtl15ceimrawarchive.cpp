// The raw archive over the three kinds of source: an archive of the application is taken before
// a folder, a folder is read by relative paths (each file opened for its size once), an empty
// folder or a missing path opens nothing (reads fail with Status_ReadError, "no archiver"), and
// the day range read from entry names.

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestRawArchive : public QObject
{
    Q_OBJECT

private slots:
    void folderSource();
    void applicationArchiveSource();
    void nothingOpened_data();
    void nothingOpened();
    void dateRange_data();
    void dateRange();
    void sharedListing();
};

void TestRawArchive::folderSource()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("POINT1/20240105/240105_00.PQA")), "abcdef");
    writeFile(dir.filePath(QStringLiteral("ID.OQT")), "id");

    Vtl15CeimRawArchive raw(dir.path());
    QVERIFY(raw.isOpen());
    QStringList names = raw.entryNames();
    names.sort();
    QCOMPARE(names, (QStringList{"ID.OQT", "POINT1/20240105/240105_00.PQA"}));
    QCOMPARE(raw.readEntry(QStringLiteral("POINT1/20240105/240105_00.PQA")), QByteArray("abcdef"));

    IedDataStoragePtr storage;
    QCOMPARE(raw.openEntry(QStringLiteral("ID.OQT"), storage), Status_Ok);
    QVERIFY(storage);
    QCOMPARE(storage->size(), quint64(2));
    QVERIFY(raw.openEntry(QStringLiteral("missing"), storage) != Status_Ok);
    QVERIFY(!storage);

    // Sizes as the opened windows give them, 0 for a file that cannot be opened; each file is
    // opened for its size once, the recording not changing while it is imported.
    QCOMPARE(raw.entrySize(QStringLiteral("POINT1/20240105/240105_00.PQA")), quint64(6));
    QCOMPARE(raw.entrySize(QStringLiteral("missing")), quint64(0));
    writeFile(dir.filePath(QStringLiteral("POINT1/20240105/240105_00.PQA")), "abcdefgh");
    QCOMPARE(raw.entrySize(QStringLiteral("POINT1/20240105/240105_00.PQA")), quint64(6));
}

void TestRawArchive::applicationArchiveSource()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dump.trvar20"));
    {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Status_Ok);
        QCOMPARE(archive.addEntryData(QStringLiteral("ID.OQT"), QByteArray("xyz"), false),
                 Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
    }
    Vtl15CeimRawArchive raw(path);
    QVERIFY(raw.isOpen());
    QCOMPARE(raw.entryNames(), QStringList{"ID.OQT"});
    QCOMPARE(raw.readEntry(QStringLiteral("ID.OQT")), QByteArray("xyz"));
}

void TestRawArchive::nothingOpened_data()
{
    QTest::addColumn<bool>("emptyFolder");
    QTest::newRow("missing path") << false;
    QTest::newRow("empty folder") << true;
}

void TestRawArchive::nothingOpened()
{
    QFETCH(bool, emptyFolder);
    QTemporaryDir dir;
    const QString path = emptyFolder ? dir.path() : dir.filePath(QStringLiteral("none"));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("\"%1\" not opened.").arg(path)));
    Vtl15CeimRawArchive raw(path);
    QVERIFY(!raw.isOpen());
    QVERIFY(raw.entryNames().isEmpty());
    IedDataStoragePtr storage;
    QCOMPARE(raw.openEntry(QStringLiteral("ID.OQT"), storage), Status_ReadError);
    QTest::ignoreMessage(QtWarningMsg, "no archiver");
    QVERIFY(raw.readEntry(QStringLiteral("ID.OQT")).isEmpty());
    QCOMPARE(raw.dateRange(QStringLiteral("'POINT1/'yyyyMMdd")), Vtl15CmtDateTimeRange());
}

void TestRawArchive::dateRange_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");

    QTest::newRow("two days") << QStringList{"POINT1/20240105/a.PQA", "POINT1/20240103/b.PQA",
                                             "POINT2/20231231/c.PQA", "ID.OQT"}
                              << "2024-01-03"
                              << "2024-01-06";
    QTest::newRow("month end") << QStringList{"POINT1/20240229/a.PQA"} << "2024-02-29"
                               << "2024-03-01";
    QTest::newRow("no dates") << QStringList{"ID.OQT", "POINT1/notadate/x"} << ""
                              << "";
}

void TestRawArchive::dateRange()
{
    QFETCH(QStringList, files);
    QFETCH(QString, begin);
    QFETCH(QString, end);

    QTemporaryDir dir;
    for (const QString& file : files)
        writeFile(dir.filePath(file), "x");
    Vtl15CeimRawArchive raw(dir.path());
    const Vtl15CmtDateTimeRange range = raw.dateRange(QStringLiteral("'POINT1/'yyyyMMdd"));
    // Each format answers for itself, asked again or after another one.
    const QString other = QStringLiteral("'POINT2/'yyyyMMdd");
    QCOMPARE(raw.dateRange(other), Vtl15CeimRawArchive(dir.path()).dateRange(other));
    QCOMPARE(raw.dateRange(QStringLiteral("'POINT1/'yyyyMMdd")), range);
    if (begin.isEmpty()) {
        QCOMPARE(range, Vtl15CmtDateTimeRange());
        return;
    }
    QCOMPARE(range.begin(), Vtl15CmtDateTime::fromQDate(QDate::fromString(begin, Qt::ISODate)));
    QCOMPARE(range.end(), Vtl15CmtDateTime::fromQDate(QDate::fromString(end, Qt::ISODate)));
}

// Within a scope the sources opened again keep the first listing and the sizes already asked
// for (the probes of the models and the import see one recording); an empty folder is not kept,
// and after the scope a source is listed and sized anew.
void TestRawArchive::sharedListing()
{
    QTemporaryDir dir;
    QTemporaryDir emptyDir;
    const QString empty = emptyDir.path();
    writeFile(dir.filePath(QStringLiteral("POINT1/20240105/b.PQA")), "b");
    writeFile(dir.filePath(QStringLiteral("ID.OQT")), "id");
    const QStringList listed{"ID.OQT", "POINT1/20240105/b.PQA"};
    {
        const Vtl15CeimRawArchive::SharedListing listing;
        Vtl15CeimRawArchive first(dir.path());
        QCOMPARE(first.sortedEntryNames(), listed);
        QCOMPARE(first.entrySize(QStringLiteral("POINT1/20240105/b.PQA")), quint64(1));
        writeFile(dir.filePath(QStringLiteral("POINT1/20240105/b.PQA")), "bb");
        writeFile(dir.filePath(QStringLiteral("POINT1/20240105/a.PQA")), "a");
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("\"%1\" not opened.").arg(empty)));
        Vtl15CeimRawArchive nothing(empty);
        QVERIFY(!nothing.isOpen());
        writeFile(empty + QStringLiteral("/ID.OQT"), "id");

        Vtl15CeimRawArchive second(dir.path());
        QVERIFY(second.isOpen());
        QCOMPARE(second.sortedEntryNames(), listed);
        QCOMPARE(second.entryNames(), first.entryNames());
        QCOMPARE(second.readEntry(QStringLiteral("POINT1/20240105/b.PQA")), QByteArray("bb"));
        // The size the first archive learnt, and one the second asks for first, which the
        // first then knows.
        QCOMPARE(second.entrySize(QStringLiteral("POINT1/20240105/b.PQA")), quint64(1));
        QCOMPARE(second.entrySize(QStringLiteral("ID.OQT")), quint64(2));
        writeFile(dir.filePath(QStringLiteral("ID.OQT")), "idid");
        QCOMPARE(first.entrySize(QStringLiteral("ID.OQT")), quint64(2));
        QVERIFY(Vtl15CeimRawArchive(empty).isOpen());
    }
    Vtl15CeimRawArchive after(dir.path());
    QCOMPARE(after.sortedEntryNames(),
             (QStringList{"ID.OQT", "POINT1/20240105/a.PQA", "POINT1/20240105/b.PQA"}));
    QCOMPARE(after.entrySize(QStringLiteral("POINT1/20240105/b.PQA")), quint64(2));
}

VTL_TEST_MAIN_CORE(TestRawArchive)
#include "tst_vtl15ceimrawarchive.moc"
