// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator vtl_communication_r35
// ctest-timeout: 300
// Bringing an analyzer's firmware up to date, as the user takes it from the main window: Connect
// finds an OQT-R35 on its cable whose firmware is older than the one the firmware store knows for
// its hardware, and the wizard offers the upgrade. An image whose digest does not match the
// store's list is refused and nothing reaches the analyzer; closing the wizard by its title bar
// over the offer rejects it and frees the connection; an accepted upgrade uploads the image with
// its progress shown (after a look at the model's changelog), the analyzer reconnects
// reporting the new firmware, and once the wizard has closed the card format the new firmware
// wants is asked for and done.
#include "ChangelogGetter.h"
#include "FirmwareChangelogViewer.h"
#include "SimModels.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CcpR35.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15CdcUpgradeFailure.h"
#include "Vtl15CdcUpgradeProgress.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CwsMain.h"
#include "Vtl15Ict.h"
#include "Vtl15IctStorage.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15MessageId.h"
#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <memory>

using namespace Vtl15;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

const QString kModel = QStringLiteral("OQT-R35");
constexpr quint16 kPin = 123;
// The firmware store knows 1.58 for the OQT-R35 of hardware revision g; the analyzer has 1.41.
const QString kHardware = QStringLiteral("g");
const QString kOldFirmware = QStringLiteral("1.41");
const QString kNewFirmware = QStringLiteral("1.58");
const QString kListPath = QStringLiteral("FIRMWARE_UPDATES/OQT-R35hwg");
const QString kImagePath = QStringLiteral("files/r35-1.58.0.pqf");
// The upload's waits after the update is triggered, shortened from half a second a step.
constexpr int kShortWaitStepMs = 10;
constexpr int kAnalyzerRestartMs = 200;
constexpr int kRunTimeoutMs = 180000;

} // namespace

