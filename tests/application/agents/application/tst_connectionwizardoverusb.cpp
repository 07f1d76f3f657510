// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The connection wizard as the user meets it: the main window's Connect command runs the
// long-lived wizard of the other-dialogs factory, whose scan finds two simulated analyzers on
// pseudo-terminals through the program's own modules and the real admiral. The user picks a row,
// types the PIN (a wrong one first), stores it, and ends on the summary; a later run connects
// with the stored PIN alone, drops a stored PIN the analyzer refuses, and a run for one chosen
// analyzer lists only that one.
#include "CatalogueLookups.h"
#include "ModelModules.h"
#include "SimModels.h"
#include "SimThread.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcAccessDenied.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgModuleDescription.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <functional>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
// A full scan of every installed model, then the connect; generous for a loaded machine.
constexpr int kRunTimeoutMs = 120000;

class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 1;
    }
    QList<int> asked;
};

// Plays the user while the wizard's exec runs: each step waits for its condition, then acts once.
// A step never blocks, so the scan and the modal loop below it go on. A run that does not reach
// its last step in time cancels the wizard and names the step it waited for.
class WizardUser : public QObject
{
public:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    WizardUser(Vtl15CdcConnection* wizard, QList<Step> steps)
        : m_wizard(wizard)
        , m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &WizardUser::tick);
        m_timer.start(20);
        m_deadline.start();
    }

    bool finished() const { return m_next == m_steps.size(); }
    QString waitedFor() const { return finished() ? QString() : m_steps.at(m_next).name; }

private:
    void tick()
    {
        if (finished())
            return;
        if (m_deadline.hasExpired(kRunTimeoutMs)) {
            m_timer.stop();
            m_wizard->slotCancel();
            return;
        }
        const Step& step = m_steps.at(m_next);
        if (!step.ready())
            return;
        ++m_next;
        step.act();
    }

    Vtl15CdcConnection* m_wizard;
    QList<Step> m_steps;
    int m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_deadline;
};

QToolButton* button(QWidget* page, const char* name)
{
    return page->findChild<QToolButton*>(QLatin1String(name));
}

} // namespace

