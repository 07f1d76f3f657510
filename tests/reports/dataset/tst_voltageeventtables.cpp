// The GOST voltage event tables: which class an event falls into for each event kind, the counts
// kept per (voltage class, duration class) and the keys that name no cell.

#include "VtlTest.h"

#include "VoltageEventTables.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

// Files events by kind, voltage and duration and checks the cell each one lands in, then reads and
// writes the counts directly through their keys. The tables are a plain value that the test owns
// and hands to each function. The kind code picks the table and its permitted classes, and a pair
// of voltage and duration ids picks the cell.
constexpr int kSwell = 0;
constexpr int kDip = 1;
// The code is not the table index: interruptions are kept in tables[2].
constexpr int kInterruption = 4;

} // namespace

class TstVoltageEventTables : public QObject
{
    Q_OBJECT

private slots:
    // One event of a kind, voltage in % and duration in s; (0, 0) when it is not counted.
    void addEvent_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("voltageId");
        QTest::addColumn<int>("durationId");
        QTest::newRow("dip 8 %, 0.3 s") << kDip << 8.0 << 0.3 << 2 << 2;
        QTest::newRow("dip 88 %, 30 s") << kDip << 88.0 << 30.0 << 6 << 7;
        // The shared bounds go different ways: 10 % belongs to the higher voltage class 3, while
        // 0.2 s still belongs to the lower duration class 1.
        QTest::newRow("dip 10 % opens the next class") << kDip << 10.0 << 0.2 << 3 << 1;
        QTest::newRow("dip shorter than every class") << kDip << 3.0 << 0.005 << 0 << 0;
        QTest::newRow("dip longer than a minute") << kDip << 50.0 << 61.0 << 0 << 0;
        QTest::newRow("interruption 2 %, 0.4 s") << kInterruption << 2.0 << 0.4 << 1 << 3;
        QTest::newRow("interruption 2 %, 1000 s") << kInterruption << 2.0 << 1000.0 << 1 << 9;
        // The upper bound is inclusive: 180 s is class 8, and 180.001 s in a later row is class 9.
        QTest::newRow("interruption 180 s ends class 8") << kInterruption << 0.0 << 180.0 << 1 << 8;
        QTest::newRow("swell 110 % is no swell") << kSwell << 110.0 << 2.0 << 0 << 0;
        QTest::newRow("swell 180 %, 2 s") << kSwell << 180.0 << 2.0 << 10 << 5;
        // Swell classes include their upper voltage bound, so 120 % is still class 7 and 180 %
        // class 10, while 110 % and 180.5 % fall outside.
        QTest::newRow("swell 120 % closes class 7") << kSwell << 120.0 << 1.0 << 7 << 4;
        QTest::newRow("dip 90 % is no dip") << kDip << 90.0 << 1.0 << 0 << 0;
        QTest::newRow("dip of 0.01 s is too short") << kDip << 50.0 << 0.01 << 0 << 0;
        QTest::newRow("interruption at 5 % is none") << kInterruption << 5.0 << 1.0 << 0 << 0;
        QTest::newRow("interruption past 180 s") << kInterruption << 2.0 << 180.001 << 1 << 9;
        QTest::newRow("swell above 180 %") << kSwell << 180.5 << 2.0 << 0 << 0;
        QTest::newRow("swell without a value") << kSwell << qQNaN() << 2.0 << 0 << 0;
    }

    void addEvent()
    {
        QFETCH(int, code);
        QFETCH(double, voltage);
        QFETCH(double, duration);
        QFETCH(int, voltageId);
        QFETCH(int, durationId);
        VoltageEventTables tables;
        addVoltageEvent(tables, code, voltage, duration);
        // The second identical event must raise the same cell to 2 rather than overwrite it.
        addVoltageEvent(tables, code, voltage, duration);
        int total = 0;
        // The sum runs over all tables, so together with the check of the expected cell it shows
        // that nothing was counted elsewhere.
        for (const VoltageEventTable& table : tables) {
            for (const int count : table)
                total += count;
        }
        if (voltageId == 0) {
            QCOMPARE(total, 0);
            return;
        }
        QCOMPARE(total, 2);
        QCOMPARE(voltageEventCount(tables, code, voltageId, durationId), 2);
    }

    void classLists()
    {
        // The voltage ids of the three kinds do not overlap, whereas a duration id such as 4 is
        // shared by dips and interruptions.
        QCOMPARE(voltageRangeIds(kSwell), (QList<int>{7, 8, 9, 10}));
        QCOMPARE(voltageRangeIds(kDip), (QList<int>{2, 3, 4, 5, 6}));
        QCOMPARE(voltageRangeIds(kInterruption), QList<int>{1});
        // Dips skip id 3, which only interruptions use, so the ids must not be taken as a
        // continuous range.
        QCOMPARE(durationRangeIds(kDip), (QList<int>{1, 2, 4, 5, 6, 7}));
        QCOMPARE(durationRangeIds(kInterruption), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(voltageRangeIds(2).isEmpty());
        QVERIFY(durationRangeIds(3).isEmpty());
    }

    // Each kind keeps its own table; a key outside the kind's classes stores and reads nothing.
    void countsAndInvalidKeys()
    {
        VoltageEventTables tables;
        setVoltageEventCount(tables, kDip, 3, 4, 5);
        addVoltageEventCount(tables, kDip, 3, 4, 2);
        QCOMPARE(voltageEventCount(tables, kDip, 3, 4), 7);
        QCOMPARE(tables[1].value(qMakePair(3, 4)), 7);
        QVERIFY(tables[0].isEmpty());
        QVERIFY(tables[2].isEmpty());

        // A value in no class (id 0) adds nothing and says nothing.
        addVoltageEventCount(tables, kDip, 0, 4, 1);
        addVoltageEventCount(tables, kDip, 3, 0, 1);
        QCOMPARE(voltageEventCount(tables, kDip, 3, 4), 7);

        // An unknown kind gives one message, a wrong class for a known kind gives two. Each must
        // be registered before the call, and one that never arrives fails the test.
        QTest::ignoreMessage(QtWarningMsg, "Invalid event specs");
        QCOMPARE(voltageEventCount(tables, 2, 3, 4), 0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid voltage range: 7");
        QTest::ignoreMessage(QtWarningMsg, "Invalid event specs");
        QCOMPARE(voltageEventCount(tables, kDip, 7, 4), 0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid duration range: 8");
        QTest::ignoreMessage(QtWarningMsg, "Invalid event specs");
        setVoltageEventCount(tables, kDip, 3, 8, 9);
        QTest::ignoreMessage(QtWarningMsg, "Invalid voltage range: 1");
        QTest::ignoreMessage(QtWarningMsg, "Invalid event specs");
        addVoltageEventCount(tables, kSwell, 1, 4, 1);
        // Refused reads and writes leave no empty entry behind: (3, 4) is still the only key.
        QCOMPARE(tables[1].size(), 1);
        QVERIFY(tables[0].isEmpty());
        QVERIFY(!voltageEventTable(tables, 3, 1, 3));
        // The pointer refers to the caller's own table, not to a copy, so it is valid only as long
        // as tables is.
        QCOMPARE(voltageEventTable(tables, kInterruption, 1, 3), &tables[2]);
    }
};

VTL_TEST_MAIN_CORE(TstVoltageEventTables)
#include "tst_voltageeventtables.moc"
