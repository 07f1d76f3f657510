// The R35 file records: directory entries compare by name, extension, size and time stamp, a
// listed directory entry by entry, and a written block by its name, window and bytes.

#include "VtlTest.h"

#include "Vtl15CegcR35FileNameSizeDateTime.h"
#include "Vtl15CmfR35CurrentDirectoryList.h"
#include "Vtl15CmfR35FileWrite.h"

using namespace Vtl15;

namespace {

// Everything in the time stamp except the minute is fixed, so two entries can differ by one minute
// and nothing else.
Vtl15CmsR26FileNameSizeDateTime entry(const QString& name, const QString& extension, quint32 size,
                                      quint8 minute)
{
    return Vtl15CmsR26FileNameSizeDateTime(
        Vtl15CmsR26FileName(name, extension),
        Vtl15CmsR26FileSizeDateTime(size, Vtl15CmsDateTime(2024, 2, 29, 13, minute, 9)));
}

} // namespace

class TstR35FileRecords : public QObject
{
    Q_OBJECT

private slots:
    void entriesCompare_data()
    {
        // A record can be a table column only if its type is known to Qt's meta type system.
        QTest::addColumn<Vtl15CmsR26FileNameSizeDateTime>("other");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << entry("NORM", "CFG", 512, 5) << true;
        // Each of these rows moves one part by a single step, such as 512 to 513 bytes, so a
        // comparison that skips that part would wrongly report equal entries.
        QTest::newRow("name") << entry("NORN", "CFG", 512, 5) << false;
        QTest::newRow("extension") << entry("NORM", "CFH", 512, 5) << false;
        QTest::newRow("size") << entry("NORM", "CFG", 513, 5) << false;
        QTest::newRow("time stamp") << entry("NORM", "CFG", 512, 6) << false;
    }
    void entriesCompare()
    {
        QFETCH(Vtl15CmsR26FileNameSizeDateTime, other);
        QFETCH(bool, equal);
        const Vtl15CmsR26FileNameSizeDateTime one = entry("NORM", "CFG", 512, 5);
        QCOMPARE(Vtl15CegcR35FileNameSizeDateTime::isEqual(one, other), equal);

        Vtl15CmfR35CurrentDirectoryList a;
        Vtl15CmfR35CurrentDirectoryList b;
        // Both lists begin with the same entry, which puts the difference in second place. A
        // comparison that stopped after the first entry would be caught.
        a.append(entry("P1", "DIR", 0, 1));
        b.append(entry("P1", "DIR", 0, 1));
        a.append(one);
        b.append(other);
        QCOMPARE(a == b, equal);
    }

    // Lists of other lengths or order differ; an index outside the list gives an empty entry.
    void listsCompareInOrder()
    {
        Vtl15CmfR35CurrentDirectoryList a;
        a.append(entry("A", "TXT", 1, 1));
        a.append(entry("B", "TXT", 2, 2));
        Vtl15CmfR35CurrentDirectoryList swapped;
        swapped.append(a.entry(1));
        swapped.append(a.entry(0));
        QVERIFY(a != swapped);
        // The shorter list is the beginning of the longer one, so comparing only the entries they
        // share would call them equal.
        Vtl15CmfR35CurrentDirectoryList shorter;
        shorter.append(a.entry(0));
        QVERIFY(a != shorter);
        const Vtl15CmfR35CurrentDirectoryList copy = a;
        QVERIFY(copy == a);
        QCOMPARE(a.count(), 2);
        // With two entries, index 2 is the first one past the end.
        QCOMPARE(a.entry(2), Vtl15CmsR26FileNameSizeDateTime());
        QCOMPARE(a.entry(-1), Vtl15CmsR26FileNameSizeDateTime());
    }

    void writtenBlocksCompareAllThree()
    {
        Vtl15CmfR35FileWrite one;
        one.setFileName(Vtl15CmsR26FileName(QStringLiteral("NORM"), QStringLiteral("CFG")));
        QVERIFY(one.seekInfo().setOffsetAndSize(4096, 100));
        one.setData(QByteArray(100, 'x'));
        Vtl15CmfR35FileWrite other = one;
        QVERIFY(other == one);
        // Only the offset changes here. The check also shows that the copy has its own window,
        // because a shared one would keep both records equal.
        QVERIFY(other.seekInfo().setOffsetAndSize(8192, 100));
        QVERIFY(other != one);
        // Assigning the first record again undoes the previous change, so each inequality comes
        // from one part alone.
        other = one;
        other.setData(QByteArray(100, 'y'));
        QVERIFY(other != one);
        other = one;
        other.setFileName(Vtl15CmsR26FileName(QStringLiteral("NORM"), QStringLiteral("CFX")));
        QVERIFY(other != one);
        other.clear();
        QVERIFY(other == Vtl15CmfR35FileWrite());
    }
};

VTL_TEST_MAIN_CORE(TstR35FileRecords)
#include "tst_r35filerecords.moc"
