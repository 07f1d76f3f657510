// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The first job of a day at a site, as the user takes it from the main window: Connect finds the
// registered simulated OQT-R69P, a wrong PIN is refused with its page and the right one connects;
// the Control window then shows the analyzer's identity and status. A PIN to be stored where the
// registered-analyzers file cannot be written is told once, and the analyzer still connects.
#include "SimModels.h"
#include "SimThread.h"
#include "SmallVolume.h"
#include "UserJourney.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcAccessDenied.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextEdit>

#include <memory>

using namespace Vtl15;

namespace {

const QString kSimulatorModule = QStringLiteral("OQT-R69P");
const QString kSimulatorSerial = QStringLiteral("WA0000");
constexpr quint16 kSimulatorCode = 472;
constexpr quint16 kPin = 123;

} // namespace

class TstUserJobConnect : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobConnect(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_network;
    std::unique_ptr<Vtl::SimThread> m_usb;
    Vtl15CdcConnection* m_wizard = nullptr;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }
    Vtl15CmgAnalyzerUnit present() { return Vtl15CagUnitsTransfer::instance()->presentUnit(); }

    int rowOf(const QString& serial)
    {
        QListWidget* list = m_wizard->scanListPage()->list();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().contains(serial))
                return i;
        }
        return -1;
    }
    std::function<bool()> onPage(int page)
    {
        return [this, page] { return m_wizard->currentPage() == page; };
    }
    VtlTest::UserSteps::Step chooseRow(const QString& serial)
    {
        return {"the analyzer listed",
                [this, serial] {
                    return VtlTest::searchListed(
                        m_wizard, VtlTest::searchShown(m_wizard) && rowOf(serial) >= 0);
                },
                [this, serial] {
                    m_wizard->scanListPage()->list()->setCurrentRow(rowOf(serial));
                    VtlTest::clickButton(m_wizard->scanListPage(), "toolButton_select");
                }};
    }
    VtlTest::UserSteps::Step typePin(const QString& name, const QString& pin)
    {
        return {name, onPage(Vtl15CdcConnection::Page_EnterPin), [this, pin] {
                    Vtl15CdcEnterPin* page = m_wizard->enterPinPage();
                    QTest::keyClicks(page->findChild<QLineEdit*>(), pin);
                    VtlTest::clickButton(page, "toolButton_enter");
                }};
    }
    VtlTest::UserSteps::Step acceptSummary(QString* summary)
    {
        return {"summary", onPage(Vtl15CdcConnection::Page_StatusOk), [this, summary] {
                    *summary = m_wizard->statusOkPage()->findChild<QTextEdit*>()->toPlainText();
                    VtlTest::screenshot(QStringLiteral("connect-summary"));
                    VtlTest::clickButton(m_wizard->statusOkPage(), "toolButton_ok");
                }};
    }
    // Runs the main window's Connect while the user plays the steps.
    bool connectThroughMainWindow(QList<VtlTest::UserSteps::Step> steps)
    {
        VtlTest::UserSteps user(std::move(steps), 120000);
        QTimer::singleShot(0, window()->action(QStringLiteral("actionConnect")), &QAction::trigger);
        return user.wait() && QTest::qWaitFor([this] { return !m_wizard->isVisible(); });
    }
    // The visible texts of the Control window, once it shows the serial number.
    QString controlWindowShowing(const QString& serial)
    {
        window()->action(QStringLiteral("actionStartStop"))->trigger();
        Vtl15CwsStatus* status = nullptr;
        auto shownTexts = [&status] {
            status = Vtl15CagUserInterface::instance()->statusScreen();
            QStringList texts;
            for (QLabel* label : status ? status->findChildren<QLabel*>() : QList<QLabel*>()) {
                if (label->isVisible())
                    texts.append(label->text());
            }
            return texts.join(QLatin1Char('\n'));
        };
        if (!QTest::qWaitFor([&] { return shownTexts().contains(serial); },
                             VtlTest::kWaitTimeoutMs))
            qWarning().noquote() << "the Control window shows:" << shownTexts();
        VtlTest::screenshot(QStringLiteral("connect-control-") + serial);
        return shownTexts();
    }
    void disconnectThroughMainWindow()
    {
        window()->action(QStringLiteral("actionDisconnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!present().isValid(), VtlTest::kWaitTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        // The registered simulator on loopback TCP, as scripts/run starts it.
        m_network =
            VtlTest::startRegisteredSimulator(kSimulatorModule, kSimulatorSerial, kSimulatorCode);
        QVERIFY(m_network);

        // An analyzer of each family on a USB cable (pseudo-terminals).
        Vtl::SimOptions usb;
        usb.transport = Vtl::SimOptions::Transport_Pty;
        usb.registryFile = m_program.portRegistry();
        Vtl::SimR35Identity r35;
        r35.model = QStringLiteral("OQT-R35");
        r35.serialNumber = QString::fromLatin1(Vtl::simModel(r35.model).defaultSerialNumber);
        r35.pin = kPin;
        Vtl::SimR35Identity r26;
        r26.model = QStringLiteral("OQT-R26");
        r26.serialNumber = QString::fromLatin1(Vtl::simModel(r26.model).defaultSerialNumber);
        r26.pin = kPin;
        usb.analyzers = {r35, r26};
        m_usb = std::make_unique<Vtl::SimThread>(usb);
        QVERIFY(m_usb->start());

        m_wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        QVERIFY(m_wizard);
    }

    void cleanupTestCase()
    {
        m_network.reset();
        m_usb.reset();
    }

    // The registered simulator opens with its own code: no PIN is asked.
    void registeredSimulatorConnects()
    {
        VtlTest::MessageAnswers messages;
        QString summary;
        QVERIFY(connectThroughMainWindow({chooseRow(kSimulatorSerial), acceptSummary(&summary)}));
        QCOMPARE(present().medium().serial(), kSimulatorSerial);
        QVERIFY2(summary.contains(QStringLiteral("S/N: ") + kSimulatorSerial), qPrintable(summary));
        // One blank between each label and its value, as the firmware line has it.
        QVERIFY2(summary.contains(QStringLiteral("\nHardware version: HWg")), qPrintable(summary));
        QVERIFY2(!summary.contains(QStringLiteral(":  ")), qPrintable(summary));
        QVERIFY(controlWindowShowing(kSimulatorSerial).contains(kSimulatorSerial));
        QCOMPARE(messages.asked(), QList<int>());
        disconnectThroughMainWindow();
    }

    // A wrong PIN ends on the refusal page; Back asks again and the right PIN connects.
    void analyzerOnUsbWithPin_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R35 family") << QStringLiteral("OQT-R35");
        QTest::newRow("R26 family") << QStringLiteral("OQT-R26");
    }
    void analyzerOnUsbWithPin()
    {
        QFETCH(QString, model);
        const QString serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        VtlTest::MessageAnswers messages;
        QString summary;
        QVERIFY(connectThroughMainWindow({
            chooseRow(serial),
            typePin(QStringLiteral("PIN page"), QStringLiteral("111")),
            {"refusal", onPage(Vtl15CdcConnection::Page_AccessDenied),
             [this] { VtlTest::clickButton(m_wizard->accessDeniedPage(), "toolButton_back"); }},
            typePin(QStringLiteral("PIN asked again"), QString::number(kPin)),
            acceptSummary(&summary),
        }));
        QCOMPARE(present().medium().serial(), serial);
        QVERIFY2(summary.contains(QStringLiteral("S/N: ") + serial), qPrintable(summary));
        QVERIFY(controlWindowShowing(serial).contains(serial));
        QCOMPARE(messages.asked(), QList<int>());
        disconnectThroughMainWindow();
    }

    // "Store PIN in database" ticked while the registered-analyzers file cannot be written (its
    // volume is full): the user is told once that the PIN was not stored, and the connection,
    // which did succeed, ends on its summary.
    void aPinThatCannotBeStoredIsToldOnce()
    {
        VtlTest::SmallVolume volume(256);
        if (!volume.isMounted())
            QSKIP("no volume of its own could be mounted (mounting a tmpfs needs root)");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", volume.filePath(QStringLiteral("config")).toUtf8());
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        QCOMPARE(devices->save(), Status_Ok);
        QVERIFY(volume.fill(0));
        const QString serial = QString::fromLatin1(Vtl::simModel("OQT-R35").defaultSerialNumber);
        VtlTest::MessageAnswers messages;
        QString summary;
        const bool connected = connectThroughMainWindow({
            chooseRow(serial),
            {"PIN page with the box ticked", onPage(Vtl15CdcConnection::Page_EnterPin),
             [this] {
                 Vtl15CdcEnterPin* page = m_wizard->enterPinPage();
                 page->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(true);
                 QTest::keyClicks(page->findChild<QLineEdit*>(), QString::number(kPin));
                 VtlTest::clickButton(page, "toolButton_enter");
             }},
            acceptSummary(&summary),
        });
        // Leave the analyzer unregistered for the journeys after this one.
        devices->remove(present().medium());
        devices->setModified(false);
        qputenv("XDG_CONFIG_HOME", configHome);
        QVERIFY(connected);
        QCOMPARE(present().medium().serial(), serial);
        QVERIFY2(summary.contains(QStringLiteral("S/N: ") + serial), qPrintable(summary));
        QCOMPARE(messages.asked(), QList<int>{Message_PinNotStored});
        disconnectThroughMainWindow();
    }
};

VTL_JOURNEY_MAIN(TstUserJobConnect)
#include "tst_userjobconnect.moc"
