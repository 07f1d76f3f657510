/*
 * Checks the flag that a scoped locker leaves while it lives and after its destructor has run. The
 * constructor writes one value and the destructor may write another, both chosen by the mode, so
 * the tests read the flag inside an inner block and again behind it. Modes outside 0 to 3 must log
 * twice and write nothing.
 */
#include "Vtl15CegBoolLocker.h"
#include "VtlTest.h"

using Vtl15::Vtl15CegBoolLocker;

class TstVtl15CegBoolLocker : public QObject
{
    Q_OBJECT

private slots:
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("after");

        // Both starting values give the same results, since a mode writes fixed values and does
        // not restore the old one: 2 over true is true inside but false afterwards.
        for (bool before : {false, true}) {
            const char* b = before ? "true" : "false";
            QTest::addRow("0 over %s", b) << 0 << before << true << true;
            QTest::addRow("1 over %s", b) << 1 << before << false << false;
            QTest::addRow("2 over %s", b) << 2 << before << true << false;
            QTest::addRow("3 over %s", b) << 3 << before << false << true;
        }
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(bool, before);
        QFETCH(bool, inside);
        QFETCH(bool, after);

        std::atomic<bool> flag{before};
        {
            Vtl15CegBoolLocker locker(&flag, mode);
            QCOMPARE(flag.load(), inside);
        }
        QCOMPARE(flag.load(), after);
    }

    void invalidModeIsLoggedAndLeavesTheFlag_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("5") << 5;
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
    }

    void invalidModeIsLoggedAndLeavesTheFlag()
    {
        QFETCH(int, mode);

        for (bool before : {false, true}) {
            std::atomic<bool> flag{before};
            // Each message must be announced before it is logged, and QtTest fails the test if it
            // never arrives. The constructor's text has a space after the colon.
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("Invalid mode identifier: %1").arg(mode)));
            {
                Vtl15CegBoolLocker locker(&flag, mode);
                QCOMPARE(flag.load(), before);
                // Announced inside the block because the destructor logs at its closing brace,
                // this time without the space.
                QTest::ignoreMessage(
                    QtWarningMsg,
                    qPrintable(QStringLiteral("Invalid mode identifier:%1").arg(mode)));
            }
            QCOMPARE(flag.load(), before);
        }
    }

    void nestedLockersRestoreInOrder()
    {
        std::atomic<bool> busy{false};
        {
            Vtl15CegBoolLocker call(&busy, Vtl15CegBoolLocker::Mode_TrueThenFalse);
            QVERIFY(busy);
            {
                // The inner locker puts true back because its mode ends in true, not because it
                // remembered the outer state.
                Vtl15CegBoolLocker pause(&busy, Vtl15CegBoolLocker::Mode_FalseThenTrue);
                QVERIFY(!busy);
            }
            QVERIFY(busy);
        }
        QVERIFY(!busy);
    }

    void nullFlagIsSafe()
    {
        // With no flag to write to, constructor and destructor must both do nothing.
        Vtl15CegBoolLocker locker(nullptr, Vtl15CegBoolLocker::Mode_TrueThenFalse);
        std::atomic<bool> flag{false};
        Vtl15CegBoolLocker other(&flag, Vtl15CegBoolLocker::Mode_True);
        QVERIFY(flag);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegBoolLocker)
#include "tst_vtl15cegboollocker.moc"