class TstConnectionWizardOverUsb : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_ports;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    ScriptedMessages m_messages;
    Vtl15CdcConnection* m_wizard = nullptr;

    Vtl15CagRegisteredDevices& devices() { return *Vtl15CagRegisteredDevices::instance(); }
    Vtl15CmgAnalyzerUnit present() { return Vtl15CagUnitsTransfer::instance()->presentUnit(); }
    // The registered identity of the simulated R35 (module and serial number).
    static Vtl15Imd r35()
    {
        return Vtl15Imd(QString(), QStringLiteral("PA0123"), QString(), QString(),
                        QStringLiteral("OQT-R35"), QString(), Vtl15Imd::Medium_Usb);
    }

    // The scan has ended and listed rows rows.
    std::function<bool()> scanEndedWith(int rows)
    {
        return [this, rows] {
            Vtl15CdcScanList* list = m_wizard->scanListPage();
            return !list->isSearching() && list->list()->count() == rows;
        };
    }
    std::function<bool()> onPage(int page)
    {
        return [this, page] { return m_wizard->currentPage() == page; };
    }
    int rowOf(const QString& serial)
    {
        QListWidget* list = m_wizard->scanListPage()->list();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().contains(serial))
                return i;
        }
        return -1;
    }
    void chooseRow(const QString& serial)
    {
        QListWidget* list = m_wizard->scanListPage()->list();
        list->setCurrentRow(rowOf(serial));
        QTest::mouseClick(button(m_wizard->scanListPage(), "toolButton_select"), Qt::LeftButton);
    }
    void typePin(const QString& pin, bool store)
    {
        Vtl15CdcEnterPin* page = m_wizard->enterPinPage();
        page->findChild<QCheckBox*>()->setChecked(store);
        QTest::keyClicks(page->findChild<QLineEdit*>(), pin);
        QTest::mouseClick(button(page, "toolButton_enter"), Qt::LeftButton);
    }
    WizardUser::Step acceptSummary()
    {
        return {"summary", onPage(Vtl15CdcConnection::Page_StatusOk), [this] {
                    QTest::mouseClick(button(m_wizard->statusOkPage(), "toolButton_ok"),
                                      Qt::LeftButton);
                }};
    }
    // Runs the wizard through the main window's Connect command while the user plays the steps.
    bool connectThroughMainWindow(QList<WizardUser::Step> steps)
    {
        WizardUser user(m_wizard, std::move(steps));
        Vtl15CagUserInterface::instance()->mainWindow()->connectAction()->trigger();
        if (!user.finished())
            qWarning().noquote() << "the run stopped waiting for:" << user.waitedFor();
        return user.finished();
    }
    void disconnectPresent()
    {
        if (!present().isValid())
            return;
        Vtl15CagTaskAdmiral::instance()->queueTask(
            Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false)));
        QTRY_VERIFY_WITH_TIMEOUT(!present().isValid(), VtlTest::kWaitTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ports.isValid());
        const QString registry = m_ports.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.clear();
        Vtl::SimR35Identity r35;
        r35.pin = kPin;
        // The firmware the wizard's pages below were written against.
        r35.firmwareVersion = QStringLiteral("1.30");
        Vtl::SimR35Identity r43;
        r43.model = QStringLiteral("OQT-R43");
        r43.serialNumber = QString::fromLatin1(Vtl::simModel(r43.model).defaultSerialNumber);
        r43.firmwareVersion = QStringLiteral("1.16");
        r43.pin = kPin;
        options.analyzers << r35 << r43;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        installCatalogueLookups();
        Vtl15CagUnitsTransfer::instance()->attach();
        Vtl15IdgMessages::setInstalled(&m_messages);
        Vtl15CagUserInterface::instance()->mainWindow()->setUp();
        Vtl15CagUserInterface::instance()->mainWindow()->show();
        m_wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        QVERIFY(m_wizard);
    }

    void cleanupTestCase()
    {
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
    }

    void cleanup()
    {
        disconnectPresent();
        m_messages.asked.clear();
    }

    // Cancel while the scan still runs: exec returns 0 and no analyzer is present.
    void cancelDuringTheScan()
    {
        const bool done = connectThroughMainWindow({
            {"scanning", [this] { return m_wizard->scanListPage()->isSearching(); },
             [this] {
                 QTest::mouseClick(button(m_wizard->scanListPage(), "toolButton_cancel"),
                                   Qt::LeftButton);
             }},
        });
        QVERIFY(done);
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QVERIFY(!m_wizard->isVisible());
        QVERIFY(!present().isValid());
    }

    // A wrong PIN ends on the refusal page, whose Back asks again with an empty field; the right
    // one, stored, connects and registers the analyzer with its PIN in the user's file.
    void pinTypedAndStored()
    {
        QVERIFY(!devices().contains(r35()));
        QString rowText;
        const bool done = connectThroughMainWindow({
            {"two rows", scanEndedWith(2),
             [&] {
                 rowText = m_wizard->scanListPage()->list()->item(rowOf("PA0123"))->text();
                 chooseRow("PA0123");
             }},
            {"PIN page", onPage(Vtl15CdcConnection::Page_EnterPin), [&] { typePin("321", false); }},
            {"refusal", onPage(Vtl15CdcConnection::Page_AccessDenied),
             [&] {
                 QTest::mouseClick(button(m_wizard->accessDeniedPage(), "toolButton_back"),
                                   Qt::LeftButton);
             }},
            {"PIN asked again", onPage(Vtl15CdcConnection::Page_EnterPin),
             [&] {
                 QVERIFY(m_wizard->enterPinPage()->findChild<QLineEdit*>()->text().isEmpty());
                 typePin(QString::number(kPin), true);
             }},
            acceptSummary(),
        });
        QVERIFY(done);
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QCOMPARE(rowText, QStringLiteral("OQT-R35 [S/N: PA0123] - USB connection"));
        QVERIFY(present().isValid());
        QCOMPARE(present().medium().serial(), QStringLiteral("PA0123"));
        // The summary shows the connected analyzer.
        const QString summary = m_wizard->statusOkPage()->findChild<QTextEdit*>()->toPlainText();
        QVERIFY2(summary.contains("Connection established (USB)"), qPrintable(summary));
        QVERIFY2(summary.contains("S/N: PA0123"), qPrintable(summary));
        QVERIFY2(summary.contains("Firmware version: 1.30"), qPrintable(summary));
        // Up-to-date firmware: no "Analyzer needs update".
        QCOMPARE(m_messages.asked, QList<int>());

        QCOMPARE(devices().automaticPin(present().medium()).toString(), QStringLiteral("123"));
        QFile file(writableRegisteredAnalyzersFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("PA0123"));
    }

    // The stored PIN connects without the PIN page; an analyzer found over USB shows no
    // establishment progress.
    void storedPinConnectsAtOnce()
    {
        QVERIFY(devices().automaticPin(r35()).isValid());
        quint32 pendingTask = 0;
        bool buttonsOff = false;
        int pageAfterChoice = -1;
        const bool done = connectThroughMainWindow({
            {"two rows", scanEndedWith(2),
             [&] {
                 QListWidget* list = m_wizard->scanListPage()->list();
                 const QPoint centre = list->visualItemRect(list->item(rowOf("PA0123"))).center();
                 // An item view takes a double click on the item it saw pressed.
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                 // One connect task queued with the stored PIN; the list waits for its end, and
                 // a USB link needs no establishment page.
                 pendingTask = m_wizard->scanListPage()->pendingTask().id();
                 buttonsOff = !button(m_wizard->scanListPage(), "toolButton_rescan")->isEnabled()
                     && !button(m_wizard->scanListPage(), "toolButton_select")->isEnabled();
                 pageAfterChoice = m_wizard->currentPage();
             }},
            acceptSummary(),
        });
        QVERIFY(done);
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QVERIFY(present().isValid());
        QVERIFY(pendingTask != 0);
        QVERIFY(buttonsOff);
        QCOMPARE(pageAfterChoice, int(Vtl15CdcConnection::Page_ScanList));
    }

    // A stored PIN the analyzer refuses is dropped and the PIN is asked instead.
    void refusedStoredPinIsDropped()
    {
        QCOMPARE(devices().setAutomaticPin(r35(), QVariant(QStringLiteral("999"))), Status_Ok);
        const bool done = connectThroughMainWindow({
            {"two rows", scanEndedWith(2), [&] { chooseRow("PA0123"); }},
            {"PIN page", onPage(Vtl15CdcConnection::Page_EnterPin),
             [&] {
                 QTest::mouseClick(button(m_wizard->enterPinPage(), "toolButton_cancel"),
                                   Qt::LeftButton);
             }},
        });
        QVERIFY(done);
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QVERIFY(!devices().automaticPin(r35()).isValid());
        QVERIFY(devices().contains(r35()));
        QVERIFY(!present().isValid());
    }

    // Every installed model's picture loads, so each row of the list shows its analyzer.
    void everyModelHasItsPicture()
    {
        const QList<Vtl15IcgMainModule*> modules = Vtl15CagModuleFactory::instance()->modules();
        QVERIFY(!modules.isEmpty());
        for (const Vtl15IcgMainModule* module : modules) {
            const Vtl15ImgModuleDescription* description = module->moduleDescription();
            QVERIFY(description);
            QVERIFY2(!QPixmap(description->picture()).isNull(), qPrintable(description->picture()));
        }
    }

    // The firmware of the analyzer present against its model's full functionality (R35: 1.17),
    // compared as numbers; the R57 generation, a model that no firmware brings further and an
    // analyzer of no installed model are never out of date.
    void firmwareUpToDate_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("upToDate");
        QTest::newRow("R35 below its full functionality") << "OQT-R35"
                                                          << "1.16" << false;
        QTest::newRow("R35 at its full functionality") << "OQT-R35"
                                                       << "1.17" << true;
        QTest::newRow("R35 two-digit major") << "OQT-R35"
                                             << "10.00" << true;
        QTest::newRow("R35 unreadable firmware") << "OQT-R35"
                                                 << "" << false;
        QTest::newRow("R57 with any firmware") << "OQT-R57"
                                               << "0.01" << true;
        QTest::newRow("R26, never brought further") << "OQT-R26"
                                                    << "FW1.10" << true;
        QTest::newRow("no installed model") << "OQT-X00"
                                            << "0.01" << true;
    }
    void firmwareUpToDate()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(bool, upToDate);
        const Vtl15CmgAnalyzerUnit before = present();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(module, QStringLiteral("PA0999"), QStringLiteral("HWg"), firmware, module,
                     QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb),
            QVariant(QStringLiteral("123"))));
        const bool answered = Vtl15CdcConnection::isFirmwareUpToDate();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(before);
        QCOMPARE(answered, upToDate);
    }

    // A run for one chosen analyzer lists only it; its old firmware is announced once before
    // the summary.
    void runForOneAnalyzer()
    {
        const QString serial = QString::fromLatin1(Vtl::simModel("OQT-R43").defaultSerialNumber);
        WizardUser user(m_wizard,
                        {
                            {"one row", scanEndedWith(1),
                             [&] {
                                 QVERIFY(Vtl15CagRegisteredDevices::connectionFilter() == serial);
                                 chooseRow(serial);
                             }},
                            {"PIN page", onPage(Vtl15CdcConnection::Page_EnterPin),
                             [&] { typePin(QString::number(kPin), false); }},
                            acceptSummary(),
                        });
        const int result = m_wizard->execForAnalyzer(serial);
        QVERIFY2(user.finished(), qPrintable(user.waitedFor()));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(present().medium().serial(), serial);
        QCOMPARE(m_messages.asked, QList<int>{Message_AnalyzerNeedsUpdate});
        QVERIFY(Vtl15CagRegisteredDevices::connectionFilter().isEmpty());
        // Not stored: the box was cleared.
        QVERIFY(!devices().contains(present().medium()));
    }
};

VTL_TEST_MAIN(TstConnectionWizardOverUsb)
#include "tst_connectionwizardoverusb.moc"
