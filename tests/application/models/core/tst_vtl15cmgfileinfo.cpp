#include "Vtl15CmgFileInfo.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>

using namespace Vtl15;

namespace {

Vtl15CmgFileInfo entry(qint32 type, const QString& path, qint64 size = 0)
{
    Vtl15CmgFileInfo info(type);
    info.setPath(path);
    info.setSize(size);
    return info;
}

QStringList pathsOf(const QList<Vtl15CmgFileInfo>& list)
{
    QStringList paths;
    for (const Vtl15CmgFileInfo& info : list)
        paths << info.path();
    return paths;
}

void writeFile(const QString& path, int bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(bytes, 'v')), qint64(bytes));
}

} // namespace

class TstVtl15CmgFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void typeQueriesAndEquality()
    {
        const Vtl15CmgFileInfo file = entry(Vtl15CmgFileInfo::Type_File, "/A/x.bin", 10);
        QVERIFY(file.isFile());
        QVERIFY(!file.isDirectory());
        QVERIFY(entry(1, "/A").isDirectory());
        const Vtl15CmgFileInfo other = entry(2, "/dev");
        QVERIFY(!other.isFile() && !other.isDirectory());

        const Vtl15CmgFileInfo fresh(Vtl15CmgFileInfo::Type_Directory);
        QVERIFY(fresh.path().isEmpty());
        QCOMPARE(fresh.size(), qint64(0));

        Vtl15CmgFileInfo copy(file);
        QCOMPARE(copy, file);
        copy.setSize(11);
        QVERIFY(copy != file);
        QVERIFY(entry(0, "/A/x.bin", 10) != entry(1, "/A/x.bin", 10));
        QVERIFY(entry(0, "/A/x.bin", 10) != entry(0, "/A/y.bin", 10));
    }

    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("directory");
        QTest::newRow("nested") << "/A/B/x.bin"
                                << "x.bin"
                                << "/A/B";
        QTest::newRow("in root") << "/B"
                                 << "B"
                                 << "/";
        QTest::newRow("relative") << "x.bin"
                                  << "x.bin"
                                  << ".";
    }

    void pathParts()
    {
        QFETCH(QString, path);
        const Vtl15CmgFileInfo info = entry(0, path);
        QTEST(info.fileName(), "fileName");
        QTEST(info.directory(), "directory");
    }

    void listingOrder()
    {
        QList<Vtl15CmgFileInfo> listing{entry(0, "/A/x"), entry(0, "/B"),   entry(1, "/A"),
                                        entry(0, "/A/b"), entry(1, "/A/S"), entry(0, "/A/S/z")};
        std::sort(listing.begin(), listing.end());
        QCOMPARE(pathsOf(listing), QStringList({"/B", "/A", "/A/b", "/A/x", "/A/S", "/A/S/z"}));

        std::sort(listing.begin(), listing.end(),
                  [](const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b) {
                      return Vtl15CmgFileInfo::lessThan(a, b, false);
                  });
        QCOMPARE(pathsOf(listing), QStringList({"/A/S/z", "/A/S", "/A/x", "/A/b", "/A", "/B"}));

        // Equal entries are not less than each other in either direction.
        QVERIFY(!Vtl15CmgFileInfo::lessThan(entry(0, "/A/x"), entry(0, "/A/x"), true));
        QVERIFY(!Vtl15CmgFileInfo::lessThan(entry(0, "/A/x"), entry(0, "/A/x"), false));
    }

    void pairOrder_data()
    {
        QTest::addColumn<Vtl15CmgFileInfo>("first");
        QTest::addColumn<Vtl15CmgFileInfo>("second");
        // A file in the root sorts by the root itself, ahead of every directory.
        QTest::newRow("root file before a directory") << entry(0, "/z") << entry(1, "/A");
        // The toolkit's string order compares code units: capitals before small letters.
        QTest::newRow("code unit order") << entry(0, "/B/x") << entry(0, "/a/x");
        QTest::newRow("files of one directory") << entry(0, "/A/x") << entry(0, "/A/y");
        // An entry that is neither file nor directory sorts by its directory part, as a file does.
        QTest::newRow("other kind after its directory") << entry(1, "/A") << entry(2, "/A/q");
        QTest::newRow("other kind in the root before a directory")
            << entry(2, "/z") << entry(1, "/A");
    }

    void pairOrder()
    {
        QFETCH(Vtl15CmgFileInfo, first);
        QFETCH(Vtl15CmgFileInfo, second);
        QVERIFY(Vtl15CmgFileInfo::lessThan(first, second, true));
        QVERIFY(!Vtl15CmgFileInfo::lessThan(second, first, true));
        QVERIFY(first < second);
        QVERIFY(Vtl15CmgFileInfo::lessThan(second, first, false));
        QVERIFY(!Vtl15CmgFileInfo::lessThan(first, second, false));
    }

    void fromLocalEntries()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir dir(root.path());
        QVERIFY(dir.mkpath("A/sub"));
        writeFile(dir.filePath("A/x"), 3);
        writeFile(dir.filePath("A/.hidden"), 5);
        writeFile(dir.filePath("A/sub/y"), 7);
        writeFile(dir.filePath("B"), 2);

        const Vtl15CmgFileInfo folder(QFileInfo(dir.filePath("A")), root.path());
        QVERIFY(folder.isDirectory());
        QCOMPARE(folder.path(), QStringLiteral("/A"));
        QCOMPARE(folder.size(), qint64(15));

        const Vtl15CmgFileInfo nested(QFileInfo(dir.filePath("A/sub/y")), root.path());
        QVERIFY(nested.isFile());
        QCOMPARE(nested.path(), QStringLiteral("/A/sub/y"));
        QCOMPARE(nested.size(), qint64(7));

        const Vtl15CmgFileInfo missing(QFileInfo(dir.filePath("gone")), root.path());
        QCOMPARE(missing.type(), qint32(Vtl15CmgFileInfo::Type_Other));
        QCOMPARE(missing.path(), QStringLiteral("/gone"));
        QCOMPARE(missing.size(), qint64(0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgFileInfo)
#include "tst_vtl15cmgfileinfo.moc"
