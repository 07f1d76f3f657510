/*
 * Checks the list in which scans collect the analyzers they find. append() reports through its
 * status whether the analyzer was new, indexOf() gives a position or Status_NotFound, and at()
 * accepts an index outside the list. The last slot uses one list from several threads at once and
 * then checks that its contents are consistent.
 */
#include "Vtl15CmgAnalyzerUnitList.h"
#include "VtlTest.h"

#include <QtCore/QThread>

#include <memory>
#include <vector>

using namespace Vtl15;

namespace {

// The serial number tells the analyzers apart in these tests; the path can vary without making a
// new one.
Vtl15Imd descriptor(const QString& serial, const QString& path = QStringLiteral("COM1"))
{
    return Vtl15Imd(QStringLiteral("R35"), serial, QStringLiteral("B1"), QStringLiteral("1.10"),
                    QStringLiteral("R35"), path, Vtl15Imd::Medium_Usb);
}

} // namespace

class TstVtl15CmgAnalyzerUnitList : public QObject
{
    Q_OBJECT

private slots:
    void listsEachAnalyzerOnce()
    {
        Vtl15CmgAnalyzerUnitList list;
        QCOMPARE(int(list.append(descriptor(QStringLiteral("1")))), int(Status_Ok));
        QCOMPARE(int(list.append(descriptor(QStringLiteral("2")))), int(Status_Ok));
        // The same analyzer reached through another path is the same analyzer.
        QCOMPARE(int(list.append(descriptor(QStringLiteral("1"), QStringLiteral("COM7")))),
                 int(Status_AlreadyExists));
        QCOMPARE(list.count(), 2);
        // The refused append must leave the first entry as it was: its path stays COM1 and does
        // not become COM7.
        QCOMPARE(list.at(0).path(), QStringLiteral("COM1"));
        QCOMPARE(list.indexOf(descriptor(QStringLiteral("2"))), 1);
        QCOMPARE(list.indexOf(descriptor(QStringLiteral("3"))), int(Status_NotFound));
    }

    void atOutOfRangeGivesADefaultDescriptor_data()
    {
        QTest::addColumn<int>("index");
        // The list holds one entry at index 0, so 1 is the first index past the end.
        QTest::newRow("count") << 1;
        QTest::newRow("far beyond") << 1000;
        QTest::newRow("negative") << -1;
    }
    void atOutOfRangeGivesADefaultDescriptor()
    {
        QFETCH(int, index);
        Vtl15CmgAnalyzerUnitList list;
        list.append(descriptor(QStringLiteral("1")));
        // A miss is no error here; the caller recognises it by the null name and the undefined
        // medium.
        const Vtl15Imd none = list.at(index);
        QVERIFY(none.name().isNull());
        QCOMPARE(none.medium(), Vtl15Imd::Medium_Undefined);
    }

    void clearEmptiesTheList()
    {
        Vtl15CmgAnalyzerUnitList list;
        list.append(descriptor(QStringLiteral("1")));
        list.clear();
        QCOMPARE(list.count(), 0);
        QCOMPARE(int(list.append(descriptor(QStringLiteral("1")))), int(Status_Ok));
    }

    // Scanner threads add what they find while a scan restarts the list: nothing is listed
    // twice and nothing breaks.
    void concurrentAppendsAndClears()
    {
        constexpr int kThreads = 4;
        constexpr int kSerials = 200;
        Vtl15CmgAnalyzerUnitList list;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([&list, t]() {
                for (int i = 0; i < kSerials; ++i) {
                    list.append(descriptor(QString::number(i)));
                    // Only thread 0 clears, and only once, right after its own append of serial
                    // 100. Whatever any thread added before that moment is lost.
                    if (t == 0 && i == kSerials / 2)
                        list.clear();
                    // The index runs from 0 to 6 and can lie past the end, for instance just after
                    // the clear; at() must then give a default descriptor.
                    list.at(i % 7);
                }
            }));
            threads.back()->start();
        }
        // The threads use the list by reference, so they have to finish before it is inspected and
        // before it goes out of scope.
        for (auto& thread : threads)
            QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs));
        // The threads make 800 appends but use only 200 different serials, so a larger count would
        // mean duplicates.
        QVERIFY(list.count() <= kSerials);
        // If an analyzer were listed twice, the lookup could not return both positions, and one of
        // the two comparisons would fail.
        for (int i = 0; i < list.count(); ++i)
            QCOMPARE(list.indexOf(list.at(i)), i);
        // Thread 0 appends serials 101 to 199 after the only clear, so these must be present.
        // Serials up to 100 may have been removed by it and are not checked.
        for (int i = kSerials / 2 + 1; i < kSerials; ++i)
            QVERIFY(list.indexOf(descriptor(QString::number(i))) >= 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgAnalyzerUnitList)
#include "tst_vtl15cmganalyzerunitlist.moc"
