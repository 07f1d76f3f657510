// ctest-labels: gui
#include "FirmwareUpgradeOffer.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15Cdg.h"
#include "VtlTest.h"

using Vtl15::Vtl15CagDialogFactory;
using Vtl15::Vtl15CagFirmwareUpdater;

// An offer of newer firmware is answered with the catalogue's warning: the data-loss warning for
// every model but the R57 ones, OK upgrades and anything else skips.
class TstFirmwareUpgradeOffer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row as well as after each test, even when a check has
    // failed. The empty runner replaces lambdas that refer to locals of the finished test.
    void cleanup()
    {
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
    }

    void decision_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dataWarning");
        QTest::addColumn<int>("decision");
        // The enum values are copied into ints because the column is declared as int and Qt Test
        // matches column types exactly.
        const int upgrade = Vtl15CagFirmwareUpdater::Decision_Upgrade;
        const int skip = Vtl15CagFirmwareUpdater::Decision_Skip;
        QTest::newRow("R35, OK") << 5 << 1 << true << upgrade;
        QTest::newRow("R35, Cancel") << 5 << 0 << true << skip;
        QTest::newRow("R57, OK") << 9 << 1 << false << upgrade;
        QTest::newRow("HQZ-R57, closed") << 16 << 0 << false << skip;
    }

    void decision()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(bool, dataWarning);
        QFETCH(int, decision);
        QString shown;
        // The runner has to be in place before the decision is asked for. It returns the row's
        // answer without running the dialog: type 5 with answer 1 expects an upgrade, with 0 a
        // skip.
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15::Vtl15Cdg& dialog) {
            shown = dialog.html();
            return answer;
        });
        QCOMPARE(Vtl15::firmwareUpgradeDecision(type), decision);
        QCOMPARE(shown.contains("delete all saved data"), dataWarning);
        QVERIFY(shown.contains("Are you sure you want to continue?"));
    }

    // The program's updater gets the answer for its offer.
    void offerIsAnswered()
    {
        Vtl15CagDialogFactory::setDialogRunner([](Vtl15::Vtl15Cdg&) { return 0; });
        Vtl15::connectFirmwareUpgradeOffer();
        Vtl15CagFirmwareUpdater* updater = Vtl15CagFirmwareUpdater::instance();
        // Starting from a value other than the expected one shows that the offer changed the
        // decision.
        updater->setDecision(Vtl15CagFirmwareUpdater::Decision_Reject);
        emit updater->signalFirmwareUpgradeAvailable(5, "1.57.0", "1.58.0");
        // The check is retried while events are processed, so the answer may also arrive after the
        // emit returns.
        QTRY_COMPARE(updater->decision(), int(Vtl15CagFirmwareUpdater::Decision_Skip));
    }
};

VTL_TEST_MAIN(TstFirmwareUpgradeOffer)
#include "tst_firmwareupgradeoffer.moc"
