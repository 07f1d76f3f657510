// The fault texts of the command line and the plan that counts faults off per telegram.

#include "SimFaults.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl;

// Lets Kind be stored in a QVariant, which the "kind" column of parse_data() needs. The macro must
// stand at global scope and before the type is first used that way.
Q_DECLARE_METATYPE(SimFault::Kind)

class TstSimFault : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<SimFault::Kind>("kind");
        QTest::addColumn<int>("argument");
        QTest::addColumn<int>("telegram");
        QTest::addColumn<int>("remaining");
        const int any = SimFault::kAnyTelegram;
        const int unlimited = SimFault::kUnlimited;
        QTest::newRow("bad-crc") << "bad-crc" << true << SimFault::Kind_BadCrc << 0 << any
                                 << unlimited;
        QTest::newRow("silence once")
            << "silence*1" << true << SimFault::Kind_Silence << 0 << any << 1;
        QTest::newRow("split on 45")
            << "split@45" << true << SimFault::Kind_SplitFrame << 0 << 45 << unlimited;
        QTest::newRow("foreign") << "foreign" << true << SimFault::Kind_ForeignFrame << 0 << any
                                 << unlimited;
        QTest::newRow("drop twice") << "drop@4*2" << true << SimFault::Kind_DropLink << 0 << 4 << 2;
        QTest::newRow("delay") << "delay:250" << true << SimFault::Kind_Delay << 250 << any
                               << unlimited;
        QTest::newRow("error on control")
            << "error:36@20*1" << true << SimFault::Kind_ErrorCode << 36 << 20 << 1;
        // The telegram is given by name and must come out as the number r26CommandNumber() returns
        // for it. The "+1" is a skip, which has no column here; skippedTelegramsPassUntouched()
        // checks that field.
        QTest::newRow("error on the second Od")
            << "error:36@Od+1*1" << true << SimFault::Kind_ErrorCode << 36
            << SimFault::r26CommandNumber("Od") << 1;
        QTest::newRow("short phasor answer")
            << "short:4@33*1" << true << SimFault::Kind_ShortAnswer << 4 << 33 << 1;
        // parse() returns early when valid is false, so the columns after it are only filler in
        // this and the following rows. They are still needed, as QtTest expects a value for every
        // column.
        QTest::newRow("unknown mode")
            << "crc" << false << SimFault::Kind_BadCrc << 0 << any << unlimited;
        QTest::newRow("missing argument")
            << "error@1" << false << SimFault::Kind_BadCrc << 0 << any << unlimited;
        QTest::newRow("needless argument")
            << "silence:3" << false << SimFault::Kind_BadCrc << 0 << any << unlimited;
        QTest::newRow("zero count")
            << "drop*0" << false << SimFault::Kind_BadCrc << 0 << any << unlimited;
        // The leftover "x" after a readable telegram number must make the whole text invalid, not
        // be ignored.
        QTest::newRow("trailing text")
            << "drop@4x" << false << SimFault::Kind_BadCrc << 0 << any << unlimited;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        SimFault fault;
        QCOMPARE(SimFault::parse(text, &fault), valid);
        if (!valid)
            return;
        QTEST(fault.kind, "kind");
        QTEST(fault.argument, "argument");
        QTEST(fault.telegram, "telegram");
        QTEST(fault.remaining, "remaining");
        // The text form reads back to the same fault.
        SimFault again;
        QVERIFY(SimFault::parse(fault.toString(), &again));
        QCOMPARE(again.toString(), fault.toString());
    }

    void planCountsFaultsOffPerTelegram()
    {
        SimFaultPlan plan;
        SimFault once;
        QVERIFY(SimFault::parse(QStringLiteral("bad-crc@3*2"), &once));
        SimFault always;
        QVERIFY(SimFault::parse(QStringLiteral("delay:10"), &always));
        plan.add(once);
        plan.add(always);

        // The delay matches each telegram, the bad CRC only telegram 3. So take(4) returns the
        // delay alone and uses up neither of the two counted faults; the next two take(3) calls
        // return both, and the third the delay only.
        QCOMPARE(plan.take(4).size(), 1);
        QCOMPARE(plan.take(3).size(), 2);
        QCOMPARE(plan.take(3).size(), 2);
        // take() counts faults off, so its result is kept for both checks; a second call would
        // stand for a further telegram.
        const QList<SimFault> last = plan.take(3);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first().kind, SimFault::Kind_Delay);
        // The used-up fault has left the plan; the unlimited one stays.
        QCOMPARE(plan.faults().size(), 1);
    }

    // A skipping fault lets that many of its telegrams pass, then spoils as many as it counts.
    void skippedTelegramsPassUntouched()
    {
        SimFaultPlan plan;
        SimFault second;
        QVERIFY(SimFault::parse(QStringLiteral("silence@3+1*1"), &second));
        QCOMPARE(second.skip, 1);
        plan.add(second);
        // Telegram 4 must not use up the skip. If it did, the first take(3) would already return
        // the fault instead of the second.
        QVERIFY(plan.take(4).isEmpty());
        QVERIFY(plan.take(3).isEmpty());
        QCOMPARE(plan.take(3).size(), 1);
        // Skip and count are both spent after two calls for telegram 3, so the third passes and
        // the plan is empty.
        QVERIFY(plan.take(3).isEmpty());
        QVERIFY(plan.faults().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstSimFault)
#include "tst_simfault.moc"
