// ctest-labels: gui
#include "UserFolders.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CeswDeviceNotifier.h"
#include "Vtl15CeswDeviceNotifierWindow.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The long-lived dialogs: the first request creates the main window as their parent and the
// wizard with its help page; later requests give the same objects. In the program, the wizard's
// offer page asks its confirmation through the real dialog factory.
class TstVtl15CagOtherDialogFactory : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

private slots:
    void cleanup()
    {
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
    }

    // The wizard's pages are not built with the factory: the window's connect command asks for
    // them when the start-up flow has not yet.
    void wizardMadeWhenTheWindowAsks()
    {
        Vtl15CagOtherDialogFactory::instance();
        Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
        QVERIFY(!window->findChild<Vtl15CdcConnection*>());
        QTimer::singleShot(0, window, [window] {
            if (auto* shown = window->findChild<Vtl15CdcConnection*>())
                shown->reject();
        });
        window->runConnectionWizard();
        Vtl15CdcConnection* wizard = window->findChild<Vtl15CdcConnection*>();
        QVERIFY(wizard);
        QCOMPARE(Vtl15CagOtherDialogFactory::instance()->connectionDialog(), wizard);
    }

    void createdOnceUnderTheMainWindow()
    {
        Vtl15CdcConnection* wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        QVERIFY(wizard);
        QCOMPARE(wizard->parentWidget(),
                 static_cast<QWidget*>(Vtl15CagUserInterface::instance()->mainWindow()));
        QCOMPARE(wizard->helpPage(), QString("qthelp://oqt/doc/html/general_Chapter2.html"));
        QCOMPARE(Vtl15CagOtherDialogFactory::instance()->connectionDialog(), wizard);
        // The hidden notifier window is the one the download controllers' notifiers find.
        Vtl15CeswDeviceNotifierWindow* notifierWindow =
            Vtl15CagOtherDialogFactory::instance()->deviceNotifierWindow();
        QVERIFY(notifierWindow);
        QCOMPARE(notifierWindow->parentWidget(), wizard->parentWidget());
        QVERIFY(!notifierWindow->isVisible());
        QCOMPARE(Vtl15CeswDeviceNotifier::programWindow(), notifierWindow);
        QCOMPARE(Vtl15CagOtherDialogFactory::instance()->deviceNotifierWindow(), notifierWindow);
    }

    // What the user entered for one report is still there for the next one in the run.
    void reportHeaderDataLastsTheRun()
    {
        Vtl15CdrReportAdditionalData* dialog =
            Vtl15CagOtherDialogFactory::instance()->reportAdditionalDataDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(),
                 static_cast<QWidget*>(Vtl15CagUserInterface::instance()->mainWindow()));
        dialog->additionalData().setAuthor("J. Kowalski");
        QCOMPARE(Vtl15CagOtherDialogFactory::instance()->reportAdditionalDataDialog(), dialog);
        QCOMPARE(Vtl15CagOtherDialogFactory::instance()
                     ->reportAdditionalDataDialog()
                     ->additionalData()
                     .author(),
                 QString("J. Kowalski"));
    }

    void offerIsConfirmedThroughTheCatalogue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("dataWarning");
        QTest::newRow("R35") << int(Vtl15::AnalyzerType_R35) << true;
        QTest::newRow("R57") << int(Vtl15::AnalyzerType_R57) << false;
    }

    void offerIsConfirmedThroughTheCatalogue()
    {
        QFETCH(int, type);
        QFETCH(bool, dataWarning);
        Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
        QString shown;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown = dialog.html();
            return 1;
        });
        Vtl15CdcConnection* wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        Vtl15CagFirmwareUpdater* updater = Vtl15CagFirmwareUpdater::instance();
        updater->setDecision(Vtl15CagFirmwareUpdater::Decision_None);
        emit updater->signalFirmwareUpgradeAvailable(type, "1.57.0", "1.58.0");
        QTRY_VERIFY(wizard->isVisible());
        auto* ok = wizard->upgradeAvailablePage()->findChild<QToolButton*>("toolButton_ok");
        QTRY_VERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(updater->decision(), int(Vtl15CagFirmwareUpdater::Decision_Upgrade));
        QCOMPARE(shown.contains("delete all saved data"), dataWarning);
        QVERIFY(shown.contains("Are you sure you want to continue?"));
        wizard->hide();
    }
};

VTL_TEST_MAIN(TstVtl15CagOtherDialogFactory)
#include "tst_vtl15cagotherdialogfactory.moc"
