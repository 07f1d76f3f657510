/*
 * Tests the R26 analyzer record together with the parts it hands out: measurement points, memory
 * allocation, disk geometry and registration settings. Most cases first store a good value, then
 * offer a bad one and check that the setter returns false and the good value is still there.
 * Refusals are also reported as warnings, and each expected warning has to be announced to Qt Test
 * before the call that prints it, since an announced message that never comes fails the test.
 */
#include "VtlTest.h"

#include "Vtl15CmsR26Analyzer.h"

#include <limits>

using namespace Vtl15;

class TstVtl15CmsR26Analyzer : public QObject
{
    Q_OBJECT

private slots:
    void newAnalyzerHasDefaultPoints()
    {
        const Vtl15CmsR26Analyzer analyzer;
        // Walks the points through all(), so the name is checked against the one-based number(),
        // while the constructor used in the next test takes a zero-based index.
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
            const Vtl15CmsR26MeasurementPoint& point = analyzer.point(number);
            QCOMPARE(point.name(), QStringLiteral("Point %1").arg(number.number()));
            QCOMPARE(point.nominalVoltage(), 230.0f);
            QCOMPARE(point.averagingTime(), Averaging_10s);
            QCOMPARE(point.voltageTransducer(Wire_L1), qMakePair(100.0f, 100.0f));
            QCOMPARE(point.currentTransducer(Wire_N), qMakePair(1.0f, 1.0f));
            // Four equal shares of 25 make the full 100, so the untouched allocation passes
            // isValid() below without a warning.
            QCOMPARE(analyzer.memoryAllocation().share(number), 25.0f);
        }
        QVERIFY(analyzer.memoryAllocation().isValid());
        QCOMPARE(analyzer.diskGeometry().blockSize(), quint32(4096));
        QCOMPARE(analyzer.registrationEnable().action(), 0);
        QCOMPARE(analyzer.registrationProtection().analyzerCode().code(), quint16(0));
    }

    void setPointReplacesOnlyThatPoint()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26MeasurementPoint point;
        point.setName(QStringLiteral("Substation"));
        // Index 2 is the third point. Its neighbour at index 1 must still carry the default name
        // "Point 2".
        analyzer.setPoint(Vtl15CmgMeasurementPointNumber(2), point);
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(2)).name(),
                 QStringLiteral("Substation"));
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(1)).name(),
                 QStringLiteral("Point 2"));

        // Numbers start at 1, so number 0 becomes index -1, the value the warning shows. The call
        // must leave the points alone, and the first one is checked as the likeliest to be hit by
        // mistake.
        const Vtl15CmgMeasurementPointNumber none = Vtl15CmgMeasurementPointNumber::fromNumber(0);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, point: -1");
        analyzer.setPoint(none, point);
        QCOMPARE(analyzer.point(Vtl15CmgMeasurementPointNumber(0)).name(),
                 QStringLiteral("Point 1"));
    }

    // Shares of whole tenths of a percent that make 1000 tenths are the whole card, though as
    // floats they do not add up to 100 exactly (0.1 + 84.2 + 15.7 is 99.9999924 in single
    // precision); one tenth short or over is not.
    void memoryAllocationAddsUpToHundred_data()
    {
        QTest::addColumn<QVector<float>>("shares");
        QTest::addColumn<bool>("valid");
        QTest::newRow("quarters") << QVector<float>({25.0f, 25.0f, 25.0f, 25.0f}) << true;
        QTest::newRow("rising") << QVector<float>({10.0f, 20.0f, 30.0f, 40.0f}) << true;
        QTest::newRow("all on one") << QVector<float>({100.0f, 0.0f, 0.0f, 0.0f}) << true;
        QTest::newRow("a little over") << QVector<float>({25.0f, 25.0f, 25.0f, 25.1f}) << false;
        QTest::newRow("under") << QVector<float>({25.0f, 25.0f, 25.0f, 0.0f}) << false;
        QTest::newRow("tenths, 0.1 + 84.2 + 15.7")
            << QVector<float>({0.1f, 84.2f, 15.7f, 0.0f}) << true;
        QTest::newRow("tenths, 0.1 + 74.3 + 12.8 + 12.8")
            << QVector<float>({0.1f, 74.3f, 12.8f, 12.8f}) << true;
        QTest::newRow("a tenth short") << QVector<float>({33.3f, 33.3f, 33.3f, 0.0f}) << false;
        QTest::newRow("a tenth over") << QVector<float>({25.1f, 25.0f, 25.0f, 25.0f}) << false;
        // A NaN share makes the sum NaN, and ordered comparisons with NaN are false, so a check
        // that only looks for "too far from 100" would let it through.
        QTest::newRow("not a number")
            << QVector<float>({std::numeric_limits<float>::quiet_NaN(), 50.0f, 50.0f, 0.0f})
            << false;
    }

    void memoryAllocationAddsUpToHundred()
    {
        QFETCH(QVector<float>, shares);
        QFETCH(bool, valid);
        Vtl15CmsR26MemoryAllocation allocation;
        // The setter takes four shares whatever their sum; the sum is judged later by isValid(),
        // which is also what prints the warning.
        QVERIFY(allocation.setShares(shares));
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Memory allocation of .* does not add up to "
                                                    "100%%$"));
        QCOMPARE(allocation.isValid(), valid);
    }

    void memoryAllocationRefusesOtherSizes()
    {
        Vtl15CmsR26MemoryAllocation allocation;
        QTest::ignoreMessage(QtWarningMsg, "Invalid size");
        // Five shares of 20 add up to 100, so the list can only be refused for its size. The
        // default shares stay.
        QVERIFY(!allocation.setShares(QVector<float>(5, 20.0f)));
        QCOMPARE(allocation.shares(), QVector<float>(4, 25.0f));
        // There is no point number 9, and its share reads as 0.
        QCOMPARE(allocation.share(Vtl15CmgMeasurementPointNumber::fromNumber(9)), 0.0f);
        // These add up to 10 only, but they are stored and differ from the defaults, which gives
        // resetShares() something to undo.
        allocation.setShares({1.0f, 2.0f, 3.0f, 4.0f});
        allocation.resetShares();
        QCOMPARE(allocation.shares(), QVector<float>(4, 25.0f));
    }

    void allocationsMustFitTheDisk()
    {
        Vtl15CmsR26DiskGeometry geometry;
        // The size comes first because allocations are measured against it. 100 + 200 + 300 + 400
        // is exactly 1000, so a full disk is still accepted.
        geometry.setDiskSize(1000);
        QVERIFY(geometry.setAllocations({100, 200, 300, 400}));
        QCOMPARE(geometry.allocation(Vtl15CmgMeasurementPointNumber(3)), 400);

        // Two warnings are due: the first gives the reason, here 101 + 200 + 300 + 400 = 1001, and
        // the second comes from the setter. checkAllocations() called directly, as below, prints
        // only the reason.
        QTest::ignoreMessage(QtWarningMsg, "Allocation exceeds disk size. A: 1001 E<= 1000");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(!geometry.setAllocations({101, 200, 300, 400}));
        QCOMPARE(geometry.allocations(), QVector<qint32>({100, 200, 300, 400}));

        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size. A: 3 E: 4");
        QVERIFY(!geometry.checkAllocations({1, 2, 3}));
    }

    // Lists that a 32-bit sum would wrap to 0 and so let through.
    void allocationsThatWrapAreRefused_data()
    {
        QTest::addColumn<QVector<qint32>>("allocations");
        QTest::addColumn<QString>("warning");
        // Here -1 + 1 is 0 even without wrapping, so a wider sum alone would not catch it; each
        // entry has to be tested for its sign.
        QTest::newRow("negative entry")
            << QVector<qint32>({-1, 1, 0, 0}) << "Point 0 Negative allocation. A: -1";
        QTest::newRow("negative last entry")
            << QVector<qint32>({0, 0, 1000, -1000}) << "Point 3 Negative allocation. A: -1000";
        // Twice 2147483647 plus 2 is 4294967296, which is 0 in 32 bits. The warning must show the
        // full sum, so the addition has to be done in a wider type.
        QTest::newRow("sum above 32 bits")
            << QVector<qint32>({0x7FFFFFFF, 0x7FFFFFFF, 2, 0})
            << "Allocation exceeds disk size. A: 4294967296 E<= 1000";
    }

    void allocationsThatWrapAreRefused()
    {
        QFETCH(QVector<qint32>, allocations);
        QFETCH(QString, warning);
        Vtl15CmsR26DiskGeometry geometry;
        geometry.setDiskSize(1000);
        // A valid list is stored first, so that the last comparison can tell a refused list from a
        // stored one.
        QVERIFY(geometry.setAllocations({100, 200, 300, 400}));

        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(!geometry.setAllocations(allocations));
        QCOMPARE(geometry.allocations(), QVector<qint32>({100, 200, 300, 400}));
    }

    void usagesAboveAllocationAreReportedAndKept()
    {
        Vtl15CmsR26DiskGeometry geometry;
        geometry.setDiskSize(1000);
        QVERIFY(geometry.setAllocations({100, 0, 300, 400}));
        // Unlike allocations, a usage that is too high only warns: 150 is above the 100 allocated,
        // yet setUsages() returns true and stores the list.
        QTest::ignoreMessage(QtWarningMsg, "Point 0 Usage exceeds allocation size. A: 150 E<= 100");
        // Point 2 has no allocation and is never reported.
        QVERIFY(geometry.setUsages({150, 999, 300, 10}));
        QCOMPARE(geometry.usages(), QVector<qint32>({150, 999, 300, 10}));
        QCOMPARE(geometry.usage(Vtl15CmgMeasurementPointNumber(1)), 999);

        // A wrong number of entries is still refused, with a reason and the setter's own warning.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size. A: 5 E: 4");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(!geometry.setUsages({1, 2, 3, 4, 5}));
    }

    void registrationActionIsZeroToThree_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("stored");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("-1") << -1 << false;
    }

    void registrationActionIsZeroToThree()
    {
        QFETCH(int, action);
        QFETCH(bool, stored);
        Vtl15CmsR26RegistrationEnable enable;
        // The starting action 1 is not among the rows, so an accepted value must visibly replace
        // it and a refused one must leave it.
        enable.setAction(1);
        if (!stored)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("value not handled in switch: %1").arg(action)));
        QCOMPARE(enable.setAction(action), stored);
        QCOMPARE(enable.action(), stored ? action : 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsR26Analyzer)
#include "tst_vtl15cmsr26analyzer.moc"
