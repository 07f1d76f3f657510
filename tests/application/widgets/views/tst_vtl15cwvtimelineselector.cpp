// ctest-labels: gui integration
// ctest-links: vtl_simulator
// The time-line selector over an R35 card: its lines and configurations, the import buttons enabled
// once a line is picked, the display shift from the analyzer log's time zone (none when the program
// shows UTC) and the process-wide time offset it sets; "Data analysis" refused with
// Message_NoSpaceOnHardDrive when the volume is too small while "Quick summary" still imports; the
// selected point imported through the real importer into the temporary analysis archive; a stopped
// import reported with Message_ImportAborted and the page given back; and saving: the dump archive
// moved, another recording copied, nothing lost when the user cancels or the destination's volume
// is too small; the form's widgets, places and texts in the selector's context.
#include "ArchiveEntryNames.h"
#include "FormPlaces.h"
#include "ImportAbortMessages.h"
#include "ModelModules.h"
#include "PackedRecording.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagHistoryProjectionDataImport.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cdg.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "Vtl15CwgTimelineSelectorItem.h"
#include "Vtl15CwgTimelineSelectorMenu.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwvHistoryTimeLineSelector.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IesVolumeQuery.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// An upper limit for the waits on the real importer, one minute. A wait ends as soon as its
// condition holds, so a fast import is not slowed down.
constexpr int kImportTimeoutMs = 60000;
// 2^40 bytes, one tebibyte: enough that the room check passes in the tests that are not about it.
constexpr quint64 kPlentyBytes = quint64(1) << 40;
// One minute in nanoseconds, the unit of the time shifts: 120 minutes become 7200000000000.
constexpr qint64 kMinuteNs = 60LL * 1000 * 1000 * 1000;

using VtlTest::testKey;

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller. Tests for which the difference matters ask QFile::exists() as well.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for append creates a missing file, which the saving tests use to put an earlier file in
// place. An empty array writes 0 of 0 bytes and counts as success, as in the row without a zone
// line.
bool appendFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// A volume of a fixed free size.
struct FixedVolume final : Vtl15IesVolumeQuery
{
    // The path is ignored, so every folder appears to have the same room, and the query itself
    // never fails.
    bool availableBytes(const QString&, quint64& available) const override
    {
        available = free;
        return true;
    }
    quint64 free = kPlentyBytes;
};

// Takes the place of the message boxes, so no test waits for a user. The ids are kept in the order
// of arrival, and the tests compare the whole list: a message too many fails as surely as a
// missing one.
struct RecordingMessages final : Vtl15IdgMessages
{
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    QList<int> ids;
};

// Answers the file choice with a name set beforehand; an empty name stands for a cancelled choice.
// The questions that do not matter here get an empty body or a plain false.
struct ChosenFile final : Vtl15IwvAnalysisWindows
{
    void closeAllPlotWindows() override { }
    void closeAllReportWindows() override { }
    void closeAnalysisScreen() override { }
    bool isOnlineScreenOpen() const override { return false; }
    void runAnalyzeAction() override { ++analyzeRuns; }
    QString chooseRecordingFile(QWidget*, const QString& modelName) override
    {
        // Noting the model also shows that the choice was asked for at all: a test clears it first
        // and finds it still empty if no name was wanted.
        proposedModel = modelName;
        return file;
    }
    QString file;
    QString proposedModel;
    int analyzeRuns = 0;
};

// Returns null when the form has no button of that name. The callers use the result at once, so
// the object names of the form are part of what these tests rely on.
QToolButton* button(const QWidget& page, const char* name)
{
    return page.findChild<QToolButton*>(QString::fromLatin1(name));
}

} // namespace

