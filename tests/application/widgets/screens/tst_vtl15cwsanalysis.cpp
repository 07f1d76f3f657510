// ctest-labels: gui integration
// ctest-links: vtl_agents_application vtl_simulator Qt5::Sql
// The analysis screen as the user-interface controller shows it: one screen, activated again,
// closed by the controller and by the user after message 68. The analysis window opens an
// analysis archive named by the document tracker and the temporary analysis archive after an
// import of the timeline selector (for analysis and for the quick summary), with its title, its
// saves and its time settings. Data retrieval shows the measurement-point
// page for an R35 model and hands its download to the timeline selector, which offers to save it
// (the dump archive is moved to the chosen file); a dump opened through the document tracker
// goes to the timeline selector too. An R57-family model gets the page its answer to
// "Select the type of data:" names, none without a memory card or an answer (the screen closes),
// and its screenshots are copied into the folder the user chooses. An analysis file of the
// earlier generation opened through the document tracker goes through the conversion page into
// the temporary analysis archive, whose entries read back and which the analysis window then
// opens; a file the importer refuses shows its message and closes the screen.
#include "ArchiveEntryNames.h"
#include "LogToFile.h"
#include "ModelModules.h"
#include "PackedRecording.h"
#include "RecordedPointSource.h"
#include "ScreenStyleSheet.h"
#include "SimCard.h"
#include "SimIdentityRecord.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagHistoryProjectionDataImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfFileDialog.h"
#include "Vtl15Cdg.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15Cpl.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvImportVtl10.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15CwvR57DataRetrievalScreen.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Drives the program's own controller, document tracker and analysis screen in one process and
// checks them through their signals, pages, titles and files. No dialog waits for a user:
// initTestCase installs a runner that appends each message's HTML to m_shown and returns m_answer,
// and tests that reach a file dialog install a runner of their own and take it out again. init
// restores the answer, the message list and the recording state, and cleanup closes the screen, so
// the tests share the main window but no screen. Input is made on the spot, either as a generated
// card, packed or left as a folder, or as an SQLite file. The private helpers at the end run an
// import to its end and read single archive entries back.
constexpr int kImportTimeoutMs = 60000;
// The two kinds handed to slotRequestToLoadAnalysis. With 6 the screen goes to the conversion
// page, with 7 it opens the file directly in the analysis window.
constexpr int kKindAnalysisVtl10 = 6;
constexpr int kKindAnalysisArchive = 7;

using VtlTest::identityRecord;
using VtlTest::testKey;

// Builds a unit whose model is the only thing the tests vary. Set as the present unit of
// Vtl15CagUnitsTransfer, it decides what startDataRetrieval does: an R35 goes straight to its
// page, an R57 or R91 model first has the type of data asked.
Vtl15CmgAnalyzerUnit presentUnit(const QString& model)
{
    const Vtl15Imd medium(model, QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), model, QStringLiteral("/dev/null"),
                          Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// The numbered configuration image of point 2 with its checksum.
QByteArray pointImage()
{
    // The same number goes into the point's defaults and into the numbered wrapper, so the image
    // is consistent in itself.
    const Vtl15CmgMeasurementPointNumber number = Vtl15CmgMeasurementPointNumber::fromNumber(2);
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(number);
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(number);
    numbered.setMeasurementPoint(point);
    QByteArray body;
    // An empty array reports a failed serialization. The conversion test checks for it before it
    // writes the file, because an empty image would otherwise be stored as an empty configuration.
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(body) != Status_Ok)
        return QByteArray();
    // The checksum covers the body alone and follows it, so the image is the body and then its
    // checksum. The conversion test expects exactly these bytes back from the archive.
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// An analysis file of the earlier generation: the point's identity and configuration (without
// its revision byte) and the recorded range.
bool writeAnalysisFile(const QString& path, const QByteArray& identity, const QByteArray& image)
{
    // The inner block ends the life of the query and the database handle before removeDatabase is
    // called. Qt warns that the connection is still in use, and its queries stop working, when a
    // handle outlives the removal. The connection name is free again afterwards, so the next test
    // can add it anew.
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // The chain stops at the first statement that fails, and ok carries that to the
            // caller. The prepare comes last so that the values bound below belong to the INSERT.
            ok = query.exec("CREATE TABLE measurementpoint (aucMeterId BLOB, aucData BLOB)")
                && query.exec("CREATE TABLE selections (id TEXT, ullFrom INTEGER, ullTo INTEGER)")
                && query.prepare("INSERT INTO measurementpoint VALUES (?, ?)");
            if (ok) {
                query.addBindValue(identity);
                // Values are bound by position, so the identity goes to aucMeterId and the image
                // to aucData. mid(1) leaves out the first byte of the image; the conversion has to
                // put it back, since the archive entry is later compared with the whole image.
                query.addBindValue(image.mid(1));
                ok = query.exec()
                    && query.exec("INSERT INTO selections VALUES ('total', 1772409600000000, "
                                  "1772539200123456)");
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.writer"));
    return ok;
}

// Hands out a reference to the live mode's own status data, so a recording state set here is what
// the screen finds when data retrieval starts. In these tests 0 lets the question about the type
// of data appear and 4 means there is no memory card.
Vtl15CplStatusData& liveStatus()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

using VtlTest::writeFile;

// Gives an empty array for a file that cannot be opened as well as for an empty one. Comparing the
// result with a text that is not empty therefore also proves that the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of the program's log file that name a function and tell nothing else (the import's
// trace lines carry their source line, "l:" and its number, before the function).
QStringList bareFunctionLines()
{
    // Matches a line made of the ID, two words, optional type words and a qualified function name
    // with its brackets, and nothing after them but "const". "ID:7 a b void A::f(int) const"
    // matches. "ID:7 a b l:12 void A::f()" does not: without the lookahead "l:12 " would pass as a
    // type word, since that group accepts letters, digits and colons. Any text after the closing
    // bracket also makes the line acceptable to the test.
    static const QRegularExpression bare(
        QStringLiteral("^ID:\\d+ \\S+ \\S+ (?!l:\\d)(?:[\\w:<>*&]+ )*\\w+(?:::\\w+)+\\([^)]*\\)"
                       "(?: const)?$"));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readFile(LogToFile::logFilePath())).split('\n')) {
        // The line is trimmed for the match only, so that a trailing carriage return cannot hide
        // it from the end anchor. The list keeps the line as it was read.
        if (bare.match(line.trimmed()).hasMatch())
            lines << line;
    }
    return lines;
}

} // namespace

