// ctest-links: vtl_engines_tasks
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15IetProgressNotifier.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

using Operation = std::shared_ptr<const Vtl15Imo>;

// Builds a T but returns it as a pointer to the const base, so one column type can hold every
// operation class. Operations that need a setter call can't be made this way: they start as a
// non-const shared pointer and are converted once they are filled.
template <typename T, typename... Args>
Operation make(Args&&... args)
{
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

// Only the type and the path are set; the other fields stay at their defaults, so two entries
// differ just where a test wants them to.
Vtl15CmgFileInfo entry(qint32 type, const QString& path)
{
    Vtl15CmgFileInfo info(type);
    info.setPath(path);
    return info;
}

// Adds up the reported steps, so a test can see that a report made through a clone arrived at this
// very object.
class CountingNotifier : public Vtl15IetProgressNotifier
{
public:
    void incrementBy(quint64 uxSteps) override { steps += uxSteps; }
    quint64 steps = 0;
};

Vtl15CmgMeasurementPointNumber point(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

} // namespace

// Lets Qt Test store the pointer in a column and fetch it again. The macro specializes a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TstFileOperations : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds two operations and the expected answer. Most pairs differ in one respect, so
    // a failing row names the field that equality handles differently.
    void equality_data()
    {
        QTest::addColumn<Operation>("a");
        QTest::addColumn<Operation>("b");
        QTest::addColumn<bool>("equal");
        const QString path = QStringLiteral("/POINT1/A.PQA");

        // The path takes no part: any two directory changes count as equal.
        QTest::newRow("directory changes to different paths")
            << make<Vtl15CmotDirectoryChange>(QStringLiteral("/POINT1"))
            << make<Vtl15CmotDirectoryChange>(QStringLiteral("/POINT2")) << true;

        // setEntries() needs a mutable object, hence no make() here. The next two rows share listA
        // through their pointers, so it must not be changed once it is in the table.
        auto listA = std::make_shared<Vtl15CmotDirectoryList>();
        listA->setEntries({entry(Vtl15CmgFileInfo::Type_File, path)});
        auto listB = std::make_shared<Vtl15CmotDirectoryList>();
        listB->setEntries({entry(Vtl15CmgFileInfo::Type_File, QStringLiteral("/POINT1/B.PQA"))});
        QTest::newRow("listings with different entries")
            << Operation(listA) << Operation(listB) << false;
        QTest::newRow("listing and empty listing")
            << Operation(listA) << make<Vtl15CmotDirectoryList>() << false;

        // Both reads ask for the same two bytes at offset 3, and only one has received them.
        // Equality thus covers the result as well as the request.
        auto readA = std::make_shared<Vtl15CmotFileRead>(path, 3, 2);
        readA->setData(QByteArrayLiteral("\x01\x02"));
        auto readB = std::make_shared<Vtl15CmotFileRead>(path, 3, 2);
        QTest::newRow("reads with different data") << Operation(readA) << Operation(readB) << false;
        // The arguments are path, offset and size. This row varies just the offset, the next one
        // just the size.
        QTest::newRow("reads at different offsets")
            << make<Vtl15CmotFileRead>(path, 3, 2) << make<Vtl15CmotFileRead>(path, 4, 2) << false;
        QTest::newRow("reads of different sizes")
            << make<Vtl15CmotFileRead>(path, 3, 2) << make<Vtl15CmotFileRead>(path, 3, 1) << false;

        // The path is the same on both sides, so the flag alone must tell the two removals apart.
        QTest::newRow("remove of a file and of a directory")
            << make<Vtl15CmotFileRemove>(path, true) << make<Vtl15CmotFileRemove>(path, false)
            << false;
        QTest::newRow("formats with and without norm backup")
            << make<Vtl15CmotDiskFormat>(true) << make<Vtl15CmotDiskFormat>(false) << false;
        // Neither side holds sizes or usages yet. The constructor flag alone makes them unequal.
        QTest::newRow("disk sizes built removable and not")
            << make<Vtl15CmotDiskSize>(true) << make<Vtl15CmotDiskSize>(false) << false;

        // Both are built with the same flag, so the difference lies in the one usage stored for a
        // point.
        auto usageA = std::make_shared<Vtl15CmotDiskSize>(true);
        Vtl15CmgPointUsage usage;
        usage.setUsed(100);
        usageA->setPointUsage(point(1), usage);
        QTest::newRow("disk sizes with different usages")
            << Operation(usageA) << make<Vtl15CmotDiskSize>(true) << false;

        QTest::newRow("log updates of different points")
            << make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>{point(0)})
            << make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>{point(1)}) << false;
        // The points are compared as a list, not as a set: 0, 1 is not equal to 1, 0.
        QTest::newRow("log updates of the same points in another order")
            << make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>{point(0), point(1)})
            << make<Vtl15CmotLogUpdate>(QList<Vtl15CmgMeasurementPointNumber>{point(1), point(0)})
            << false;

        // One configuration has a single point switched on and the other is the default, which
        // shows that the operation compares the configuration it carries.
        Vtl15CmdDownloadConfig download;
        download.setPoint(point(0), true);
        QTest::newRow("downloads of different points")
            << make<Vtl15CmoiPointDownload>(download)
            << make<Vtl15CmoiPointDownload>(Vtl15CmdDownloadConfig()) << false;
        Vtl15CmdRemoveConfig remove;
        remove.setPoint(point(0), true);
        QTest::newRow("removals of different points")
            << make<Vtl15CmoiPointRemove>(remove)
            << make<Vtl15CmoiPointRemove>(Vtl15CmdRemoveConfig()) << false;
        Vtl15CmdDownloadScreenConfig screens;
        screens.setDestinationPath(QStringLiteral("/tmp"));
        QTest::newRow("screen downloads to different folders")
            << make<Vtl15CmoiScreenDownload>(screens)
            << make<Vtl15CmoiScreenDownload>(Vtl15CmdDownloadScreenConfig()) << false;

        // As with directory changes, the drive is ignored and two exits are equal whatever path
        // they name.
        QTest::newRow("mass storage exits from different drives")
            << make<Vtl15CmotMassStorageExit>(QStringLiteral("/media/a"))
            << make<Vtl15CmotMassStorageExit>(QStringLiteral("/media/b")) << true;
        // Operations of different classes are unequal, even though these two are counterparts.
        QTest::newRow("mass storage enter and exit")
            << make<Vtl15CmotMassStorageEnter>()
            << make<Vtl15CmotMassStorageExit>(QStringLiteral("/media/a")) << false;
        QTest::newRow("file read and directory change")
            << make<Vtl15CmotFileRead>(path, 0, 0)
            << make<Vtl15CmotDirectoryChange>(QStringLiteral("/")) << false;
    }

    void equality()
    {
        QFETCH(Operation, a);
        QFETCH(Operation, b);
        QFETCH(bool, equal);
        // Each side is asked about the other, since isEqual() is called on a different object, and
        // for mixed rows on a different class, each time.
        QCOMPARE(a->isEqual(*b), equal);
        QCOMPARE(b->isEqual(*a), equal);
    }

    void directoryNamesListOnlyDirectories()
    {
        Vtl15CmotDirectoryList list;
        QVERIFY(list.entries().isEmpty());
        // Files are left out, and the leading slash is dropped, so /POINT1 becomes POINT1. The
        // file inside that directory must not add the name a second time.
        list.setEntries({entry(Vtl15CmgFileInfo::Type_File, QStringLiteral("/A.PQA")),
                         entry(Vtl15CmgFileInfo::Type_Directory, QStringLiteral("/POINT1")),
                         entry(Vtl15CmgFileInfo::Type_File, QStringLiteral("/POINT1/B.PQA"))});
        QCOMPARE(list.directoryNames(), QStringList{QStringLiteral("POINT1")});
    }

    void diskSizeAndUsages()
    {
        Vtl15CmotDiskSize size(true);
        QCOMPARE(size.diskSize(), quint64(0));
        // 4096 times 4000000 is 16384000000, which is beyond the 32-bit limit of 4294967295. The
        // product therefore has to be formed in 64 bits.
        size.setBlockSize(4096);
        size.setBlockCount(4000000);
        QCOMPARE(size.diskSize(), Q_UINT64_C(16384000000));
        // The widest sizes still multiply without wrapping: (2^32 - 1)^2.
        size.setBlockSize(0xFFFFFFFFu);
        size.setBlockCount(0xFFFFFFFFu);
        QCOMPARE(size.diskSize(), Q_UINT64_C(0xFFFFFFFE00000001));

        // A point without a usage answers zeros.
        QCOMPARE(size.pointUsage(point(2)), Vtl15CmgPointUsage());
        Vtl15CmgPointUsage usage;
        usage.setQuota(25.0f);
        usage.setSize(1000);
        usage.setUsed(10);
        // Point 3 is stored before point 1, and point 1 twice. The list still comes out as 1, 3
        // without a duplicate, and the second usage of point 1 replaces the first, so 20 is read
        // instead of 10.
        size.setPointUsage(point(3), usage);
        size.setPointUsage(point(1), usage);
        usage.setUsed(20);
        size.setPointUsage(point(1), usage);
        QCOMPARE(size.points(), (QList<Vtl15CmgMeasurementPointNumber>{point(1), point(3)}));
        QCOMPARE(size.pointUsage(point(1)).used(), qint64(20));

        // Drops the block figures and the usages but keeps the removable flag, which was given to
        // the constructor.
        size.reset();
        QCOMPARE(size.diskSize(), quint64(0));
        QVERIFY(size.points().isEmpty());
        QVERIFY(size.isRemovable());
    }

    void fileReadCarriesItsProgressNotifier()
    {
        // Declared before the read and its clone, so it is destroyed after both of them. They hold
        // only a plain pointer to it.
        CountingNotifier notifier;
        Vtl15CmotFileRead read(QStringLiteral("/A.PQA"), 4, 3);
        QVERIFY(read.progress() == nullptr);
        QVERIFY(read.data().isEmpty());
        read.setProgress(&notifier);
        // clone() hands over a new object that the caller has to delete, hence the unique_ptr.
        const std::unique_ptr<Vtl15Imo> copy(read.clone());
        // clone() returns the base type. The cast gives null if the copy is not really a file
        // read.
        auto* clone = dynamic_cast<Vtl15CmotFileRead*>(copy.get());
        QVERIFY(clone != nullptr);
        // The notifier is not owned: every clone reports to the one the requester set.
        QVERIFY(clone->progress() == &notifier);
        clone->progress()->incrementBy(4096);
        QCOMPARE(notifier.steps, quint64(4096));
        QCOMPARE(clone->offset(), qint64(4));
        QCOMPARE(clone->size(), 3);
    }

    void screenDownloadValidity()
    {
        // A destination and at least one screen are both needed: first the path alone fails, then
        // a screen alone, and the two together pass.
        Vtl15CmdDownloadScreenConfig pathOnly;
        pathOnly.setDestinationPath(QStringLiteral("/tmp/screens"));
        QVERIFY(!Vtl15CmoiScreenDownload(pathOnly).isValid());
        Vtl15CmdDownloadScreenConfig config;
        config.appendScreens(
            {Vtl15CpiScreanRecord(QStringLiteral("Main"), QStringLiteral("S1"), 10)});
        QVERIFY(!Vtl15CmoiScreenDownload(config).isValid());
        config.setDestinationPath(QStringLiteral("/tmp/screens"));
        // A new operation is built for this check, because the earlier one was made from the
        // configuration before it had a path.
        QVERIFY(Vtl15CmoiScreenDownload(config).isValid());
    }
};

VTL_TEST_MAIN_CORE(TstFileOperations)
#include "tst_fileoperations.moc"