// One simulated card, made in initTestCase(), is read by most tests and must stay unchanged; those
// that edit the analyzer log generate a card of their own. The usual path is to open the page on a
// recording, pick a point through slotUpdateSelection(), start an import or a save, and read the
// outcome from the recorded messages, the files and the page. The temporary archive and dump paths
// are shared too, so tests remove what would mislead them or the next one.
class TstVtl15CwvTimelineSelector : public QObject
{
    Q_OBJECT

private slots:
    // The order counts: the key override and the models are in place before the first page opens a
    // recording, and the card is generated with the same key that the override sets.
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        Vtl15IdgMessages::setInstalled(&m_messages);
        Vtl15IwvAnalysisWindows::setInstalled(&m_windows);
        QVERIFY(Vtl::SimCard::generate(card(), Vtl::SimR35Identity(), 7, {}, testKey()));
    }

    // The installed pointers lead to members of this object but are kept process-wide, so they are
    // taken out before the object goes.
    void cleanupTestCase()
    {
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IwvAnalysisWindows::setInstalled(nullptr);
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    // Runs before each data row as well. Two fields are left alone: proposedModel is cleared by
    // the tests that read it, and analyzeRuns counts over the whole run, so opensTheCard() expects
    // 1 because no other test clicks the list button.
    void init()
    {
        m_messages.ids.clear();
        m_volume.free = kPlentyBytes;
        m_windows.file.clear();
        setTimeZone(Vtl15CpiConfig::kTimeZoneUtc);
    }

    // A place is given as the layout's name and the position in it. In the button row the
    // positions 0, 2 and 4 are taken by buttons, and formPlaces() finds the spacers at 1 and 3.
    void formPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("widgetClass");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("menu") << "menu"
                              << "Vtl15CwgTimelineSelectorMenu"
                              << "horizontalLayout #0"
                              << "";
        QTest::newRow("view") << "view"
                              << "Vtl15CwvHistoryTimeLineSelector"
                              << "horizontalLayout #1"
                              << "";
        QTest::newRow("line") << "line"
                              << "QFrame"
                              << "verticalLayout #1"
                              << "";
        QTest::newRow("quick summary") << "quickViewButton"
                                       << "QToolButton"
                                       << "horizontalLayout_2 #0"
                                       << "[Quick summary]";
        QTest::newRow("list") << "goBack"
                              << "QToolButton"
                              << "horizontalLayout_2 #2"
                              << "[List]";
        QTest::newRow("analysis") << "analysisButton"
                                  << "QToolButton"
                                  << "horizontalLayout_2 #4"
                                  << "[Data analysis]";
    }

    void formPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, widgetClass);
        QFETCH(QString, place);
        QFETCH(QString, text);
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QCOMPARE(page.objectName(), QString("Vtl15CwvTimelineSelector"));
        QCOMPARE(page.size(), QSize(849, 550));
        QCOMPARE(page.layout()->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(FormPlaces::spacerPlaces(page.layout()),
                 QStringList({"horizontalLayout_2 #1", "horizontalLayout_2 #3"}));
        // The translator has to exist before retranslate(), which sets the texts again. It stays
        // alive through the checks, as the bracketed texts of the rows are expected under it.
        const FormPlaces::ContextTranslator translator("Vtl15CwvTimelineSelector");
        page.retranslate();
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(FormPlaces::widgetClass(widget), widgetClass);
        QCOMPARE(FormPlaces::widgetPlace(widget), place);
        QCOMPARE(FormPlaces::widgetText(widget), text);
        auto* menu = page.findChild<QWidget*>("menu");
        QCOMPARE(menu->minimumWidth(), 330);
        QCOMPARE(menu->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(page.findChild<QWidget*>("view")->sizePolicy().verticalPolicy(),
                 QSizePolicy::MinimumExpanding);
    }

    void opensTheCard()
    {
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        // An empty path is refused, and the same page must still be able to open a card
        // afterwards. The spy is created after this refusal, so its single title update belongs to
        // the successful open.
        QVERIFY(!page.open(QString()));
        QSignalSpy titles(&page, &Vtl15CwvTimelineSelector::signalUpdateTitle);
        QVERIFY(page.open(card()));
        QCOMPARE(titles.count(), 1);
        QCOMPARE(page.path(), card());
        QCOMPARE(page.projection()->lineCount(), 4u);
        QVERIFY(qobject_cast<Vtl15CwhHistorySpan*>(
            page.findChild<Vtl15CwvHistoryTimeLineSelector*>("view")->band()));
        // Right after opening, the whole recording is both offered and selected; a choice of time
        // only narrows it later.
        QCOMPARE(page.selection()->availableRange(), page.projection()->totalRange());
        QCOMPARE(page.selection()->selectedRange(), page.projection()->totalRange());

        QVERIFY(!button(page, "analysisButton")->isEnabled());
        QVERIFY(!button(page, "quickViewButton")->isEnabled());
        // Without a picked point nothing is imported.
        page.slotSummarize();
        QVERIFY(!page.findChild<Vtl15CwvImportDatabaseData*>());
        // Points are counted from 0, so this picks the second one. The default-built range shows
        // that a point alone is enough to enable the buttons.
        page.slotUpdateSelection(1, Vtl15CmtDateTimeRange());
        QCOMPARE(page.projection()->selectedPointIndex(), 1);
        QVERIFY(button(page, "analysisButton")->isEnabled());
        QVERIFY(button(page, "quickViewButton")->isEnabled());
        QCOMPARE(button(page, "analysisButton")->shortcut(), QKeySequence("Ctrl+Return"));

        button(page, "goBack")->click();
        QCOMPARE(m_windows.analyzeRuns, 1);
    }

    // The shift is the logged offset plus 60 minutes while daylight saving is on: 60 gives 120,
    // -300 gives -240, and -300 without it stays -300. The first row has a zone in its log too,
    // yet expects 0 because the program shows UTC.
    void timeShiftFromTheLog_data()
    {
        QTest::addColumn<int>("timeZone");
        QTest::addColumn<QByteArray>("zoneLine");
        QTest::addColumn<qint64>("shiftMinutes");
        QTest::newRow("program shows UTC")
            << int(Vtl15CpiConfig::kTimeZoneUtc)
            << QByteArray("I300 2026-01-01 00:00:00.000 Info: UTC+60min, DST on\r\n") << qint64(0);
        QTest::newRow("summer time")
            << int(Vtl15CpiConfig::kTimeZoneLocal)
            << QByteArray("I300 2026-01-01 00:00:00.000 Info: UTC+60min, DST on\r\n")
            << qint64(120);
        QTest::newRow("west of Greenwich")
            << int(Vtl15CpiConfig::kTimeZoneLocal)
            << QByteArray("I300 2026-01-01 00:00:00.000 Info: UTC-300min, DST off\r\n")
            << qint64(-300);
        QTest::newRow("west of Greenwich in summer time")
            << int(Vtl15CpiConfig::kTimeZoneLocal)
            << QByteArray("I300 2026-01-01 00:00:00.000 Info: UTC-300min, DST on\r\n")
            << qint64(-240);
        QTest::newRow("no zone in the log")
            << int(Vtl15CpiConfig::kTimeZoneLocal) << QByteArray() << qint64(0);
    }

    void timeShiftFromTheLog()
    {
        QFETCH(int, timeZone);
        QFETCH(QByteArray, zoneLine);
        QFETCH(qint64, shiftMinutes);
        QTemporaryDir dir;
        QVERIFY(Vtl::SimCard::generate(dir.path(), Vtl::SimR35Identity(), 7, {}, testKey()));
        // Appended at the end of the log, the zone line comes after the start lines of all four
        // points, which is why one line gives them all the same shift.
        QVERIFY(appendFile(dir.filePath("OQTR35.LOG"), zoneLine));
        setTimeZone(timeZone);
        // A value that no row expects, so the check below proves that opening the card sets the
        // offset, also in the rows where it becomes 0.
        Vtl15CpsPeriods::setPeriodTimeOffset(12345);

        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(dir.path()));
        const qint64 shift = shiftMinutes * kMinuteNs;
        QCOMPARE(page.timeShifts(), (QList<qint64>{shift, shift, shift, shift}));
        QCOMPARE(page.selection()->timeShift(), shift);
        // The offset counts seconds and has the opposite sign of the shift: a shift of 120 minutes
        // gives -7200.
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), int(-shiftMinutes * 60));
        auto* menu = page.findChild<Vtl15CwgTimelineSelectorMenu*>("menu");
        QCOMPARE(menu->pointItem(0)->periods().first()->timeShift(), shift);
    }

    // Each point keeps the zone that follows its own start line; the program's clock offset
    // follows the first point alone.
    void eachPointHasItsOwnShift()
    {
        QTemporaryDir dir;
        QVERIFY(Vtl::SimCard::generate(dir.path(), Vtl::SimR35Identity(), 7, {}, testKey()));
        // One zone for each point, chosen so that the four shifts differ: 60 + 60 = 120, -300, 0 +
        // 60 = 60 and 840 minutes. A zone given to the wrong point would show.
        const QByteArray zones[] = {"UTC+60min, DST on", "UTC-300min, DST off", "UTC+0min, DST on",
                                    "UTC+840min, DST off"};
        const QString logPath = dir.filePath("OQTR35.LOG");
        QByteArray log;
        int starts = 0;
        // Splitting at the line feed leaves any carriage return on the line, so a line that is
        // passed on with only a line feed added keeps its former ending. Empty pieces, such as the
        // one after the last line feed, are dropped.
        for (const QByteArray& line : readFile(logPath).split('\n')) {
            if (line.isEmpty())
                continue;
            // A start line as the analyzer writes it, "M01p yyyy-MM-dd hh:mm:ss.zzz Measurements
            // started by user, POINT p", and the zone in force from then on.
            if (line.startsWith("M01") && line.size() > 28) {
                const int point = line.at(3) - '1';
                QVERIFY(point >= 0 && point < 4);
                const QByteArray time = line.mid(5, 23);
                log += line.left(4) + ' ' + time + " Measurements started by user, POINT "
                    + QByteArray::number(point + 1) + "\r\n";
                // The zone line bears the same time as the start line and follows it directly,
                // before the start of any other point can come between.
                log += "I300 " + time + " Info: " + zones[point] + "\r\n";
                ++starts;
                continue;
            }
            log += line + '\n';
        }
        // Without four rewritten start lines some point would have no zone of its own, and the
        // shifts expected below would mean nothing.
        QCOMPARE(starts, 4);
        QFile file(logPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(log), qint64(log.size()));
        // Closing writes out what is still buffered; the page opened next must find the complete
        // log.
        file.close();
        setTimeZone(Vtl15CpiConfig::kTimeZoneLocal);
        Vtl15CpsPeriods::setPeriodTimeOffset(12345);

        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(dir.path()));
        QCOMPARE(
            page.timeShifts(),
            (QList<qint64>{120 * kMinuteNs, -300 * kMinuteNs, 60 * kMinuteNs, 840 * kMinuteNs}));
        // The first point's 120 minutes reach the selection and, as -7200 seconds, the
        // process-wide offset, whatever the other three points have.
        QCOMPARE(page.selection()->timeShift(), 120 * kMinuteNs);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), -7200);
    }

    void analysisNeedsRoomSummaryDoesNot()
    {
        // An archive left by an earlier test would satisfy the last check, so it is removed first.
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
        m_volume.free = 1000;
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(card()));
        page.slotUpdateSelection(0, Vtl15CmtDateTimeRange());
        QSignalSpy summaries(&page, &Vtl15CwvTimelineSelector::signalSummarize);
        // The refusal comes before any import dialog is made, and the page stays usable.
        button(page, "analysisButton")->click();
        QCOMPARE(m_messages.ids, QList<int>{Message_NoSpaceOnHardDrive});
        QVERIFY(!page.findChild<Vtl15CwvImportDatabaseData*>());
        QVERIFY(page.isEnabled());

        // With the same 1000 free bytes the summary goes ahead. The page is disabled for as long
        // as its import dialog works, which keeps a second start away.
        button(page, "quickViewButton")->click();
        QVERIFY(!page.isEnabled());
        QVERIFY(page.findChild<Vtl15CwvImportDatabaseData*>());
        QTRY_COMPARE_WITH_TIMEOUT(summaries.count(), 1, kImportTimeoutMs);
        QVERIFY(!page.findChild<Vtl15CwvImportDatabaseData*>());
        // Still the one message from the analysis button: the summary added none.
        QCOMPARE(m_messages.ids, QList<int>{Message_NoSpaceOnHardDrive});
        QVERIFY(QFile::exists(Vtl15CefTemporaryFilename::analysisFilePath()));
    }

    // A double click on the time line before a point is chosen tells the user so, not that the
    // hard drive is full, and imports nothing.
    void doubleClickWithoutAChosenPoint()
    {
        // The volume is made too small on purpose. Were the room checked before the choice of a
        // point, the message about the hard drive would come instead.
        m_volume.free = 1000;
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(card()));
        auto* view = page.findChild<Vtl15CwvHistoryTimeLineSelector*>("view");
        QVERIFY(view);
        emit view->signalDblClicked();
        QCOMPARE(m_messages.ids, QList<int>{Message_NoDataSelected});
        QVERIFY(!page.findChild<Vtl15CwvImportDatabaseData*>());
        QVERIFY(page.isEnabled());
    }

    void importsTheSelectedPoint()
    {
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(card()));
        page.slotUpdateSelection(1, Vtl15CmtDateTimeRange());
        // Puts the history import in its running state, so that the later check can tell whether
        // the page has ended it. A successful import must leave it running.
        Vtl15CagHistoryProjectionDataImport::instance()->start(1);
        QSignalSpy accepted(&page, &Vtl15CwvTimelineSelector::signalAccepted);
        page.slotAccepted();
        auto* view = page.findChild<Vtl15CwvHistoryTimeLineSelector*>("view");
        // A second double click on the time line starts no second import.
        QVERIFY(view->signalsBlocked());
        emit view->signalDblClicked();
        QCOMPARE(page.findChildren<Vtl15CwvImportDatabaseData*>().size(), 1);
        // Invalid data would wait for the user's OK; the analysis goes on only then.
        QTRY_VERIFY_WITH_TIMEOUT(accepted.count() == 1 || okEnabled(page), kImportTimeoutMs);
        if (accepted.isEmpty())
            button(*page.findChild<Vtl15CwvImportDatabaseData*>(), "toolButton_ok")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kImportTimeoutMs);
        // Only an aborted import tells the history views that their data changed.
        QVERIFY(!Vtl15CagHistoryProjectionDataImport::instance()->isFinished());
        QVERIFY(m_messages.ids.isEmpty());

        // The archive is opened only after the page has accepted. Index 1 chosen above is POINT2
        // on the card, so its configuration file must be in the archive byte for byte.
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(Vtl15CefTemporaryFilename::analysisFilePath(),
                              Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
                 Status_Ok);
        QCOMPARE(archive.readEntry(configEntryName()),
                 readFile(card() + QStringLiteral("/POINT2/POINT2.PQC")));
        QVERIFY(archive.entryNames().contains(metaConfigEntryName()));
    }

    void stoppedImportGivesThePageBack()
    {
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(card()));
        page.slotUpdateSelection(0, Vtl15CmtDateTimeRange());
        // The opposite case to importsTheSelectedPoint(): here the history import is started so
        // that the abort can be seen to finish it and to report changed data once.
        Vtl15CagHistoryProjectionDataImport::instance()->start(1);
        QSignalSpy changed(Vtl15CagHistoryProjectionDataImport::instance(),
                           &Vtl15CagHistoryProjectionDataImport::signalDataChanged);
        page.slotSummarize();
        auto* dialog = page.findChild<Vtl15CwvImportDatabaseData*>();
        QVERIFY(dialog);
        // close() returns false because the dialog does not go at once. The import has to stop
        // first, so the test then waits for the page to be enabled again and does not use the
        // dialog pointer any more.
        QVERIFY(!dialog->close());
        QTRY_VERIFY_WITH_TIMEOUT(page.isEnabled(), kImportTimeoutMs);
        QCOMPARE(m_messages.ids, QList<int>{Message_ImportAborted});
        QCOMPARE(changed.count(), 1);
        QVERIFY(Vtl15CagHistoryProjectionDataImport::instance()->isFinished());
        QVERIFY(!page.findChild<Vtl15CwvImportDatabaseData*>());
    }

    // An import that ends without data tells why: an obsolete data format, a stop by the user,
    // and every other failure as a failed import.
    void importEndsAreToldByTheirStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("message");
        QTest::newRow("obsolete format")
            << int(Status_Analysis_FirmwareVerNotSupported) << int(Message_ImportObsoleteFormat);
        QTest::newRow("stopped") << int(Status_Terminated) << int(Message_ImportAborted);
        QTest::newRow("invalid argument")
            << int(Status_ArgumentInvalid) << int(Message_ImportInvalidData);
        QTest::newRow("dequeued, next to stopped")
            << int(Status_Dequeued) << int(Message_ImportInvalidData);
        QTest::newRow("undefined") << int(Status_Undefined) << int(Message_ImportInvalidData);
    }
    void importEndsAreToldByTheirStatus()
    {
        QFETCH(int, status);
        // Compares with the message column of the current row, so that column needs no fetch of
        // its own.
        QTEST(importAbortMessage(Status(status)), "message");
    }

    // The first four columns are the situation, the last two the outcome. Saved means that the
    // recording now stands under the chosen name; a plain save of a recording file that already
    // has its name leaves everything where it is and so counts as false.
    void saving_data()
    {
        QTest::addColumn<bool>("fromDump");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("room");
        QTest::addColumn<bool>("sourceKept");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the dump is moved") << true << false << true << true << false << true;
        QTest::newRow("a recording is copied") << false << true << true << true << true << true;
        QTest::newRow("in place nothing is asked")
            << false << false << true << true << true << false;
        QTest::newRow("cancelled") << true << true << false << true << true << false;
        QTest::newRow("no room") << true << true << true << false << true << false;
    }

    void saving()
    {
        QFETCH(bool, fromDump);
        QFETCH(bool, saveAs);
        QFETCH(bool, chosen);
        QFETCH(bool, room);
        QFETCH(bool, sourceKept);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // The location decides between moving and copying: a recording at the dump path is
        // temporary and leaves it when saved, any other source stays.
        const QString source = fromDump ? Vtl15CefTemporaryFilename::dumpFilePath()
                                        : dir.filePath("recording.trvar20");
        // Nothing has made sure yet that the dump's folder exists, and packing needs it.
        QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
        QVERIFY(VtlTest::packRecording(card(), source));
        const QByteArray bytes = readFile(source);
        const QString target = dir.filePath("kept.trvar20");
        // An earlier file of that name survives every save that does not happen.
        QVERIFY(appendFile(target, "earlier"));
        m_windows.file = chosen ? target : QString();
        m_windows.proposedModel.clear();
        m_volume.free = room ? kPlentyBytes : 1000;

        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(source));
        // True in every row, even when the user cancels or the room is lacking, so the result says
        // nothing about what was written. The files and the page's path tell that.
        QVERIFY(page.save(saveAs));
        // A name is asked for in all cases but one: a plain save of a recording that is not the
        // dump.
        QCOMPARE(m_windows.proposedModel.isEmpty(), !fromDump && !saveAs);
        if (!m_windows.proposedModel.isEmpty())
            QCOMPARE(m_windows.proposedModel, QString("OQT-R35"));
        QCOMPARE(QFile::exists(source), sourceKept);
        QCOMPARE(readFile(target), saved ? bytes : QByteArray("earlier"));
        QCOMPARE(page.path(), saved ? target : source);
        QCOMPARE(m_messages.ids, room ? QList<int>() : QList<int>{Message_NoSpaceOnHardDrive});
        // The dump path is the same for all rows and tests, so a dump that was not moved is
        // cleared away here.
        QFile::remove(Vtl15CefTemporaryFilename::dumpFilePath());
    }

    // A save to a place that cannot take the file (its folder gone) is told with the reason and
    // loses nothing; one over an earlier file on another volume replaces it whole, leaving
    // nothing beside it.
    void savingElsewhere_data()
    {
        QTest::addColumn<bool>("fromDump");
        QTest::addColumn<bool>("otherVolume");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("the dump where its folder is gone") << true << false << false;
        QTest::newRow("a recording where its folder is gone") << false << false << false;
        QTest::newRow("the dump over a file on another volume") << true << true << true;
    }

    void savingElsewhere()
    {
        QFETCH(bool, fromDump);
        QFETCH(bool, otherVolume);
        QFETCH(bool, folderExists);
        // Only the row that needs a second volume can be skipped; the others run on any system.
        if (otherVolume && !QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            QSKIP("no second volume at /dev/shm");
        QTemporaryDir dir;
        // Without a second volume the folder lies inside the first temporary one. It is declared
        // after that one and therefore removed before it.
        QTemporaryDir elsewhere(otherVolume ? QStringLiteral("/dev/shm/vantrel-XXXXXX")
                                            : dir.filePath(QStringLiteral("elsewhere-XXXXXX")));
        QVERIFY(dir.isValid() && elsewhere.isValid());
        const QString source = fromDump ? Vtl15CefTemporaryFilename::dumpFilePath()
                                        : dir.filePath("recording.trvar20");
        QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
        QVERIFY(VtlTest::packRecording(card(), source));
        const QByteArray bytes = readFile(source);
        // The folder "gone" is never created, which is what makes the save fail.
        const QString folder = elsewhere.filePath(folderExists ? "." : "gone");
        // Reduces a path such as "x/./kept.oqtR35" to "x/kept.oqtR35", the form in which the page
        // reports it and the checks compare it.
        const QString target = QDir::cleanPath(folder + QStringLiteral("/kept.oqtR35"));
        if (folderExists)
            QVERIFY(appendFile(target, "earlier"));
        m_windows.file = target;
        m_messages.ids.clear();

        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(source));
        QVERIFY(page.save(true));
        // This failure is told by a dialog that belongs to the page and not through the installed
        // messages, so it is looked up by name and the list of message ids stays empty.
        auto* notice = page.findChild<Vtl15Cdg*>(QStringLiteral("recordingNotSavedMessage"));
        if (folderExists) {
            QVERIFY(!notice);
            QCOMPARE(readFile(target), bytes);
            // Hidden files are listed as well, so a temporary file left beside the target would be
            // noticed.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"kept.oqtR35"});
            QCOMPARE(page.path(), target);
            // A dump is moved even across volumes, so its source is gone afterwards.
            QCOMPARE(QFile::exists(source), !fromDump);
        } else {
            QVERIFY(notice);
            QVERIFY(notice->isVisible());
            auto* text = notice->findChild<QTextEdit*>();
            QVERIFY(text);
            // Where it was to go and why it did not.
            QVERIFY2(text->toPlainText().contains(QDir::toNativeSeparators(target))
                         && text->toPlainText().contains(QStringLiteral("No such file")),
                     qPrintable(text->toPlainText()));
            // After the failed save the source still holds the same bytes and the page still
            // points to it, so the user can try another place.
            QCOMPARE(readFile(source), bytes);
            QCOMPARE(page.path(), source);
            QVERIFY(!QFile::exists(target));
        }
        QCOMPARE(m_messages.ids, QList<int>());
        QFile::remove(Vtl15CefTemporaryFilename::dumpFilePath());
    }

    // A recording opened from a folder is not a recording file yet: even Save asks for a name,
    // and the folder goes there packed into one file that opens to the same time line; the
    // folder stays.
    void aFolderIsSavedAsOneRecordingFile_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("named by its whole path") << false;
        // As an analyzer hands its recording over beside the program.
        QTest::newRow("named from the working folder") << true;
    }

    void aFolderIsSavedAsOneRecordingFile()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        const QString target = dir.filePath("card.oqtR35");
        m_windows.file = target;
        m_windows.proposedModel.clear();
        m_messages.ids.clear();
        const QString working = QDir::currentPath();
        // The relative row names the card from the folder above it, so that folder becomes the
        // working one; the path is then just "card". The former folder is put back at the end for
        // the tests that follow.
        QVERIFY(QDir::setCurrent(m_folders.path()));
        const QString folder = relative ? QDir().relativeFilePath(card()) : card();
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(folder));
        // Taken while the page still shows the folder, to be compared once it has gone over to the
        // packed file.
        const uint lines = page.projection()->lineCount();
        QVERIFY(page.save(false));
        QCOMPARE(m_windows.proposedModel, QString("OQT-R35"));
        QVERIFY(!page.findChild<Vtl15Cdg*>(QStringLiteral("recordingNotSavedMessage")));
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(page.path(), target);
        QCOMPARE(page.projection()->lineCount(), lines);
        QVERIFY(QFileInfo(card()).isDir());
        // The packed archive went with the save.
        QVERIFY(!QFileInfo::exists(Vtl15CefTemporaryFilename::packScratchPath()));
        QCOMPARE(m_messages.ids, QList<int>());
        QVERIFY(QDir::setCurrent(working));
    }

private:
    // The folder of the shared card, inside the temporary user folders.
    QString card() const { return m_folders.path() + QStringLiteral("/card"); }

    // Changes the process-wide import configuration, which the page consults when a card is
    // opened, so it has to be called before open(). init() sets it back to UTC.
    static void setTimeZone(int timeZone)
    {
        Vtl15CagPresenterConfiguration::instance()->configuration()->importConfig().setTimeZone(
            timeZone);
    }

    // Gives false when there is no import dialog, as after a finished import, so it can be polled
    // without a check before.
    static bool okEnabled(const QWidget& page)
    {
        auto* dialog = page.findChild<Vtl15CwvImportDatabaseData*>();
        return dialog && button(*dialog, "toolButton_ok")->isEnabled();
    }

    VtlTest::TemporaryUserFolders m_folders;
    RecordingMessages m_messages;
    ChosenFile m_windows;
    // Each page gets a pointer to this object. The pages are local to the tests and end before it,
    // and a test can change the free size through it before opening or saving.
    FixedVolume m_volume;
};

VTL_TEST_MAIN(TstVtl15CwvTimelineSelector)
#include "tst_vtl15cwvtimelineselector.moc"