class TstVtl15CwsAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The cards of these tests are generated with testKey(), so the program has to decode with
        // the same key. undecodableDownloadShowsItsMessage covers the case where the two differ.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
        // The HTML is stored before the answer is given, and m_answer is read at the moment the
        // dialog runs. A test can therefore change it between two dialogs, as the screenshot tests
        // do. The lambda holds this, which is why cleanupTestCase has to take it out.
        Vtl15CagDialogFactory::setDialogRunner([this](Vtl15Cdg& dialog) {
            m_shown.append(dialog.html());
            return m_answer;
        });
        // Analysis screens live as sub-windows in the main window's MDI area, so the window is set
        // up here, before any test asks the controller for a screen.
        Vtl15CagUserInterface::instance()->mainWindow()->setUp();
        Vtl15CagUserInterface::instance()->mainWindow()->show();
        QVERIFY(Vtl15CagUserInterface::instance()->mdiArea());
    }

    void cleanupTestCase()
    {
        // An empty runner replaces the lambda, which points to this object. The dialog factory is
        // a singleton and would otherwise keep a pointer to a test object that is about to go.
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    // The screen's own style sheet reaches it once its children are built.
    void ownStyleSheetApplies()
    {
        const QByteArray sheet("QFrame { border: 3px solid #123456; }");
        QCOMPARE(
            VtlTest::styleSheetTakenBy<Vtl15CwsAnalysis>(QStringLiteral("Vtl15CwsAnalysis"), sheet),
            QString::fromLatin1(sheet));
    }

    // QtTest calls this before each test function and, where there is a _data slot, before each
    // row. Every row thus starts with no recorded message, the answer 1 and recording state 0,
    // whatever the row before left behind.
    void init()
    {
        m_shown.clear();
        m_answer = 1;
        liveStatus().setRecordingState(0);
    }

    // Runs after every row, also after those whose screen has already closed itself, so closing
    // has to work without an open screen. The screen may go only once events are processed, hence
    // the wait; the next test relies on isScreenOpen being false.
    void cleanup()
    {
        Vtl15CagUserInterface::instance()->closeAnalysisScreen();
        QTRY_VERIFY(!Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis));
    }

    void controllerShowsOneScreen()
    {
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        QVERIFY(!ui->isScreenOpen(ScreenType_Analysis));
        ui->showScreen(ScreenType_Analysis);
        // The guarded pointer turns null when the screen is deleted. That is how this test and
        // others notice the deletion without touching a dead object.
        QPointer<Vtl15CwsAnalysis> screen = ui->analysisScreen();
        QVERIFY(screen);
        QVERIFY(ui->subWindowOf(screen));
        QCOMPARE(screen->windowTitle(), QString("Analysis"));
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_None));
        // A second request has to bring up the screen that is already there. The pointer stays the
        // same and the MDI area still has one sub-window.
        ui->showScreen(ScreenType_Analysis);
        QCOMPARE(ui->analysisScreen(), screen.data());
        QCOMPARE(ui->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(ui->activeScreenType(), int(ScreenType_Analysis));
        // The screen's own deletion takes its sub-window along.
        QPointer<QMdiSubWindow> window = ui->subWindowOf(screen);
        ui->closeAnalysisScreen();
        // Both pointers are awaited, since the screen and its sub-window need not be gone when
        // closeAnalysisScreen returns.
        QTRY_VERIFY(!screen && !window);
        QVERIFY(!ui->isScreenOpen(ScreenType_Analysis));
    }

    void analysisFileOpensTheAnalysisWindow_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("an analysis archive") << true;
        QTest::newRow("not an archive") << false;
    }

    // The valid row takes one archive through its whole life: opening, a running report that
    // blocks closing, a save into the same file and a save under another name. The other row ends
    // early, once the failed load has shown one message and closed the screen.
    void analysisFileOpensTheAnalysisWindow()
    {
        QFETCH(bool, valid);
        QTemporaryDir dir;
        const QString file = dir.filePath("analysis.trvar20");
        if (valid)
            QVERIFY(importedAnalysis(dir, file));
        else
            QVERIFY(writeFile(file, "no archive"));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        // Has to be set before the load, since the warning comes during it. QtTest also fails a
        // test whose announced message never appears, so it is set for the row that produces it
        // and not for the other.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, "archive open failed");
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadAnalysis(file, kKindAnalysisArchive);
        // The screen the load opened, or none when a failed load closed it again.
        QPointer<Vtl15CwsAnalysis> screen =
            qobject_cast<Vtl15CwsAnalysis*>(ui->existingScreen(ScreenType_Analysis));
        // In this row screen may already be null, so the branch asks the controller instead of
        // using the pointer.
        if (!valid) {
            QTRY_VERIFY(!ui->isScreenOpen(ScreenType_Analysis));
            QCOMPARE(m_shown.size(), 1);
            QVERIFY(m_shown.at(0).contains("Selected file isn't a valid analysis file."));
            return;
        }
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Analysis));
        QVERIFY(screen->isLoaded());
        QVERIFY(screen->isAnalysisPage());
        QVERIFY(screen->isReportIdle());
        Vtl15CwvAnalysis* analysis = screen->analysis();
        QCOMPARE(analysis->fileName(), file);
        QCOMPARE(screen->timeZone(), analysis->timeZone());
        QCOMPARE(screen->timeShift(), analysis->timeShift());
        // The title names the file in square brackets, followed by the configuration number. It
        // has no blank at its end and, while nothing is modified, no asterisk.
        QVERIFY2(screen->windowTitle().contains("[" + file + "] Configuration No. "),
                 qPrintable(screen->windowTitle()));
        QVERIFY2(!screen->windowTitle().endsWith(QLatin1Char(' ')),
                 qPrintable(screen->windowTitle()));
        QVERIFY(!screen->windowTitle().endsWith("*"));
        QCOMPARE(bareFunctionLines(), QStringList());
        // While a report is being made the screen stays open without a question.
        Vtl15IwvPreview* measurements = analysis->form().wvMeasurementsPreview;
        // The signal is emitted by hand, so no report is really made. It is enough to make
        // isReportIdle false and close() refuse, and m_shown stays empty because no question may
        // appear.
        emit measurements->signalReportPlotGenerate(true);
        QVERIFY(!screen->isReportIdle());
        QVERIFY(!screen->close());
        QCOMPARE(m_shown, QStringList());
        // Ends the pretended report, so that the saves below run on an idle screen.
        emit measurements->signalReportPlotGenerate(false);

        // Save writes the marks into the archive itself; Save as goes on with a copy.
        const QByteArray before = archiveEntry(file, eventR1EntryName());
        // The entry's bytes were read beforehand because the proof of the save is that they differ
        // afterwards. Setting the events does not count as a change by itself here: the test marks
        // the context as modified and has the title refreshed, and the asterisk then shows it.
        analysis->analysisContext()->eventsMarkers()->setEvents({markedDip()});
        analysis->analysisContext()->setModified(true);
        screen->slotUpdateWindowTitle();
        QVERIFY(screen->windowTitle().endsWith("*"));
        screen->save(false);
        QVERIFY(archiveEntry(file, eventR1EntryName()) != before);
        QCOMPARE(analysis->analysisContext()->eventsMarkers()->events().size(), 1);
        const QString copy = dir.filePath("copy.trvar20");
        // The lambda refers to variables of this test, so it is taken out right after the save.
        // Left in place, the next file dialog would use variables that no longer exist.
        Vtl15CagFileDialogFactory::instance()->setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            dialog.selectFile(copy);
            return int(QDialog::Accepted);
        });
        screen->save(true);
        Vtl15CagFileDialogFactory::instance()->setDialogRunner(
            Vtl15CagFileDialogFactory::DialogRunner());
        // Save as works through a copy thread. The window first has to take over the new name and
        // the thread has to be gone before the copy is opened, or the entry could be read from an
        // unfinished archive.
        QTRY_COMPARE_WITH_TIMEOUT(analysis->fileName(), copy, kImportTimeoutMs);
        QTRY_VERIFY(!analysis->copyThread());
        QCOMPARE(archiveEntry(copy, eventR1EntryName()), archiveEntry(file, eventR1EntryName()));
        QVERIFY(screen->windowTitle().contains("[" + copy + "]"));
        QCOMPARE(m_shown, QStringList());
    }

    void timelineImportOpensTheAnalysisWindow_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::newRow("data analysis") << false;
        QTest::newRow("quick summary") << true;
    }

    void timelineImportOpensTheAnalysisWindow()
    {
        QFETCH(bool, summary);
        QTemporaryDir dir;
        // The card is generated as a folder and packed into one file, which is the form the
        // document tracker opens.
        QVERIFY(
            Vtl::SimCard::generate(dir.filePath("card"), Vtl::SimR35Identity(), 7, {}, testKey()));
        const QString file = dir.filePath("recording.trvar20");
        QVERIFY(VtlTest::packRecording(dir.filePath("card"), file));
        // Removes what an earlier test may have left at the temporary path, so the archive opened
        // at the end can only come from this import.
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadDump(file, 5);
        QPointer<Vtl15CwsAnalysis> screen = ui->analysisScreen();
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline));
        QVERIFY(runImport(*screen->timelineSelector(), summary));
        // runImport returns as soon as it has seen the selector's signal. The screen may turn its
        // page later, so the page is awaited and not compared at once.
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Analysis),
                                  kImportTimeoutMs);
        QCOMPARE(screen->analysis()->fileName(), Vtl15CefTemporaryFilename::analysisFilePath());
        // The title keeps the name of the recording shown before.
        QVERIFY2(screen->windowTitle().contains("[" + file + "]"),
                 qPrintable(screen->windowTitle()));
        QVERIFY(screen->isLoaded());
        // The quick summary of a recording without averages to summarise says so.
        QCOMPARE(m_shown.size(), summary ? 1 : 0);
        if (summary)
            QVERIFY2(m_shown.at(0).contains("Can't generate table summary!"),
                     qPrintable(m_shown.at(0)));
    }

    void dataRetrievalWithoutViewClosesTheScreen_data()
    {
        QTest::addColumn<int>("recordingState");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        // Recordings and screenshots live on the memory card: without one nothing is asked.
        QTest::newRow("no memory card") << 4 << 1 << false;
        QTest::newRow("choice dismissed") << 0 << 2 << true;
    }

    // With recording state 4 the answer 1 would choose the recordings if it were asked for, so an
    // empty m_shown shows that the question was left out. With state 0 the question comes once and
    // the answer 2 chooses nothing. In both rows no page change is signalled before the screen
    // goes.
    void dataRetrievalWithoutViewClosesTheScreen()
    {
        QFETCH(int, recordingState);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        liveStatus().setRecordingState(quint32(recordingState));
        m_answer = answer;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(QStringLiteral("OQT-R57")));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        QPointer<Vtl15CwsAnalysis> screen = ui->analysisScreen();
        QSignalSpy changes(screen.data(), &Vtl15CwsAnalysis::signalPageChanged);
        screen->startDataRetrieval();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(m_shown.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(m_shown.at(0).contains("Select the type of data:"));
        QTRY_VERIFY(!screen);
    }

    void typeOfDataChoosesTheR57Page_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("screens");
        QTest::newRow("OQT-R57 screenshots") << "OQT-R57" << 0 << true;
        QTest::newRow("OQT-R57 recordings") << "OQT-R57" << 1 << false;
        QTest::newRow("HQZ-R57 recordings") << "HQZ-R57" << 1 << false;
        QTest::newRow("DVX-R91 screenshots") << "DVX-R91" << 0 << true;
        QTest::newRow("DVX-R91-PS recordings") << "DVX-R91-PS" << 1 << false;
        QTest::newRow("JMV-R91 recordings") << "JMV-R91" << 1 << false;
    }

    // The answer is set before startDataRetrieval because the question runs inside that call.
    // Answer 0 leads to the screenshot page and 1 to the recordings page, for every model listed.
    // The two casts at the end exclude each other, so a page of the wrong class fails both.
    void typeOfDataChoosesTheR57Page()
    {
        QFETCH(QString, model);
        QFETCH(int, answer);
        QFETCH(bool, screens);
        liveStatus().setRecordingState(0);
        m_answer = answer;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(model));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        screen->startDataRetrieval();
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval));
        // A page without a file: no empty brackets, no blanks at the end.
        QCOMPARE(screen->windowTitle(), QStringLiteral("Analysis"));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(bool(qobject_cast<Vtl15CwvR57DataRetrievalScreen*>(screen->dataRetrieval())),
                 screens);
        QCOMPARE(bool(qobject_cast<Vtl15CwvR57DataRetrieval*>(screen->dataRetrieval())), !screens);
    }

    void screenshotsAreCopiedIntoTheChosenFolder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("replaced") << 1 << QByteArray("new B");
        QTest::newRow("kept") << 0 << QByteArray("old B");
    }

    // Two questions are answered in turn. The first, answered 0, picks the screenshot page; the
    // second asks about B.PNG, which already exists in the target. Answer 1 replaces its content
    // with "new B", answer 0 leaves "old B". A.PNG has no counterpart there and is copied in both
    // rows.
    void screenshotsAreCopiedIntoTheChosenFolder()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, kept);
        liveStatus().setRecordingState(0);
        m_answer = 0;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(QStringLiteral("OQT-R57")));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        screen->startDataRetrieval();
        QPointer<Vtl15IwvDataRetrieval> view = screen->dataRetrieval();
        QVERIFY(qobject_cast<Vtl15CwvR57DataRetrievalScreen*>(view));

        // No unit is attached, so the test writes the pictures into the temporary folder itself,
        // where the screen looks for them once the download is accepted.
        const QDir temporary(Vtl15CefTemporaryFilename::screenTempPath());
        QVERIFY(temporary.mkpath("."));
        QTemporaryDir target;
        QVERIFY(writeFile(temporary.filePath("A.PNG"), "new A"));
        QVERIFY(writeFile(temporary.filePath("B.PNG"), "new B"));
        QVERIFY(writeFile(target.filePath("B.PNG"), "old B"));
        QString chosenType;
        Vtl15CagFileDialogFactory::instance()->setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            chosenType = dialog.fileMode() == QFileDialog::Directory ? "folder" : "file";
            dialog.setDirectory(target.path());
            dialog.selectFile(target.path());
            return int(QDialog::Accepted);
        });
        // Forgets the question about the type of data, so that the count of 1 below is the
        // question about B.PNG alone.
        m_shown.clear();
        m_answer = answer;
        // The copying, with its folder dialog and its question, is done when the emit returns. The
        // runner can therefore be taken out at once and the files compared without waiting.
        emit view->signalAccepted(Vtl15IwvDataRetrieval::TypeData_Screens);
        Vtl15CagFileDialogFactory::instance()->setDialogRunner(
            Vtl15CagFileDialogFactory::DialogRunner());

        QCOMPARE(chosenType, QString("folder"));
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.at(0).contains("B.PNG"));
        QCOMPARE(readFile(target.filePath("A.PNG")), QByteArray("new A"));
        QCOMPARE(readFile(target.filePath("B.PNG")), kept);
        // The temporary copies go either way; the page stays.
        QVERIFY(temporary.entryList({"*.PNG"}, QDir::Files).isEmpty());
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval));
        QCOMPARE(screen->dataRetrieval(), view.data());
    }

    // A screenshot that cannot be copied (here a folder of its name stands in the target) is not
    // lost: it stays in the temporary folder, the others are copied and the user is told.
    void screenshotThatCannotBeCopiedIsKept()
    {
        liveStatus().setRecordingState(0);
        m_answer = 0;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(QStringLiteral("OQT-R57")));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        screen->startDataRetrieval();
        QPointer<Vtl15IwvDataRetrieval> view = screen->dataRetrieval();
        QVERIFY(view);

        const QDir temporary(Vtl15CefTemporaryFilename::screenTempPath());
        QVERIFY(temporary.mkpath("."));
        QTemporaryDir target;
        QVERIFY(writeFile(temporary.filePath("A.PNG"), "new A"));
        QVERIFY(writeFile(temporary.filePath("B.PNG"), "new B"));
        QVERIFY(QDir(target.path()).mkdir("A.PNG"));
        // The file inside keeps the folder from being empty, so it cannot simply be removed to
        // make room for the picture. Its content is compared afterwards to show that it was left
        // alone.
        QVERIFY(writeFile(QDir(target.filePath("A.PNG")).filePath("inside"), "kept"));
        Vtl15CagFileDialogFactory::instance()->setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            dialog.setDirectory(target.path());
            dialog.selectFile(target.path());
            return int(QDialog::Accepted);
        });
        // Agrees to any replacement, so A.PNG stays behind because it could not be copied and not
        // because the user wanted to keep the old one.
        m_answer = 1;
        emit view->signalAccepted(Vtl15IwvDataRetrieval::TypeData_Screens);
        Vtl15CagFileDialogFactory::instance()->setDialogRunner(
            Vtl15CagFileDialogFactory::DialogRunner());

        QCOMPARE(readFile(target.filePath("B.PNG")), QByteArray("new B"));
        QCOMPARE(readFile(QDir(target.filePath("A.PNG")).filePath("inside")), QByteArray("kept"));
        QCOMPARE(temporary.entryList({"*.PNG"}, QDir::Files), QStringList{"A.PNG"});
        // This notice is looked up as a child of the screen by its object name and then accepted
        // by hand. It must name the picture that failed and not the one that was copied.
        auto* notice = screen->findChild<Vtl15Cdg*>("screenshotsNotSavedMessage");
        QVERIFY(notice);
        QVERIFY(notice->html().contains("A.PNG"));
        QVERIFY(!notice->html().contains("B.PNG"));
        notice->accept();
        // The picture was kept on purpose, so the test removes it; otherwise it would still lie in
        // the temporary folder for later tests.
        QFile::remove(temporary.filePath("A.PNG"));
    }

    // Follows one download across two pages and counts the page changes: one for the retrieval
    // page, a second for the timeline selector. An R35 needs no choice of data, so m_shown stays
    // empty to the end.
    void dataRetrievalPageKeepsTheDownload()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(QStringLiteral("OQT-R35")));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        QSignalSpy changes(screen, &Vtl15CwsAnalysis::signalPageChanged);
        screen->startDataRetrieval();
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval));
        QCOMPARE(changes.count(), 1);
        QPointer<Vtl15IwvDataRetrieval> view = screen->dataRetrieval();
        QVERIFY(qobject_cast<Vtl15CwvDataRetrieval*>(view));
        QVERIFY(!screen->findChild<QWidget*>("widget"));
        QVERIFY(!screen->isAnalysisPage());

        // The download goes to the timeline selector, which offers to save it at once: the
        // dump archive is moved to the chosen file.
        QTemporaryDir dir;
        QVERIFY(
            Vtl::SimCard::generate(dir.filePath("card"), Vtl::SimR35Identity(), 7, {}, testKey()));
        // The program expects the download at this fixed path, so the packed recording is written
        // there. The folder may not exist yet and is created first.
        const QString dump = Vtl15CefTemporaryFilename::dumpFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(dump).absolutePath()));
        QVERIFY(VtlTest::packRecording(dir.filePath("card"), dump));
        const QString kept = dir.filePath("kept.trvar20");
        Vtl15CagFileDialogFactory::instance()->setDialogRunner([&](Vtl15CdfFileDialog& dialog) {
            dialog.selectFile(kept);
            return int(QDialog::Accepted);
        });
        emit view->signalAccepted(Vtl15IwvDataRetrieval::TypeData_Points);
        Vtl15CagFileDialogFactory::instance()->setDialogRunner(
            Vtl15CagFileDialogFactory::DialogRunner());
        // The retrieval page is already deleted when its own signal returns, so the view must not
        // be used after the emit.
        QVERIFY(!view);
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline));
        QCOMPARE(changes.count(), 2);
        QVERIFY(screen->isAnalysisPage());
        QVERIFY(screen->isLoaded());
        Vtl15CwvTimelineSelector* selector = screen->timelineSelector();
        QVERIFY(selector);
        QCOMPARE(selector->path(), kept);
        // The file was moved and not copied: the selector works on the chosen path and nothing is
        // left at the temporary one.
        QVERIFY(!QFile::exists(dump));
        QVERIFY(screen->windowTitle().contains("[" + kept + "]"));
        QCOMPARE(m_shown, QStringList());

        // Leaving the page deletes the selector at once.
        QPointer<Vtl15CwvTimelineSelector> gone = selector;
        QVERIFY(screen->setPage(Vtl15CwsAnalysis::Page_ImportVtl10));
        QVERIFY(!gone);
        QVERIFY(!screen->timelineSelector());
    }

    // A download whose identification file is coded with another key than the program's cannot
    // be put on a time line: the user is told so once, the dump is not offered for saving.
    void undecodableDownloadShowsItsMessage()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(presentUnit(QStringLiteral("OQT-R35")));
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        screen->startDataRetrieval();
        QPointer<Vtl15IwvDataRetrieval> view = screen->dataRetrieval();
        QVERIFY(view);

        QTemporaryDir dir;
        QVERIFY(Vtl::SimCard::generate(dir.filePath("card"), Vtl::SimR35Identity(), 7, {},
                                       QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100")));
        const QString dump = Vtl15CefTemporaryFilename::dumpFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(dump).absolutePath()));
        QVERIFY(VtlTest::packRecording(dir.filePath("card"), dump));
        int fileDialogs = 0;
        // Counts the file dialogs and rejects them, so that an unwanted offer to save shows up as
        // a number instead of blocking the run.
        Vtl15CagFileDialogFactory::instance()->setDialogRunner([&](Vtl15CdfFileDialog&) {
            ++fileDialogs;
            return int(QDialog::Rejected);
        });
        // Decoded with the wrong key the record names no model, or none that is installed.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("analyzer identification file cannot be read|no main module"));
        emit view->signalAccepted(Vtl15IwvDataRetrieval::TypeData_Points);
        Vtl15CagFileDialogFactory::instance()->setDialogRunner(
            Vtl15CagFileDialogFactory::DialogRunner());
        QCOMPARE(fileDialogs, 0);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.at(0).contains("Selected file isn't a valid analysis file."));
        // The dump was never offered for saving and so was not moved. It has to be deleted here,
        // or the next download test would find it.
        QFile::remove(dump);
    }

    void dumpFileOpensTheTimelineSelector_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("a recording") << true;
        QTest::newRow("not a recording") << false;
    }

    void dumpFileOpensTheTimelineSelector()
    {
        QFETCH(bool, valid);
        QTemporaryDir dir;
        const QString file = dir.filePath("recording.trvar20");
        if (valid) {
            QVERIFY(Vtl::SimCard::generate(dir.filePath("card"), Vtl::SimR35Identity(), 7, {},
                                           testKey()));
            QVERIFY(VtlTest::packRecording(dir.filePath("card"), file));
        } else {
            QVERIFY(writeFile(file, "no archive"));
        }
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadDump(file, 5);
        // The screen the load opened, or none when a failed load closed it again.
        QPointer<Vtl15CwsAnalysis> screen =
            qobject_cast<Vtl15CwsAnalysis*>(ui->existingScreen(ScreenType_Analysis));
        // The failed load has shown its message and closes the screen by itself. The pointer may
        // be null by now, so only the controller is asked.
        if (!valid) {
            QTRY_VERIFY(!ui->isScreenOpen(ScreenType_Analysis));
            QCOMPARE(m_shown.size(), 1);
            QVERIFY(m_shown.at(0).contains("Selected file isn't a valid analysis file."));
            return;
        }
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline));
        QVERIFY(screen->isLoaded());
        QCOMPARE(screen->timelineSelector()->path(), file);
        QCOMPARE(screen->timelineSelector()->projection()->lineCount(), 4u);
    }

    void closingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("accepted") << 1 << true;
        QTest::newRow("rejected") << 0 << false;
    }

    // close() tells whether the screen accepted the closing, and the question comes once in either
    // row. After the rejected row the screen is still open and m_answer is still 0, yet cleanup
    // must get rid of it: closing through the controller does not depend on the user's consent.
    void closingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        m_answer = answer;
        QCOMPARE(screen->close(), closed);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.at(0).contains("Are you sure you want to exit the analysis?"));
    }

    void earlierGenerationFileIsConverted()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("recording.db");
        const QByteArray identity = identityRecord("OQT-R26", "1.30");
        const QByteArray image = pointImage();
        // Both helpers return an empty array on failure, which would only show up much later as a
        // refused or wrong conversion.
        QVERIFY(!identity.isEmpty() && !image.isEmpty());
        QVERIFY(writeAnalysisFile(file, identity, image));
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());

        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        // The file holds a point and its range but no tables of recorded values. This warning is
        // expected, and the conversion succeeds all the same.
        QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadAnalysis(file, kKindAnalysisVtl10);
        Vtl15CwsAnalysis* screen = ui->analysisScreen();
        QCOMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_ImportVtl10));
        QVERIFY(screen->isLoaded());
        QVERIFY(screen->importView());
        QVERIFY(!screen->findChild<QWidget*>("widget"));
        // The spy is attached after the load has returned and still has to see the signal. The
        // conversion thus ends later, while the event loop runs, and the page is already shown in
        // the meantime.
        QSignalSpy accepted(screen->importView(), &Vtl15CwvImportVtl10::signalAccepted);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kImportTimeoutMs);
        QVERIFY(!screen->findChild<Vtl15CwvImportDatabaseData*>());
        // The screen's queued turn to the analysis window on the converted archive.
        QTRY_COMPARE(screen->page(), int(Vtl15CwsAnalysis::Page_Analysis));
        QCOMPARE(screen->analysis()->fileName(), Vtl15CefTemporaryFilename::analysisFilePath());
        QCOMPARE(m_shown, QStringList());
        QVERIFY(ui->isScreenOpen(ScreenType_Analysis));

        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(Vtl15CefTemporaryFilename::analysisFilePath(),
                              Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
                 Status_Ok);
        // The identity comes through byte for byte and the configuration is complete again, with
        // the first byte that was left out of the database. The norm configuration was not in the
        // source file at all, so the conversion has to supply it.
        QCOMPARE(archive.readEntry(analyzerEntryName()), identity);
        QCOMPARE(archive.readEntry(configEntryName()), image);
        QVERIFY(!archive.readEntry(normConfigEntryName()).isEmpty());
        QVERIFY(archive.entryNames().contains(metaConfigEntryName()));
    }

    // Each row changes one thing against the file that converts, which is an OQT-R26 with firmware
    // 1.30. Firmware 0.99 is refused for its data format, and the model OQT-R35 finds no import
    // strategy.
    void refusedFileShowsItsMessage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("message");
        QTest::newRow("data format too old") << "OQT-R26"
                                             << "0.99"
                                             << "Obslote version of data format";
        QTest::newRow("no model takes it") << "OQT-R35"
                                           << "1.30"
                                           << "<b>Import failed!</b>";
    }

    void refusedFileShowsItsMessage()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath("recording.db");
        QVERIFY(writeAnalysisFile(file, identityRecord(model, firmware), pointImage()));
        // Only the row with the other model logs this warning. Announcing it for both would fail
        // the first row, where it never comes.
        if (model != "OQT-R26")
            QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");

        Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
        ui->showScreen(ScreenType_Analysis);
        QPointer<Vtl15CwsAnalysis> screen = ui->analysisScreen();
        // True means that the import has begun, not that the file is accepted. The refusal follows
        // later, with one message and the closing of the screen, which the next line waits for.
        QVERIFY(screen->importVtl10File(file));
        QTRY_VERIFY_WITH_TIMEOUT(!screen, kImportTimeoutMs);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).contains(message), qPrintable(m_shown.at(0)));
        // Ties the word to its row: the message about the data format must contain it and the
        // general failure message must not.
        QCOMPARE(m_shown.at(0).contains("Obslote"), message.contains("Obslote"));
    }