class TstUserJobFirmwareUpgrade : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobFirmwareUpgrade(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_usb;
    QTemporaryDir m_card;
    QString m_serial;
    Vtl15CdcConnection* m_wizard = nullptr;
    const QByteArray m_image = QByteArray(20000, '\x5a') + QByteArray("R35 firmware 1.58");

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }
    Vtl15CmgAnalyzerUnit present() { return Vtl15CagUnitsTransfer::instance()->presentUnit(); }
    Vtl::SimR35Analyzer* analyzer() { return m_usb->analyzer(0); }

    // The store's list of the analyzer's firmware, naming the image with that digest.
    void serveFirmware(const QByteArray& md5)
    {
        VtlTest::TestHttpServer& server = m_program.updateServer();
        server.setFile(kImagePath, m_image);
        server.setFile(kListPath,
                       "1.58.0|" + server.rootUrl().toString().toLatin1() + kImagePath.toLatin1()
                           + "|" + md5 + "\n");
    }
    static QByteArray md5Of(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }

    // The telegram identifiers the analyzer received, and forgetting them.
    QList<int> received()
    {
        QList<int> identifiers;
        for (const QByteArray& frame : analyzer()->received())
            identifiers.append(Vtl::SimR35Analyzer::identifierOf(frame));
        analyzer()->clearReceived();
        return identifiers;
    }
    // The files below the card's folders (the points' recordings); the root's files aside, and
    // the points' norm files too when norms is false, or only those when it is true.
    int filesInPointFolders(bool norms = false) const
    {
        int files = 0;
        const QDir root(m_card.path());
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDirIterator below(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
            while (below.hasNext()) {
                const bool norm = QFileInfo(below.next()).fileName()
                    == Vtl15ImgDirTreeLayout::normConfigFileName();
                if (norm == norms)
                    ++files;
            }
        }
        return files;
    }
    // The image as it lies on the analyzer's card; empty when none was written.
    QByteArray imageOnCard() const
    {
        QDirIterator files(m_card.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (QFileInfo(file).fileName().compare(QLatin1String("FIRMWARE.PQF"),
                                                   Qt::CaseInsensitive)
                    == 0
                && file.open(QIODevice::ReadOnly))
                return file.readAll();
        }
        return QByteArray();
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
    std::function<bool()> onPage(int page)
    {
        return [this, page] { return m_wizard->currentPage() == page; };
    }
    // The upload waits half a second a step while the analyzer installs its new firmware; the
    // journey's analyzer restarts at once, so the steps are shortened on the link it is found on.
    void shortenUploadWaits()
    {
        Vtl15CmgAnalyzerUnitList& found = Vtl15CagUnitsTransfer::instance()->foundAnalyzers();
        for (int i = 0; i < found.count(); ++i) {
            const Vtl15Imd descriptor = found.at(i);
            if (descriptor.serial() != m_serial)
                continue;
            Vtl15IctStorage* store = Vtl15CagTaskCommanderTransfer::storage(descriptor);
            Vtl15Ict* link = store ? store->transferFor(descriptor) : nullptr;
            if (auto* upload = dynamic_cast<Vtl15CcpR35*>(link ? link->uploadHandler() : nullptr))
                upload->setWaitStepMs(kShortWaitStepMs);
        }
    }
    // Connect, the analyzer's row, its PIN: the steps up to the offer of newer firmware.
    QList<VtlTest::UserSteps::Step> stepsToTheOffer()
    {
        return {
            {"the analyzer listed",
             [this] {
                 return VtlTest::searchListed(
                     m_wizard, VtlTest::searchShown(m_wizard) && rowOf(m_serial) >= 0);
             },
             [this] {
                 shortenUploadWaits();
                 m_wizard->scanListPage()->list()->setCurrentRow(rowOf(m_serial));
                 VtlTest::clickButton(m_wizard->scanListPage(), "toolButton_select");
             }},
            {"PIN page", onPage(Vtl15CdcConnection::Page_EnterPin),
             [this] {
                 Vtl15CdcEnterPin* page = m_wizard->enterPinPage();
                 QTest::keyClicks(page->findChild<QLineEdit*>(), QString::number(kPin));
                 VtlTest::clickButton(page, "toolButton_enter");
             }},
            {"the offer", onPage(Vtl15CdcConnection::Page_UpgradeAvailable),
             [this] {
                 m_offer = m_wizard->upgradeAvailablePage()->findChild<QTextEdit*>()->toPlainText();
                 VtlTest::screenshot(QStringLiteral("firmware-offer"));
             }},
        };
    }
    VtlTest::UserSteps::Step acceptTheOffer()
    {
        return {"the offer answered", onPage(Vtl15CdcConnection::Page_UpgradeAvailable), [this] {
                    VtlTest::clickButton(m_wizard->upgradeAvailablePage(), "toolButton_ok");
                }};
    }
    // Runs the main window's Connect while the user plays the steps; true when every step was
    // played and the wizard closed.
    bool connectThroughMainWindow(QList<VtlTest::UserSteps::Step> steps)
    {
        VtlTest::UserSteps user(std::move(steps), kRunTimeoutMs);
        QTimer::singleShot(0, window()->action(QStringLiteral("actionConnect")), &QAction::trigger);
        const bool played = user.wait();
        if (!played)
            qWarning().noquote() << "the user waited for:" << user.waitedFor();
        return played && QTest::qWaitFor([this] { return !m_wizard->isVisible(); }, kRunTimeoutMs);
    }

    QString m_offer;

    // The analyzer as the program describes it, for the firmware lists' key.
    Vtl15Imd r35Descriptor() const
    {
        return Vtl15Imd(kModel, m_serial, QStringLiteral("HW") + kHardware, kOldFirmware, kModel,
                        QString(), Vtl15Imd::Medium_Usb);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        Vtl::SimOptions usb;
        usb.transport = Vtl::SimOptions::Transport_Pty;
        usb.registryFile = m_program.portRegistry();
        usb.cardFolder = m_card.path();
        // A recorded day, which the card format after an accepted upgrade removes.
        usb.recordingDays = 1;
        usb.firmwareQuietMs = kAnalyzerRestartMs;
        Vtl::SimR35Identity r35;
        r35.model = kModel;
        r35.serialNumber = QString::fromLatin1(Vtl::simModel(kModel).defaultSerialNumber);
        r35.pin = kPin;
        r35.hardwareVersion = kHardware;
        r35.firmwareVersion = kOldFirmware;
        r35.firmwareAfterUpdate = kNewFirmware;
        usb.analyzers = {r35};
        m_usb = std::make_unique<Vtl::SimThread>(usb);
        QVERIFY(m_usb->start());
        m_serial = r35.serialNumber;
        m_wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        QVERIFY(m_wizard);
    }

    void cleanupTestCase() { m_usb.reset(); }

    // The store lists the image with another digest: the upload is refused before anything is
    // sent, the failure page says so and Close leaves no analyzer connected.
    void imageNotMatchingItsDigestIsRefused()
    {
        serveFirmware(md5Of("another image"));
        VtlTest::MessageAnswers messages;
        QList<VtlTest::UserSteps::Step> steps = stepsToTheOffer();
        steps.append(acceptTheOffer());
        QString failure;
        steps.append(
            {"failure page", onPage(Vtl15CdcConnection::Page_UpgradeFailure), [&] {
                 failure = m_wizard->upgradeFailurePage()->findChild<QTextEdit*>()->toPlainText();
                 VtlTest::clickButton(m_wizard->upgradeFailurePage(), "toolButton_close");
             }});
        received();
        QVERIFY(connectThroughMainWindow(steps));
        QVERIFY2(m_offer.contains(QStringLiteral("1.41.0")) && m_offer.contains("1.58.0"),
                 qPrintable(m_offer));
        // The confirmation that the card is formatted, answered with OK.
        QCOMPARE(messages.asked(), QList<int>{Message_UpgradeDeletesData});
        QVERIFY2(failure.contains(QStringLiteral("Failure to upgrade")), qPrintable(failure));
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        const QList<int> sent = received();
        QVERIFY(!sent.contains(Consts::TelegramIdentifier_FileSystem_FileWrite));
        QVERIFY(!sent.contains(Consts::TelegramIdentifier_Settings_FirmwareUpdate));
        QVERIFY(imageOnCard().isEmpty());
        QCOMPARE(analyzer()->identity().firmware(), kOldFirmware);
        QVERIFY(!present().isValid());
    }

    // Closing the wizard by its title bar over the offer rejects the upgrade: the firmware check
    // gets its answer, the connection attempt ends and the next Connect is served.
    void closingTheWizardOverTheOfferRejectsIt()
    {
        serveFirmware(md5Of(m_image));
        VtlTest::MessageAnswers messages;
        QList<VtlTest::UserSteps::Step> steps = stepsToTheOffer();
        steps.append({"the wizard closed by its title bar",
                      onPage(Vtl15CdcConnection::Page_UpgradeAvailable),
                      [this] { m_wizard->close(); }});
        received();
        QVERIFY(connectThroughMainWindow(steps));
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QCOMPARE(Vtl15CagFirmwareUpdater::instance()->decision(),
                 int(Vtl15CagFirmwareUpdater::Decision_Reject));
        QCOMPARE(messages.asked(), QList<int>());
        // The check's link is closed: no analyzer counts as connected.
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->hasPresentUnit(),
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY(!received().contains(Consts::TelegramIdentifier_Settings_FirmwareUpdate));
        QCOMPARE(analyzer()->identity().firmware(), kOldFirmware);
    }

    // The accepted upgrade: the image goes to the analyzer with its progress shown, the success
    // page follows, and the analyzer reconnects reporting its new firmware.
    void acceptedUpgradeInstallsTheNewFirmware()
    {
        serveFirmware(md5Of(m_image));
        VtlTest::MessageAnswers messages;
        QList<int> progressShown;
        QProgressBar* bar = m_wizard->upgradeProgressPage()->findChild<QProgressBar*>();
        QVERIFY(bar);
        const QMetaObject::Connection watch =
            connect(bar, &QProgressBar::valueChanged, this,
                    [&](int value) { progressShown.append(value); });
        bool successShown = false;
        const QMetaObject::Connection pages =
            connect(m_wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget")),
                    &QStackedWidget::currentChanged, this, [&] {
                        if (m_wizard->currentPage() == Vtl15CdcConnection::Page_UpgradeSuccess)
                            successShown = true;
                    });
        // The store's changelog of the model, read from the offer before answering it.
        Vtl::ChangelogGetter changelog;
        changelog.setAnalyzerType(Vtl15CagFirmwareUpdater::analyzerKey(r35Descriptor()).type());
        QVERIFY(!changelog.pageName().isEmpty());
        m_program.updateServer().setFile(
            QStringLiteral("CHANGELOG_EN/") + changelog.pageName(),
            "<html><body><h1>1.58</h1><p>Flicker meter tuned.</p></body></html>");
        QString changes;
        QList<VtlTest::UserSteps::Step> steps = stepsToTheOffer();
        steps.append(
            {"the changelog asked for", onPage(Vtl15CdcConnection::Page_UpgradeAvailable), [this] {
                 QTimer::singleShot(0, this, [this] {
                     VtlTest::clickButton(m_wizard->upgradeAvailablePage(), "toolButton_changelog");
                 });
             }});
        steps.append(
            {"the changelog shown",
             [] { return VtlTest::shownWindow<Vtl::FirmwareChangelogViewer>() != nullptr; },
             [&changes] {
                 auto* viewer = VtlTest::shownWindow<Vtl::FirmwareChangelogViewer>();
                 changes = viewer->findChild<QTextBrowser*>()->toPlainText();
                 VtlTest::clickButton(viewer, "toolButton_close");
             }});
        steps.append(
            {"the offer again",
             [] { return VtlTest::shownWindow<Vtl::FirmwareChangelogViewer>() == nullptr; },
             [this] { VtlTest::clickButton(m_wizard->upgradeAvailablePage(), "toolButton_ok"); }});
        QString summary;
        QByteArray upgradedImage;
        int recordedFiles = 0;
        int normFiles = 0;
        steps.append({"summary", onPage(Vtl15CdcConnection::Page_StatusOk), [&] {
                          summary =
                              m_wizard->statusOkPage()->findChild<QTextEdit*>()->toPlainText();
                          upgradedImage = imageOnCard();
                          recordedFiles = filesInPointFolders();
                          normFiles = filesInPointFolders(true);
                          VtlTest::screenshot(QStringLiteral("firmware-upgraded"));
                          VtlTest::clickButton(m_wizard->statusOkPage(), "toolButton_ok");
                      }});
        // The new firmware wants a formatted card: once the wizard has closed, the data removal
        // dialog asks for the format, the user agrees, and closes the dialog after its notice.
        steps.append({"the card formatted",
                      [&messages] {
                          return messages.asked().contains(Message_CardFormatted)
                              && VtlTest::shownWindow<Vtl15CdeEraseData>() != nullptr;
                      },
                      [] {
                          VtlTest::clickButton(VtlTest::shownWindow<Vtl15CdeEraseData>(),
                                               "toolButton_close");
                      }});
        received();
        const bool done = connectThroughMainWindow(steps);
        disconnect(watch);
        disconnect(pages);
        QVERIFY(done);
        QCOMPARE(messages.asked(),
                 (QList<int>{Message_UpgradeDeletesData, Message_ConfirmFormatCard,
                             Message_CardFormatted}));
        QVERIFY2(changes.contains(QStringLiteral("Flicker meter tuned.")), qPrintable(changes));
        QVERIFY(successShown);
        // The bar rose in steps, never past 100.
        QVERIFY2(progressShown.size() > 2, qPrintable(QString::number(progressShown.size())));
        QVERIFY(*std::max_element(progressShown.cbegin(), progressShown.cend()) <= 100);
        QVERIFY(*std::max_element(progressShown.cbegin(), progressShown.cend()) > 0);
        // The image arrived whole, then the update was started; the format then emptied the card.
        QCOMPARE(upgradedImage, m_image);
        const QList<int> telegrams = received();
        QVERIFY(telegrams.contains(Consts::TelegramIdentifier_Settings_FirmwareUpdate));
        QVERIFY(telegrams.contains(Consts::TelegramIdentifier_FileSystem_Format));
        QVERIFY(recordedFiles > 0);
        QCOMPARE(filesInPointFolders(), 0);
        // The format keeps the points' norm files.
        QVERIFY(normFiles > 0);
        QCOMPARE(filesInPointFolders(true), normFiles);
        QCOMPARE(analyzer()->identity().firmware(), kNewFirmware);
        QCOMPARE(present().medium().serial(), m_serial);
        QCOMPARE(present().medium().firmware(), kNewFirmware);
        QVERIFY2(summary.contains(QStringLiteral("Firmware version: ") + kNewFirmware),
                 qPrintable(summary));
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobFirmwareUpgrade)
#include "tst_userjobfirmwareupgrade.moc"
