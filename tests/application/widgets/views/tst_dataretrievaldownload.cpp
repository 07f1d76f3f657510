// ctest-labels: gui integration slow
// ctest-links: vtl_simulator
// The data retrieval page with a simulated OQT-R35 with recorded days on a pseudo-terminal,
// through the program's own module, the admiral and both commanders: the page lists the points
// with their sizes as the analyzer reports them, and reading points 1 and 3 writes exactly their
// recordings into the raw archive at the dump path before the page reports the data ready.
#include "ArchiveEntryReading.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "SimThread.h"
#include "TestFiles.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15Cpi.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15IasSettingsDocuments.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Runs a whole download against a simulator in its own thread: the set-up writes a card with
// recordings, finds the analyzer by a scan and connects to it, and the test then works the page by
// clicks. Both sides have to agree on the port registry, the card folder, the key and the PIN, so
// each of these comes from one value given to both. The answers arrive through the event loop, so
// every step that depends on the analyzer waits for a condition with a time limit. The archive is
// finally compared with the files on the card.
constexpr quint16 kPin = 123;
const QString kModule = QStringLiteral("OQT-R35");
constexpr int kDownloadTimeoutMs = 90000;

using VtlTest::testKey;

// The size the import model holds now, without asking the analyzer. Points count from 1 here,
// while the page's check boxes count from 0: point 3 is check box 2.
quint64 dataSize(int point)
{
    return Vtl15CagPresenterImport::instance()->importModel()->memory().dataSize(
        Vtl15CmgMeasurementPointNumber::fromNumber(point));
}

} // namespace

class TstDataRetrievalDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageListsAndReadsThePoints();

private:
    // Declared before the simulator and so destroyed after it: the card and the registry file
    // outlast the thread that uses them.
    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

void TstDataRetrievalDownload::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_card = m_folder.filePath(QStringLiteral("card"));
    const QString registry = m_folder.filePath(QStringLiteral("ports"));
    // The same file goes into the simulator's options below; this is how the program's port search
    // comes to see the pseudo-terminal.
    qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
    qputenv("VTL_CARD_ROOTS", m_card.toUtf8());
    // The simulator gets the same key as its identity, so that the two ends match.
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    // Succeeds as well when the folder is already there.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));

    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = registry;
    options.cardFolder = m_card;
    options.identityKey = testKey();
    options.analyzers.first().pin = kPin;
    // Point 1 gets two recordings of different kinds, point 2 one that the test leaves unread,
    // point 3 one, and point 4 none, which gives the empty point the page must not offer.
    for (const QString& file : {QStringLiteral("POINT1/20260302/26030201.PQA:9000"),
                                QStringLiteral("POINT1/20260302/26030201.VOV:300"),
                                QStringLiteral("POINT2/20260302/26030201.PQA:500"),
                                QStringLiteral("POINT3/20260303/26030301.PQR:5000")}) {
        Vtl::SimCard::File recording;
        QVERIFY(Vtl::SimCard::parseFile(file, &recording));
        options.recordings << recording;
    }
    m_simulator = std::make_unique<Vtl::SimThread>(options);
    QVERIFY(m_simulator->start());
    QVERIFY(installProgramModels(false));
    // The start-up's settings documents: the clock read fills the analyzer's document.
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
    Vtl15CagPresenterImport::instance();
    Vtl15CagUnitsTransfer::instance()->attach();

    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    QVERIFY(commander);
    // Set up before the scan starts, or an early find would be missed.
    QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
    commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
    QVERIFY(QTest::qWaitFor([&] { return found.count() > 0; }, VtlTest::kWaitTimeoutMs));
    // The first argument of the signal describes the medium the analyzer was found on; the
    // connection is made through exactly that one.
    const Vtl15Imd usb = found.at(0).at(0).value<Vtl15Imd>();
    // Queued only after the scan has found the analyzer. The PIN is the one the simulated analyzer
    // was given, and the wait below ends once the connection has made it the present unit.
    Vtl15CagTaskAdmiral::instance()->queueTask(
        Vtl15CmgTask(Vtl15CmgAnalyzerUnit(usb, QVariant(int(kPin))), Vtl15CmotUnitConnect()));
    QVERIFY(
        QTest::qWaitFor([] { return Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(); },
                        VtlTest::kWaitTimeoutMs));
}