private:
    // The first point of a card, imported by the timeline selector; true once it is there.
    static bool runImport(Vtl15CwvTimelineSelector& selector, bool summary)
    {
        selector.slotUpdateSelection(0, Vtl15CmtDateTimeRange());
        Vtl15CagHistoryProjectionDataImport::instance()->start(0);
        // Both spies are connected before the slot is called, so a signal sent during the call is
        // counted too.
        QSignalSpy accepted(&selector, &Vtl15CwvTimelineSelector::signalAccepted);
        QSignalSpy summarized(&selector, &Vtl15CwvTimelineSelector::signalSummarize);
        if (summary)
            selector.slotSummarize();
        else
            selector.slotAccepted();
        // Invalid data would wait for the user's OK.
        const auto okButton = [&selector]() -> QToolButton* {
            // The import's dialog is a child of the selector and may come and go, so it is
            // searched for anew on each pass. Null means there is no dialog or no such button at
            // the moment.
            auto* dialog = selector.findChild<Vtl15CwvImportDatabaseData*>();
            return dialog ? dialog->findChild<QToolButton*>("toolButton_ok") : nullptr;
        };
        // The import has ended once the page went on to the analysis or gave an abort notice.
        const auto ended = [&] {
            // Either signal means success, while isFinished also ends the wait after an aborted
            // import. The return value below looks at the signals alone, so an abort gives false.
            return !accepted.isEmpty() || !summarized.isEmpty()
                || Vtl15CagHistoryProjectionDataImport::instance()->isFinished();
        };
        QElapsedTimer clock;
        clock.start();
        // qWait keeps the event loop running, which the import needs to go on; a plain sleep would
        // stall it. The loop ends after 60000 ms at the latest, and a timeout also gives false.
        // The OK button is clicked only while it is enabled.
        while (clock.elapsed() < kImportTimeoutMs && !ended()) {
            if (QToolButton* ok = okButton(); ok && ok->isEnabled())
                ok->click();
            QTest::qWait(20);
        }
        return !accepted.isEmpty() || !summarized.isEmpty();
    }

    // A card's first point imported into an analysis archive at file.
    bool importedAnalysis(const QTemporaryDir& dir, const QString& file)
    {
        if (!Vtl::SimCard::generate(dir.filePath("card"), Vtl::SimR35Identity(), 7, {}, testKey()))
            return false;
        // An archive left by an earlier import must not be taken for the result of this one.
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
        Vtl15CwvTimelineSelector selector;
        // Uses a selector of its own without any screen and opens the card's folder directly, not
        // a packed file. The import runs as a quick summary.
        if (!selector.open(dir.filePath("card")) || !runImport(selector, true))
            return false;
        // Lets events that are still queued after the import run before the archive is copied.
        // QFile::copy does not overwrite, so the target must not exist yet; the caller passes a
        // name in a fresh temporary folder.
        QTest::qWait(0);
        return QFile::copy(Vtl15CefTemporaryFilename::analysisFilePath(), file);
    }

    static QByteArray archiveEntry(const QString& path, const QString& name)
    {
        // Opens the archive afresh for each call, so the entry is read from the file and not from
        // what the analysis window holds in memory. The text returned on failure keeps an
        // unreadable archive apart from an entry that is empty.
        Vtl15CeaArchiverTRVAR20 archive;
        if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
            return QByteArray("not an archive");
        return archive.readEntry(name);
    }

    static Vtl15CmstSingleEvent markedDip()
    {
        const Vtl15CmstEventId id(0, 0, 1, Vtl15CmstEventId::kTimeBits, 0, 0, 1, 1000, 6000, 180.5f,
                                  190.0f);
        // The ull suffix makes the whole product 64 bits wide. The first factor still fits into an
        // int, but its product with 1000 would already overflow one. The result, about 1.77e18, is
        // well within 64 bits. The event gets the same time twice.
        const Vtl15CmtDateTime day(1772409600ull * 1000 * 1000 * 1000);
        return Vtl15CmstSingleEvent(id, day, day);
    }

    VtlTest::TemporaryUserFolders m_folders;
    // The HTML of every message run since init or since a test cleared it, in the order of
    // appearance. Its size is how the tests prove that a question came once or not at all.
    QStringList m_shown;
    // The result given to every message dialog. Its meaning depends on the dialog: for the closing
    // question 1 agrees and 0 refuses, for the type of data 0 is screenshots, 1 is recordings and
    // 2 is no choice.
    int m_answer = 1;
};

VTL_TEST_MAIN(TstVtl15CwsAnalysis)
#include "tst_vtl15cwsanalysis.moc"
