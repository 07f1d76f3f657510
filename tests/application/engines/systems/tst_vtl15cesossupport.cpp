/*
 * Checks how the platform support class reads installer switches from an argument list, starts
 * programs and answers for actions it lacks here. The switch cases form a table: the data slot
 * fills the rows, and Qt Test calls the slot of the same name once per row, which gives one list
 * to both the action reader and the product code reader. The other slots start real shell
 * processes and compare exit codes, so they need /bin/sh.
 */
#include "Vtl15CesOsSupport.h"
#include "VtlTest.h"

using Vtl15::Vtl15CesOsSupport;

// The installer switches as the command line gives them, programs started with their arguments
// kept apart, and the installer actions this platform does not have.
class TstVtl15CesOsSupport : public QObject
{
    Q_OBJECT

private slots:
    void installerSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("productCode");
        using O = Vtl15CesOsSupport;
        QTest::newRow("uninstall with code") << QStringList{"vantrel", "/u={1234-AB}"}
                                             << int(O::InstallerAction_Uninstall) << "{1234-AB}";
        QTest::newRow("uninstall without equals")
            << QStringList{"vantrel", "/uninstall"} << int(O::InstallerAction_Uninstall) << "";
        // Action and code are looked up separately: /d comes first and sets the action, yet the X
        // of the later /u=X is still returned as the code.
        QTest::newRow("first switch decides") << QStringList{"vantrel", "/d", "/u=X"}
                                              << int(O::InstallerAction_InstallDrivers) << "X";
        QTest::newRow("continue") << QStringList{"vantrel", "/c"}
                                  << int(O::InstallerAction_Continue) << "";
        QTest::newRow("none") << QStringList{"vantrel", "file.trvar20"}
                              << int(O::InstallerAction_None) << "";
        // The value a=b yields an empty code, but the action stays uninstall. The switch is also
        // entry 0 of the list, so that entry is not skipped as a program name.
        QTest::newRow("two equals signs")
            << QStringList{"/u=a=b"} << int(O::InstallerAction_Uninstall) << "";
    }

    void installerSwitches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, productCode);
        QCOMPARE(int(Vtl15CesOsSupport::installerAction(arguments)), action);
        QCOMPARE(Vtl15CesOsSupport::productCode(arguments), productCode);
    }

    // An argument with blanks and a semicolon reaches the program as one argument: nothing is
    // split or run by a shell.
    void runKeepsArgumentsApart()
    {
        // The word sh fills $0, so the last entry becomes $1. The shell exits with 0 only if $1 is
        // the whole text; split at the blank it would be just a.
        QCOMPARE(Vtl15CesOsSupport::run("/bin/sh",
                                        {"-c", "[ \"$1\" = 'a b; exit 9' ]", "sh", "a b; exit 9"}),
                 0);
        QCOMPARE(Vtl15CesOsSupport::run("/bin/sh", {"-c", "exit 4"}), 4);
        // A program that cannot be started gives -1, which keeps it apart from an exit code such
        // as the 4 above.
        QCOMPARE(Vtl15CesOsSupport::run("/nonexistent/program", {}), -1);
    }

    void notAvailableHere()
    {
        QVERIFY(!Vtl15CesOsSupport::isWow64Process());
        // The expected warning is announced before the call that prints it; Qt Test fails the slot
        // if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "driver installation not supported on this platform");
        QCOMPARE(Vtl15CesOsSupport::installDrivers(), 1);
        QTest::ignoreMessage(QtWarningMsg, "driver removal not supported on this platform");
        QCOMPARE(Vtl15CesOsSupport::uninstallDrivers(), 1);
        QTest::ignoreMessage(QtWarningMsg, "application removal not supported on this platform");
        QCOMPARE(Vtl15CesOsSupport::uninstallApplication({"/u=X"}), 1);
        QCOMPARE(Vtl15CesOsSupport::runElevated("/nonexistent/program", {}), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesOsSupport)
#include "tst_vtl15cesossupport.moc"