// The program's side is shut down first and the simulated analyzer after it.
void TstDataRetrievalDownload::cleanupTestCase()
{
    Vtl15CagTaskAdmiral::instance()->shutdown();
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    // Still null when a check in the set-up failed before the simulator was made.
    if (m_simulator)
        m_simulator->stop();
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstDataRetrievalDownload::pageListsAndReadsThePoints()
{
    VtlTest::RecordedMessages messages(1);
    Vtl15CwvDataRetrieval view;
    view.show();
    QSignalSpy accepted(&view, &Vtl15IwvDataRetrieval::signalAccepted);
    // The page asks the analyzer for the point sizes and follows the memory model.
    view.slotFetchPointsUsage();
    // Waits for points 1 and 3, the two that are read later; the sizes come in while the event
    // loop runs.
    QVERIFY(QTest::qWaitFor([] { return dataSize(1) > 0 && dataSize(3) > 0; }, kDownloadTimeoutMs));
    QCOMPARE(dataSize(4), quint64(0));
    const quint64 first = dataSize(1);
    // The label shows the size scaled by the formatter with its unit appended, so the expected
    // text is built from the reported size and not written out here.
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("usage_1"))->text(),
             Vtl15CegByteSizeFormatter::number(first, 2) + Vtl15CegByteSizeFormatter::unit(first));
    QVERIFY(view.pointCheckBox(0)->isEnabled());
    QVERIFY(view.pointCheckBox(1)->isEnabled());
    QVERIFY(view.pointCheckBox(2)->isEnabled());
    QVERIFY(!view.pointCheckBox(3)->isEnabled());

    // An archive left by an earlier run could otherwise pass for the result of this one.
    QFile::remove(Vtl15CefTemporaryFilename::dumpFilePath());
    view.pointCheckBox(0)->click();
    view.pointCheckBox(2)->click();
    auto* read = view.findChild<QToolButton*>(QStringLiteral("readDataButton"));
    QVERIFY(read->isEnabled());
    read->click();
    // Checked before the event loop runs again: the click itself locks the page, so a second read
    // cannot be started by hand meanwhile.
    QVERIFY(!view.isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return accepted.count() > 0; }, kDownloadTimeoutMs));
    // The data is reported ready once, not once for each point.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(messages.asked.isEmpty());
    QVERIFY(view.isEnabled());

    Vtl15CeaArchiverTRVAR20 reader;
    QCOMPARE(reader.open(Vtl15CefTemporaryFilename::dumpFilePath(),
                         Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
             Status_Ok);
    QStringList names = reader.entryNames();
    names.sort();
    // Entry names equal the paths below the card folder, so one name finds both the entry and its
    // source file.
    for (const QString& name : {QStringLiteral("POINT1/20260302/26030201.PQA"),
                                QStringLiteral("POINT1/20260302/26030201.VOV"),
                                QStringLiteral("POINT3/20260303/26030301.PQR")}) {
        QVERIFY2(names.contains(name), qPrintable(name));
        QFile source(QDir(m_card).filePath(name));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Compared inside a condition so that a failure prints the entry's name.
        QVERIFY2(readArchiveEntry(reader, name) == source.readAll(), qPrintable(name));
    }
    // Point 2 has a recording of the same file name on the card; its absence shows that the choice
    // of points was kept.
    QVERIFY(!names.contains(QStringLiteral("POINT2/20260302/26030201.PQA")));
}

VTL_TEST_MAIN(TstDataRetrievalDownload)
#include "tst_dataretrievaldownload.moc"
