// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Looking for an analyzer when some of what is plugged in is not one the program can offer, as the
// user takes it from the main window: a good card in a reader is listed, while a folder whose
// identification file is cut short, a card that lacks a point's configuration file and an
// OQT-R69 on its cable that answers with another model's serial number are not listed and the
// connection dialog says why, naming each, once; searching again neither repeats the lines nor
// writes them to the log a second time.
#include "SimCard.h"
#include "SimModels.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <memory>

using namespace Vtl15;

namespace {

const QString kCardSerial = QStringLiteral("PA0456");
const QString kBrokenCardSerial = QStringLiteral("PA0457");
// An OQT-R69 answering with the serial number of an OQT-R35.
const QString kRefusedSerial = QStringLiteral("PA0001");

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

int occurrences(const QStringList& lines, const QString& text)
{
    int count = 0;
    for (const QString& line : lines)
        count += line.count(text);
    return count;
}

} // namespace

class TstUserJobNotOffered : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobNotOffered(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_usb;
    Vtl15CdcConnection* m_wizard = nullptr;
    QString m_shortIdentification;
    QString m_missingPoint;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    bool listed(const QString& serial) const
    {
        QListWidget* list = m_wizard->scanListPage()->list();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().contains(serial))
                return true;
        }
        return false;
    }
    QString shownReasons() const
    {
        QLabel* label =
            m_wizard->scanListPage()->findChild<QLabel*>(QStringLiteral("label_notOffered"));
        return label && label->isVisible() ? label->text() : QString();
    }
    bool searchDone() const
    {
        return m_wizard->isVisible() && !m_wizard->scanListPage()->isSearching()
            && listed(kCardSerial);
    }

private slots:
    void initTestCase()
    {
        const QByteArray key = Vtl15::defaultAnalyzerKey();
        Vtl::SimR35Identity r35;
        r35.model = QStringLiteral("OQT-R35");
        r35.serialNumber = kCardSerial;
        QVERIFY(Vtl::SimCard::generate(m_program.cardRoot(), r35, 7, {}, key));

        // A card whose identification file was cut short when it was copied.
        m_shortIdentification = m_program.home() + QStringLiteral("/copied-card");
        QVERIFY(Vtl::SimCard::generate(m_shortIdentification, r35, 7, {}, key));
        const Vtl15CmgR35DirTreeLayout layout;
        QFile identification(m_shortIdentification + QLatin1Char('/') + layout.identityFileName());
        QVERIFY(identification.open(QIODevice::ReadWrite));
        QVERIFY(identification.resize(40));
        identification.close();

        // A card whose second point lost its configuration file.
        m_missingPoint = m_program.home() + QStringLiteral("/damaged-card");
        Vtl::SimR35Identity damaged = r35;
        damaged.serialNumber = kBrokenCardSerial;
        QVERIFY(Vtl::SimCard::generate(m_missingPoint, damaged, 7, {}, key));
        const Vtl15CmgMeasurementPointNumber point2(1);
        QVERIFY(QFile::remove(m_missingPoint + QLatin1Char('/') + layout.pointFolder(point2)
                              + QLatin1Char('/') + layout.pointDataFileName(point2)));

        qputenv("VTL_CARD_ROOTS",
                QStringList{m_program.cardRoot(), m_shortIdentification, m_missingPoint}
                    .join(QDir::listSeparator())
                    .toUtf8());

        Vtl::SimOptions usb;
        usb.transport = Vtl::SimOptions::Transport_Pty;
        usb.registryFile = m_program.portRegistry();
        Vtl::SimR35Identity r69;
        r69.model = QStringLiteral("OQT-R69");
        r69.serialNumber = kRefusedSerial;
        usb.analyzers = {r69};
        m_usb = std::make_unique<Vtl::SimThread>(usb);
        QVERIFY(m_usb->start());

        m_wizard = Vtl15CagOtherDialogFactory::instance()->connectionDialog();
        QVERIFY(m_wizard);
    }

    void cleanupTestCase() { m_usb.reset(); }

    void notOfferedIsToldOnce()
    {
        VtlTest::MessageAnswers messages;
        g_warnings.clear();
        g_previousHandler = qInstallMessageHandler(keepWarnings);
        QString first;
        QString second;
        int scans = 0;
        // The list reaches 100 when the last model has searched, a moment before the search
        // ends and its reasons are known.
        int ended = 0;
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        const QMetaObject::Connection counting =
            connect(commander, &Vtl15CagTaskCommanderTransfer::signalScanBegin, this,
                    [&scans] { ++scans; });
        const QMetaObject::Connection ending = connect(
            commander, &Vtl15CagTaskCommanderTransfer::signalScanEnd, this, [&ended] { ++ended; });
        VtlTest::UserSteps user(
            {
                {"the first search", [&] { return ended >= 1 && searchDone(); },
                 [&] {
                     first = shownReasons();
                     VtlTest::screenshot(QStringLiteral("not-offered"));
                     // Clicked from the event loop: the search runs inside the click.
                     QTimer::singleShot(0, m_wizard, [this] {
                         VtlTest::clickButton(m_wizard->scanListPage(), "toolButton_rescan");
                     });
                 }},
                {"the second search", [&] { return scans >= 2 && ended >= 2 && searchDone(); },
                 [&] {
                     second = shownReasons();
                     VtlTest::screenshot(QStringLiteral("not-offered-again"));
                     VtlTest::clickButton(m_wizard->scanListPage(), "toolButton_cancel");
                 }},
            },
            120000);
        QTimer::singleShot(0, window()->action(QStringLiteral("actionConnect")), &QAction::trigger);
        const bool done = user.wait() && QTest::qWaitFor([this] { return !m_wizard->isVisible(); });
        qInstallMessageHandler(g_previousHandler);
        disconnect(counting);
        disconnect(ending);
        QVERIFY2(done, qPrintable(user.waitedFor()));

        // Only the good card is offered.
        QVERIFY(!listed(kBrokenCardSerial));
        QVERIFY(!listed(kRefusedSerial));
        for (const QString& shown : {first, second}) {
            const QStringList lines = shown.split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 3);
            QCOMPARE(occurrences(lines, m_shortIdentification), 1);
            QCOMPARE(occurrences(lines, m_missingPoint + QLatin1Char(':')), 1);
            QVERIFY2(shown.contains(kBrokenCardSerial) && shown.contains(QStringLiteral("POINT2/")),
                     qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("OQT-R69 with serial number ") + kRefusedSerial),
                     qPrintable(shown));
            QVERIFY2(!shown.contains(m_program.cardRoot() + QLatin1Char(':')), qPrintable(shown));
        }
        // The log has each reason once, though the folders were searched twice.
        QCOMPARE(occurrences(g_warnings, m_shortIdentification + QStringLiteral(" is not")), 1);
        QCOMPARE(occurrences(g_warnings, m_missingPoint + QLatin1Char(':')), 1);
        QCOMPARE(occurrences(g_warnings, QStringLiteral("serial number ") + kRefusedSerial), 1);
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobNotOffered)
#include "tst_userjobnotoffered.moc"
