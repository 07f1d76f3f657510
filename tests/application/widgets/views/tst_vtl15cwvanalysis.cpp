// ctest-labels: gui integration
// ctest-links: vtl_simulator
// The analysis window over archives the real importer made from an R35 card and over archives
// written here: what it refuses to open (keeping the analysis it has), the time shift from the
// recording's time zone, the coupling of the history band with the chosen result view, the delayed
// reload after a change of the time selection, the quick summary and the reports in progress, the
// opened recording the exported tables read, and saving: the marks written into the archive itself,
// a copy made on the worker thread (the window goes on with the copy), the temporary analysis
// asking for a destination, no room reported with Message_NoSpaceOnHardDrive, and the save question
// when the window is left.
#include "ArchiveEntryNames.h"
#include "EventMarkRecords.h"
#include "FileSizeLimit.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SmallVolume.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagHistoryProjectionDataImport.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdqAnalysis.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegCopyFileThread.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgConfigurationMenuAnalysis.h"
#include "Vtl15CwhHistory.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvGeneralPreview.h"
#include "Vtl15CwvHistory.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvSettingsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IesVolumeQuery.h"
#include "Vtl15ImaHistoryProjection.h"
#include "Vtl15ImaOpenedRecording.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <functional>

using namespace Vtl15;

namespace {

// Drives whole analysis windows through their public calls, signals and page widgets, and checks
// the outcome both in the window and in the archive files on disk. One import at the start yields
// a recorded archive; the tests then open copies of it or small archives built entry by entry. The
// program's message boxes, file choices and free-space queries go to small substitutes held by the
// fixture, which the tests set beforehand and read afterwards. These are shared by the test
// functions, so init() puts most of their state back before each run. Archive entries are read
// back through a separate archive object, so a check does not rely on what the window itself
// reports.
constexpr int kImportTimeoutMs = 60000;
constexpr int kCopyTimeoutMs = 20000;
// 2 to the power of 40 bytes, far more than these archives need, so the window's room check passes
// unless a test lowers the figure.
constexpr quint64 kPlentyBytes = quint64(1) << 40;
// The window reports its time shift in nanoseconds; the test tables give minutes and multiply by
// this, so 120 minutes become 7,200,000,000,000.
constexpr qint64 kMinuteNs = 60LL * 1000 * 1000 * 1000;
constexpr quint64 kDayUs = 86400ull * 1000 * 1000;
// In microseconds, and a whole number of days: 1772409600 seconds is 20514 times 86400. Code that
// needs nanoseconds multiplies it by 1000 once more.
constexpr quint64 kRecordingBeginUs = 1772409600ull * 1000 * 1000;

using VtlTest::testKey;

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// the result proves something only when the expected bytes are not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using VtlTest::writeFile;

// Lays out 20 little-endian bytes: the version in bytes 0 to 3, the begin in 4 to 11 and the end,
// one day later, in 12 to 19. Both times are in microseconds.
QByteArray metaConfig(qint32 version)
{
    QByteArray bytes(20, '\0');
    uchar* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<qint32>(version, data);
    qToLittleEndian<quint64>(kRecordingBeginUs, data + 4);
    qToLittleEndian<quint64>(kRecordingBeginUs + kDayUs, data + 12);
    return bytes;
}

// The stored time-zone word: the offset in minutes times 2, plus 1 in summer time.
QByteArray timeZoneRecord(qint16 stored)
{
    QByteArray bytes(10, '\0');
    uchar* data = reinterpret_cast<uchar*>(bytes.data());
    // This record holds its time in nanoseconds, unlike the metaConfig entry, hence the factor
    // 1000. The time fills bytes 0 to 7 and the zone word bytes 8 and 9.
    qToLittleEndian<quint64>(kRecordingBeginUs * 1000, data);
    qToLittleEndian<qint16>(stored, data + 8);
    return bytes;
}

// An archive of the entries given, "metaConfig" of the version first (none for version 0).
bool writeArchive(const QString& path, qint32 version,
                  const QList<QPair<QString, QByteArray>>& more)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.create(path, 1) != Status_Ok)
        return false;
    // Version 0 serves as the mark for "leave the entry out"; it is never written as a version
    // number.
    if (version != 0
        && archive.addEntryData(metaConfigEntryName(), metaConfig(version), false) != Status_Ok)
        return false;
    for (const auto& entry : more) {
        if (archive.addEntryData(entry.first, entry.second, false) != Status_Ok)
            return false;
    }
    // The status of close() counts as well, so an archive that could not be finished is reported
    // as a failure and not handed to a test.
    return archive.close() == Status_Ok;
}

QByteArray entryOf(const QString& path, const QString& name)
{
    Vtl15CeaArchiverTRVAR20 archive;
    // Opened read-only, so that looking at an entry cannot change the archive a test is about to
    // compare. If opening fails, the text returned below differs from any entry the tests expect,
    // and the comparison fails with a readable reason.
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return QByteArray("not an archive");
    return archive.readEntry(name);
}

// A dip on L1 of the recording's first day.
Vtl15CmstSingleEvent dip(quint32 beginField)
{
    // Two dips differ only in the begin and the end derived from it: dip(1000) runs from 1000 to
    // 6000, dip(2000) from 2000 to 7000. That is enough for the comparisons to tell marks apart
    // and to notice a changed order.
    const Vtl15CmstEventId id(0, 0, 1, Vtl15CmstEventId::kTimeBits, 0, 0, 1, beginField,
                              beginField + 5000, 180.5f, 190.0f);
    const Vtl15CmtDateTime day(kRecordingBeginUs * 1000);
    return Vtl15CmstSingleEvent(id, day, day);
}

// Answers the window's question about free space with a figure the test sets, whatever path is
// asked about. The real disk is not consulted, so a test can claim room where there is none and
// the reverse. init() restores the figure but not the flag, so a test that clears the flag has to
// set it again itself.
struct FixedVolume final : Vtl15IesVolumeQuery
{
    bool availableBytes(const QString&, quint64& available) const override
    {
        available = free;
        return answers;
    }
    quint64 free = kPlentyBytes;
    // False: the volume cannot be queried.
    bool answers = true;
};

// Takes the place of the modal message boxes: it notes the id and returns 1 at once, so no test
// hangs waiting for a click. The ids pile up until init() clears them, which lets a test compare
// the whole list and so notice a message shown twice.
struct RecordingMessages final : Vtl15IdgMessages
{
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    QList<int> ids;
};

// Stands in for the program's windows and file dialogs. Only chooseFile() does work here: it hands
// back the path the test has set, and an empty path plays the user who cancels the dialog.
struct ChosenFile final : Vtl15IwvAnalysisWindows
{
    void closeAllPlotWindows() override { }
    void closeAllReportWindows() override { }
    void closeAnalysisScreen() override { }
    bool isOnlineScreenOpen() const override { return false; }
    void runAnalyzeAction() override { }
    QString chooseRecordingFile(QWidget*, const QString&) override { return QString(); }
    QString chooseFile(QWidget*, int type) override
    {
        // Noted before the answer is given, so a cancelled choice also shows that the user was
        // asked, and for which kind of file.
        types.append(type);
        return file;
    }
    QString file;
    QList<int> types;
};

// Whether anything listens to the band's clicks; the test's own probe takes those connections.
bool clicksConnected(Vtl15CwhHistory* band)
{
    // Both disconnects run before their results are combined. Written as one expression with ||, a
    // hit on the first signal would skip the second and leave its connections in place for the
    // next probe.
    const bool clicked =
        QObject::disconnect(band, &Vtl15CwhHistory::signalClicked, nullptr, nullptr);
    const bool dblClicked =
        QObject::disconnect(band, &Vtl15CwhHistory::signalDblClicked, nullptr, nullptr);
    return clicked || dblClicked;
}

// Answers the next save question of the window with the given button.
void answerQuestion(const std::function<void(Vtl15CdqAnalysis&)>& press)
{
    // The save question is modal and blocks its caller, so the answer has to be queued before the
    // question opens. The zero timer fires once the question's own event loop runs, and by then it
    // is the active modal widget. If another widget or none is active, the cast gives null and
    // nothing is pressed.
    QTimer::singleShot(0, [press] {
        auto* question = qobject_cast<Vtl15CdqAnalysis*>(QApplication::activeModalWidget());
        if (question)
            press(*question);
    });
}

} // namespace

// Keeps one recorded archive for the whole run and gives the tests copies of it, so that saving in
// one test cannot alter the input of the next. The substitutes are members of the fixture and
// outlive the windows, which are local to the test functions and hold a pointer to the volume
// query.
class TstVtl15CwvAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The analyzer key is set before anything is generated or imported, and the card below is
        // made with the same key, so the importer meets a card that matches it.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        // Installed for the whole process and ahead of the import, so a message raised while
        // importing is recorded too and does not stop the run.
        Vtl15IdgMessages::setInstalled(&m_messages);
        Vtl15IwvAnalysisWindows::setInstalled(&m_windows);
        const QString card = m_folders.path() + QStringLiteral("/card");
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        importIntoAnalysisArchive(card);
        // The import leaves its result at the path of the temporary analysis, which later tests
        // delete and replace. This copy is the one they all start from.
        QVERIFY(QFile::copy(Vtl15CefTemporaryFilename::analysisFilePath(), recorded()));
    }

    void cleanupTestCase()
    {
        // The two registrations point at members of this object, so they are taken back while the
        // members still exist.
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IwvAnalysisWindows::setInstalled(nullptr);
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    // Qt Test calls this before each test function and again before each data row, so a row starts
    // without the ids, file types and chosen path of the row before it.
    void init()
    {
        m_messages.ids.clear();
        m_windows.file.clear();
        m_windows.types.clear();
        m_volume.free = kPlentyBytes;
        // The setting lives in the program-wide configuration, and the time shift test switches it
        // to UTC for one of its rows. Without this line the choice would leak into later tests.
        setTimeZone(Vtl15CpiConfig::kTimeZoneLocal);
    }

    void opensTheImportedRecording()
    {
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QCOMPARE(window.fileName(), QString());
        // A window without an archive reports 2 here; after open() the same call returns the
        // program's setting, as checked further down.
        QCOMPARE(window.timeZone(), 2);
        QVERIFY(!window.isModified());
        QVERIFY(window.isReportIdle());
        QVERIFY(window.canClose());
        QCOMPARE(window.form().topRightPanel_stack->currentIndex(), 0);
        QCOMPARE(window.form().bottomPanel_stack->currentIndex(), 0);
        // An event picked on a measurements plot opens its waveform on the events page.
        QVERIFY(QObject::disconnect(
            window.form().wvMeasurementsPreview, &Vtl15CwvMeasurementsPreview::signalOpenPlotEvent,
            window.form().wvEventsPreview,
            &Vtl15CwvEventsPreview::slotOpenPlotEventFromMeasurementTimePlot));

        QSignalSpy titles(&window, &Vtl15CwvAnalysis::signalUpdateTitle);
        const QString file = copyOfRecorded("opened.trvar20");
        QVERIFY(window.open(file));
        // One successful open announces exactly one title change. The spy is created just before
        // the open, so nothing from the construction is counted.
        QCOMPARE(titles.count(), 1);
        QCOMPARE(window.fileName(), file);
        QCOMPARE(window.timeZone(), int(Vtl15CpiConfig::kTimeZoneLocal));
        QVERIFY(window.isAnalyzerSupported());
        QCOMPARE(window.modelName(), QString("OQT-R35"));
        QVERIFY(window.form().wvGeneralPreview->historyProjection());
        QVERIFY(window.form().wvEventsPreview->historyProjection());

        // The exported tables read the opened recording's settings, as the archive holds them.
        Vtl15CeaArchiverTRVAR20 archive;
        // The test reads the settings from the file on its own and compares them with what the
        // installed recording hands out, so the two values come by separate ways.
        QCOMPARE(archive.open(file, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestGeneralPresentationProvider stored(archive);
        const Vtl15ImaOpenedRecording* recording = Vtl15ImaOpenedRecording::installed();
        QVERIFY(recording);
        // Checked before the comparison, because two zeros would also be equal and would hide
        // settings that were not read.
        QVERIFY(recording->nominalVoltage() > 0);
        QCOMPARE(recording->nominalVoltage(), stored.general().nominalVoltageOfMains());
        QCOMPARE(recording->voltageTransducerInUse(),
                 stored.general().voltageTransducer().isChecked());
    }

    void openedRecordingGoesWithTheWindow()
    {
        {
            // The inner block ends the window's life, so the check behind it sees the state after
            // the destructor has run. While the window lives, the installed recording must be
            // there.
            Vtl15CwvAnalysis window(nullptr, &m_volume);
            QVERIFY(window.open(copyOfRecorded("gone.trvar20")));
            QVERIFY(Vtl15ImaOpenedRecording::installed());
        }
        QVERIFY(!Vtl15ImaOpenedRecording::installed());
    }

    void refusedArchivesKeepTheAnalysis_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("warnings");
        // An empty path is turned down silently, which is why this row lists no warnings.
        QTest::newRow("empty path") << "" << QStringList();
        QTest::newRow("not an archive") << "text" << QStringList{"archive open failed"};
        QTest::newRow("version 5") << "5" << QStringList{"invalid archive version"};
        // Only version 6 is read: a later one is refused as well.
        QTest::newRow("version 7") << "7" << QStringList{"invalid archive version"};
        // Two warnings in this order: reading the missing record fails first, then the version
        // check rejects what is left. The kind "none" becomes version 0, for which writeArchive()
        // leaves the entry out.
        QTest::newRow("no version record")
            << "none" << QStringList{"readRange Error", "invalid archive version"};
    }

    void refusedArchivesKeepTheAnalysis()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        QString file;
        if (kind == "text") {
            file = dir.filePath("text.trvar20");
            QVERIFY(writeFile(file, "no archive"));
        } else if (!kind.isEmpty()) {
            file = dir.filePath("other.trvar20");
            QVERIFY(writeArchive(file, kind == "none" ? 0 : kind.toInt(),
                                 {{timeZoneEntryName(), timeZoneRecord(121)}}));
        }
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        const QString opened = copyOfRecorded("kept.trvar20");
        QVERIFY(window.open(opened));
        // Holding the shared pointer keeps the first context alive. A replacement could therefore
        // not reuse its address, and the equality below proves that the window still has the same
        // object.
        const QSharedPointer<Vtl15CmaAnalysisContex> context = window.analysisContext();
        QSignalSpy titles(&window, &Vtl15CwvAnalysis::signalUpdateTitle);
        // ignoreMessage() does more than silence the log: Qt Test fails the function if an
        // announced message does not arrive, so the listed warnings are required.
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!window.open(file));
        QCOMPARE(window.analysisContext(), context);
        QCOMPARE(window.fileName(), opened);
        // The spy was created after the first, successful open, so a count of 0 means that the
        // refused one announced nothing.
        QCOMPARE(titles.count(), 0);
    }

    void timeShiftFromTheRecordingsZone_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("stored");
        QTest::addColumn<qint64>("minutes");
        // 121 >> 1 gives 60 minutes, and the odd word marks summer time, which adds 60 more: 120.
        QTest::newRow("an hour east in summer")
            << int(Vtl15CpiConfig::kTimeZoneLocal) << 121 << qint64(120);
        QTest::newRow("an hour west") << int(Vtl15CpiConfig::kTimeZoneLocal) << -120 << qint64(-60);
        // -119 >> 1 is -60 (the shift rounds down), and summer time adds an hour.
        QTest::newRow("an hour west in summer")
            << int(Vtl15CpiConfig::kTimeZoneLocal) << -119 << qint64(0);
        // -599 >> 1 is -300, five hours west, and the set lowest bit adds 60 minutes: -240.
        QTest::newRow("five hours west in summer")
            << int(Vtl15CpiConfig::kTimeZoneLocal) << -599 << qint64(-240);
        // The same word as in the first row, yet the shift is 0: with the UTC setting the recorded
        // zone is left out of account.
        QTest::newRow("program shows UTC") << int(Vtl15CpiConfig::kTimeZoneUtc) << 121 << qint64(0);
        QTest::newRow("no zone recorded") << int(Vtl15CpiConfig::kTimeZoneLocal) << 0 << qint64(0);
    }

    void timeShiftFromTheRecordingsZone()
    {
        QFETCH(int, setting);
        QFETCH(int, stored);
        QFETCH(qint64, minutes);
        QTemporaryDir dir;
        const QString file = dir.filePath("zone.trvar20");
        QList<QPair<QString, QByteArray>> entries;
        // A stored value of 0 means that the archive gets no zone entry at all, so that row covers
        // a missing record and not a record with offset zero.
        if (stored != 0)
            entries.append({timeZoneEntryName(), timeZoneRecord(qint16(stored))});
        QVERIFY(writeArchive(file, 6, entries));
        // The setting is made before the window is created and opens the file; the shift and the
        // zone checked below belong to that state.
        setTimeZone(setting);
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(file));
        QCOMPARE(window.timeShift(), minutes * kMinuteNs);
        QCOMPARE(window.timeZone(), setting);
    }

    // The recording periods of the archive ("rpd": big-endian begin and end, the stored bytes of
    // the start and stop causes, the clamps byte) reach the analysis with their causes: the bytes
    // 253 and 254 read back as the causes 13 (resumption) and 14, 255 and any byte that no cause
    // is stored as read as 15, 0 to 12 as themselves.
    void recordingPeriodsCarryTheirCauses()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("periods.trvar20");
        // Each line of digits is one record of 19 bytes: 8 for the begin, 8 for the end and 3
        // single bytes. In the first, 0x3e8 is 1000, 0x7d0 is 2000, and fd and fe are 253 and 254.
        // In the last, 0d is 13, which is not the stored form of cause 13, so it reads back as 15
        // just like ff. fromHex() skips the spaces.
        const QByteArray rpd = QByteArray::fromHex("00000000000003e8 00000000000007d0 fd fe 05"
                                                   "0000000000000bb8 0000000000000fa0 00 0c 00"
                                                   "0000000000001388 0000000000001770 ff 0d 02");
        QVERIFY(writeArchive(file, 6, {{recordingPeriodsLogEntryName(), rpd}}));
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(file));
        const auto periods = window.analysisContext()->recordingPeriods();
        QCOMPARE(periods.size(), 3);
        const QList<QList<int>> expected = {
            {1000, 2000, 13, 14, 5}, {3000, 4000, 0, 12, 0}, {5000, 6000, 15, 15, 2}};
        for (int i = 0; i < periods.size(); ++i) {
            // The names of the accessors differ from what the values mean here: firstChannel()
            // gives the start cause, secondChannel() the stop cause and probeType() the clamps
            // byte.
            const QList<int> read = {int(periods.at(i).begin()), int(periods.at(i).end()),
                                     int(periods.at(i).firstChannel()),
                                     int(periods.at(i).secondChannel()),
                                     int(periods.at(i).probeType())};
            QCOMPARE(read, expected.at(i));
        }
    }

    void bandFollowsTheChosenView()
    {
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(copyOfRecorded("band.trvar20")));
        Vtl15CwhHistory* band = window.form().wvHistory->band();
        Vtl15CwgHistorySelector* selector = window.form().HistorySelector;

        selector->button(Vtl15CwgHistorySelector::Selection_Configuration)->click();
        // The configuration page has no projection to select in, so a click on the band must lead
        // nowhere. The test has removed no connection so far, which means the window itself must
        // have dropped whatever was there from the page before.
        QVERIFY(!clicksConnected(band));
        QVERIFY(!window.settingsPreview()->isHidden());
        QVERIFY(!window.configurationMenu()->isHidden());
        QVERIFY(window.form().bottomPanel_stack->isHidden());
        QCOMPARE(window.form().topRightPanel_stack->currentIndex(), 1);
        // The history's date information follows every page, the configuration included.
        const QSharedPointer<Vtl15CmaHistoryDateInfo> dates = window.form().wvHistory->dateInfo();
        QVERIFY(dates);
        // The object is fetched once and asked again after the next click, so the test also shows
        // that its mode is updated in place and that the history does not need to hand out a new
        // one.
        QCOMPARE(dates->mode(), int(Vtl15CwgHistorySelector::Selection_Configuration));

        selector->button(Vtl15CwgHistorySelector::Selection_Events)->click();
        QCOMPARE(dates->mode(), int(Vtl15CwgHistorySelector::Selection_Events));
        Vtl15ImaHistoryProjection* events = window.form().wvEventsPreview->historyProjection();
        QVERIFY(window.settingsPreview()->isHidden());
        QVERIFY(window.configurationMenu()->isHidden());
        QVERIFY(!window.form().bottomPanel_stack->isHidden());
        QCOMPARE(window.form().topRightPanel_stack->currentIndex(), 0);
        // The pages of the lower stack are counted as 0 for general, 1 for measurements and 2 for
        // events, so the index does not follow the order in which this test clicks the buttons.
        QCOMPARE(window.form().bottomPanel_stack->currentIndex(), 2);
        // Connected to the events projection and to nothing else.
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalClicked, events,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        // disconnect() returns true only if it removed a connection, so each of these calls proves
        // that the link existed. Taking the known links away first is what lets the probe below
        // report any that remain.
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalDblClicked, events,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        QVERIFY(!clicksConnected(band));
        // The opposite direction: the projection tells the band to redraw. clicksConnected() looks
        // at the band's click signals only and would not notice this link.
        QVERIFY(QObject::disconnect(events, &Vtl15ImaHistoryProjection::signalChanged, band,
                                    &Vtl15CwhHistory::slotProjectionUpdated));

        selector->button(Vtl15CwgHistorySelector::Selection_Measurements)->click();
        Vtl15ImaHistoryProjection* measurements =
            window.form().wvMeasurementsPreview->historyProjection();
        QCOMPARE(window.form().bottomPanel_stack->currentIndex(), 1);
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalClicked, measurements,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalDblClicked, measurements,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        // The window has to make its links anew on each switch, since the test removed those of
        // the page before. The probe then shows that nothing besides the measurements projection
        // listens.
        QVERIFY(!clicksConnected(band));

        selector->button(Vtl15CwgHistorySelector::Selection_General)->click();
        Vtl15ImaHistoryProjection* general = window.form().wvGeneralPreview->historyProjection();
        QCOMPARE(window.form().bottomPanel_stack->currentIndex(), 0);
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalClicked, general,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        QVERIFY(QObject::disconnect(band, &Vtl15CwhHistory::signalDblClicked, general,
                                    &Vtl15ImaHistoryProjection::slotSelect));
        QVERIFY(!clicksConnected(band));
    }

    void reportsInProgressAndTheQuickSummary()
    {
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        Vtl15CwvMeasurementsPreview* measurements = window.form().wvMeasurementsPreview;
        // Created before the summary runs, because the point is to catch a generation started
        // during that call.
        QSignalSpy generations(measurements, &Vtl15IwvPreview::signalReportPlotGenerate);
        QVERIFY(window.summarize(copyOfRecorded("summary.trvar20")));
        // The quick summary ran on the measurements page: the recording holds no averages to
        // summarise, so it says so (Message_NoTableSummary) and generates nothing.
        QCOMPARE(m_messages.ids, QList<int>{Message_NoTableSummary});
        QCOMPARE(generations.count(), 0);
        QVERIFY(window.isReportIdle());
        // The signal is emitted by hand, with no report being made. The window judges by these
        // notices alone: true marks a report as begun, false as ended.
        emit measurements->signalReportPlotGenerate(true);
        QVERIFY(!window.isReportIdle());
        emit measurements->signalReportPlotGenerate(false);
        emit window.form().wvEventsPreview->signalReportPlotGenerate(true);
        // The events page counts just as the measurements page does, so one busy page is enough
        // for the window not to be idle.
        QVERIFY(!window.isReportIdle());
        emit window.form().wvEventsPreview->signalReportPlotGenerate(false);
        QVERIFY(window.isReportIdle());
    }

    void tablesReloadAfterTheSelectionRests()
    {
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(copyOfRecorded("reload.trvar20")));
        QWidget* results = window.form().bottomPanel_stack;
        // Emitted directly, without changing the selection, because the window reacts to the
        // notice itself. The results must be disabled at once and not only when the timer ends.
        emit window.analysisContext()->selection()->signalSelectionChanged();
        QVERIFY(!results->isEnabled());
        QVERIFY(window.reloadTimer().isActive());
        QCOMPARE(window.reloadTimer().interval(), Vtl15CwvAnalysis::kReloadDelayMs);
        // Lets at least half of the delay pass first. A timer that was not started again could
        // then show no more than half the delay, while the check below asks for more than three
        // quarters, so the two cases cannot be confused.
        QTRY_VERIFY_WITH_TIMEOUT(window.reloadTimer().remainingTime()
                                     <= Vtl15CwvAnalysis::kReloadDelayMs / 2,
                                 Vtl15CwvAnalysis::kReloadDelayMs);
        // A further change starts the whole delay again.
        emit window.analysisContext()->selection()->signalSelectionChanged();
        QVERIFY(window.reloadTimer().remainingTime() > Vtl15CwvAnalysis::kReloadDelayMs * 3 / 4);
        // Three times the delay leaves a slow machine time to finish the reload. The results
        // coming back on, with the timer stopped, marks its end.
        QTRY_VERIFY_WITH_TIMEOUT(results->isEnabled(), 3 * Vtl15CwvAnalysis::kReloadDelayMs);
        QVERIFY(!window.reloadTimer().isActive());
    }

    void marksAreWrittenIntoTheOpenedArchive()
    {
        const QString file = copyOfRecorded("marks.trvar20");
        {
            // The window lives in an inner block, so it is gone before the entry is read from the
            // file. What is compared below is what really reached the archive.
            Vtl15CwvAnalysis window(nullptr, &m_volume);
            QVERIFY(window.open(file));
            window.analysisContext()->eventsMarkers()->setEvents({dip(1000), dip(2000)});
            // Set by hand so that the later check for an unmodified analysis shows the effect of
            // the save and not merely the state after opening.
            window.analysisContext()->setModified(true);
            QVERIFY(window.save(false));
            // An archive with a place of its own is saved where it is, so no file choice may have
            // been asked for.
            QVERIFY(m_windows.types.isEmpty());
            QVERIFY(!window.isModified());
            QCOMPARE(window.analysisContext()->eventsMarkers()->events(),
                     (QVector<Vtl15CmstSingleEvent>{dip(1000), dip(2000)}));
            // Fewer marks shrink the entry.
            window.analysisContext()->eventsMarkers()->setEvents({dip(3000)});
            QVERIFY(window.save(false));
        }
        // The whole entry is compared with the record of a single mark. Bytes left over from the
        // two marks saved before would make it longer and fail here.
        QCOMPARE(entryOf(file, eventR1EntryName()), eventMarkRecords({dip(3000)}));
        // A second window reads the marks afresh from the file, which closes the circle from
        // setEvents() through the archive and back.
        Vtl15CwvAnalysis again(nullptr, &m_volume);
        QVERIFY(again.open(file));
        QCOMPARE(again.analysisContext()->eventsMarkers()->events(),
                 QVector<Vtl15CmstSingleEvent>{dip(3000)});

        // Without room nothing is written and the save is not reported as done.
        m_volume.free = 10;
        again.analysisContext()->eventsMarkers()->setEvents({dip(1000)});
        // Here save() itself returns false, because the marks go straight into the open archive.
        // The copy in savingACopy() reports a lack of room differently.
        QVERIFY(!again.save(false));
        QCOMPARE(m_messages.ids, QList<int>{Message_NoSpaceOnHardDrive});
        QCOMPARE(entryOf(file, eventR1EntryName()), eventMarkRecords({dip(3000)}));
    }

    // A volume that runs full while the marks are rewritten: the save fails, and the archive
    // keeps the earlier marks whole.
    void marksOnAFullVolumeKeepTheEarlierOnes()
    {
        const qint64 recordedBytes = QFileInfo(recorded()).size();
        // The size is passed in units of 1024 bytes. The division rounds down, and the extra 1024
        // units, one mebibyte, make up for that and leave room for the first save.
        VtlTest::SmallVolume volume(int(recordedBytes / 1024) + 1024);
        if (!volume.isMounted())
            QSKIP("no volume of its own could be mounted (mounting a tmpfs needs root)");
        const QString file = volume.filePath(QStringLiteral("full.trvar20"));
        QVERIFY(QFile::copy(recorded(), file));
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(file));
        window.analysisContext()->eventsMarkers()->setEvents({dip(1000)});
        window.analysisContext()->setModified(true);
        // This save has to succeed, since its marks are the earlier ones that must outlive the
        // failure. The volume query still claims plenty of room throughout, so the second save
        // gets past that check and fails only while writing.
        QVERIFY(window.save(false));
        const QByteArray earlier = eventMarkRecords({dip(1000)});
        QCOMPARE(entryOf(file, eventR1EntryName()), earlier);

        // Room for the archive's index behind the marks, none for the marks themselves.
        QVERIFY(volume.fill(8192));
        QVector<Vtl15CmstSingleEvent> many;
        for (quint32 i = 0; i < 4000; ++i)
            many.append(dip(1000 + i));
        // Guards the setup: 64 KiB is eight times the 8192 passed to fill(), so the marks cannot
        // fit by accident should their records become smaller.
        QVERIFY(eventMarkRecords(many).size() > 64 * 1024);
        window.analysisContext()->eventsMarkers()->setEvents(many);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^event marks not stored")));
        QVERIFY(!window.save(false));
        // Equality with the full earlier entry rules out a half-written one as well as a lost one.
        QCOMPARE(entryOf(file, eventR1EntryName()), earlier);
        // The user is told once, the file named.
        QList<QWidget*> told;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("analysisNotSavedMessage"))
                told << widget;
        }
        // topLevelWidgets() also lists hidden windows, so this counts the notices that exist, and
        // whether the one found is on screen is awaited separately.
        QCOMPARE(told.size(), 1);
        QTRY_VERIFY(told.first()->isVisible());
        auto* text = told.first()->findChild<QTextEdit*>();
        QVERIFY(text);
        QVERIFY2(text->toPlainText().contains(QDir::toNativeSeparators(file)),
                 qPrintable(text->toPlainText()));
        told.first()->close();
    }

    // The columns say whether the source is the temporary analysis, whether "save as" is
    // requested, whether the user picks a file and whether the volume has room. In the second and
    // third rows saveAs is false: there the temporary source alone must bring up the file choice.
    void savingACopy_data()
    {
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("room");
        QTest::newRow("save as") << false << true << true << true;
        QTest::newRow("the temporary analysis asks") << true << false << true << true;
        QTest::newRow("cancelled") << true << false << false << true;
        QTest::newRow("no room") << false << true << true << false;
    }

    void savingACopy()
    {
        QFETCH(bool, temporary);
        QFETCH(bool, saveAs);
        QFETCH(bool, chosen);
        QFETCH(bool, room);
        QTemporaryDir dir;
        const QString source = temporary ? Vtl15CefTemporaryFilename::analysisFilePath()
                                         : dir.filePath("source.trvar20");
        // QFile::copy() does not overwrite, so an archive left at the temporary path by the import
        // or by an earlier row has to go first.
        QFile::remove(source);
        QVERIFY(QFile::copy(recorded(), source));
        const QByteArray sourceBytes = readFile(source);
        const QString target = dir.filePath("copy.trvar20");
        // An earlier file of that name survives every save that does not happen.
        QVERIFY(writeFile(target, "earlier"));
        m_windows.file = chosen ? target : QString();
        // 1000 bytes are too few for the copy. init() puts the figure back before the next row.
        m_volume.free = room ? kPlentyBytes : 1000;

        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(source));
        window.analysisContext()->eventsMarkers()->setEvents({dip(1000)});
        // For a copy the return value tells whether a file was chosen and not whether the copy was
        // made: in the row without room save() returns true although no thread starts. A caller
        // has to look at the thread and at the file name to learn the outcome.
        QCOMPARE(window.save(saveAs), chosen);
        QCOMPARE(m_windows.types, QList<int>{FileDialogType_SaveAnalysis});
        const bool saved = chosen && room;
        // Read straight after save() returns, before the event loop has run, so a copy under way
        // is still visible here.
        QCOMPARE(bool(window.copyThread()), saved);
        // copyThread() becomes null when the copy is over and the window has dealt with it. The
        // macro keeps processing events meanwhile, which the hand-over from the worker thread
        // needs.
        QTRY_VERIFY_WITH_TIMEOUT(!window.copyThread(), kCopyTimeoutMs);
        QCOMPARE(m_messages.ids, room ? QList<int>() : QList<int>{Message_NoSpaceOnHardDrive});
        QCOMPARE(window.fileName(), saved ? target : source);
        // The new mark belongs to the copy alone: the archive it was made from stays the same byte
        // for byte, even after a successful save.
        QCOMPARE(readFile(source), sourceBytes);
        if (!saved) {
            QCOMPARE(readFile(target), QByteArray("earlier"));
            return;
        }
        QCOMPARE(entryOf(target, eventR1EntryName()), eventMarkRecords({dip(1000)}));
        // Entries other than the marks are carried over; the configuration is compared as a sample
        // of them.
        QCOMPARE(entryOf(target, configEntryName()), entryOf(source, configEntryName()));
        // The window now works on the copy, and the marks must be there in its current context
        // too.
        QCOMPARE(window.analysisContext()->eventsMarkers()->events(),
                 QVector<Vtl15CmstSingleEvent>{dip(1000)});
    }

    // A volume that cannot be queried lets the copy start; when the room then runs out half-way
    // (here: the process may not grow a file that far), the earlier file of that name and the
    // analysis' own archive stay as they were, and the window stays on its archive.
    void aCopyOutOfRoomKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source.trvar20");
        QVERIFY(QFile::copy(recorded(), source));
        const QByteArray sourceBytes = readFile(source);
        const QString target = dir.filePath("copy.trvar20");
        QVERIFY(writeFile(target, "earlier"));
        m_windows.file = target;
        // The query now fails, so the window warns and starts the copy without knowing how much
        // room there is. The flag is shared with later tests and is set back below.
        m_volume.answers = false;

        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(source));
        // Half the size of the source, so the copy is certain to hit the limit on its way. It is
        // put in place after the source has been copied and opened, because it holds for any file
        // this process writes.
        VtlTest::FileSizeLimit limit(rlim_t(sourceBytes.size() / 2));
        QVERIFY(limit.isSet());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to query free disk space"));
        // The results are kept in variables and checked later. A failing QVERIFY leaves the
        // function at once, and that must not happen before the limit is lifted and the volume
        // answers again.
        const bool started = window.save(true);
        const bool copying = window.copyThread() != nullptr;
        const bool ended =
            QTest::qWaitFor([&window] { return !window.copyThread(); }, kCopyTimeoutMs);
        limit.lift();
        m_volume.answers = true;

        QVERIFY(started);
        QVERIFY(copying);
        QVERIFY(ended);
        // No shortage was announced through the message ids: the query gave no figure, and the
        // failure showed itself only while writing.
        QCOMPARE(m_messages.ids, QList<int>());
        QCOMPARE(readFile(target), QByteArray("earlier"));
        QCOMPARE(readFile(source), sourceBytes);
        QCOMPARE(window.fileName(), source);
        // Names the complete content of the folder, so a partly written file left behind by the
        // failed copy would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"copy.trvar20", "source.trvar20"}));
    }

    // A copy that cannot be written is told in the "analysisNotSavedMessage" window, the
    // destination in its first line; a copy the user cancels is told nothing. Either way the
    // window stays on its own archive.
    void aFailedCopyIsTold_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("destinationIsFolder");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("told");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("missing/copy.trvar20") << false << false << true;
        // A folder already bearing the name of the destination stands in its way. The row before
        // covers the other obstacle, a parent folder that is missing.
        QTest::newRow("destination is a folder")
            << QStringLiteral("copy.trvar20") << true << false << true;
        QTest::newRow("cancelled") << QStringLiteral("copy.trvar20") << false << true << false;
    }

    void aFailedCopyIsTold()
    {
        QFETCH(QString, destination);
        QFETCH(bool, destinationIsFolder);
        QFETCH(bool, cancel);
        QFETCH(bool, told);
        QTemporaryDir dir;
        const QString source = dir.filePath("source.trvar20");
        QVERIFY(QFile::copy(recorded(), source));
        const QByteArray sourceBytes = readFile(source);
        const QString target = dir.filePath(destination);
        if (destinationIsFolder)
            QVERIFY(QDir(dir.path()).mkdir(destination));
        m_windows.file = target;
        m_volume.free = kPlentyBytes;
        // Looks the notice up by its object name among the top-level widgets and gives null if
        // there is none, which is the expected answer for the cancelled row.
        const auto notice = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("analysisNotSavedMessage"))
                    return widget;
            }
            return static_cast<QWidget*>(nullptr);
        };

        Vtl15CwvAnalysis window(nullptr, &m_volume);
        QVERIFY(window.open(source));
        // True in each row, even where the destination cannot be written: the call only starts the
        // copy, and the failure comes out later on the worker thread.
        QVERIFY(window.save(true));
        QVERIFY(window.copyThread());
        // Cancelled before the event loop runs again, so the window has not yet handled an end of
        // the copy and the thread object is still there to be called.
        if (cancel)
            window.copyThread()->slotCanceled();
        QTRY_VERIFY_WITH_TIMEOUT(!window.copyThread(), kCopyTimeoutMs);

        QWidget* shown = notice();
        QCOMPARE(shown != nullptr, told);
        if (shown) {
            QTRY_VERIFY(shown->isVisible());
            auto* text = shown->findChild<QTextEdit*>();
            QVERIFY(text);
            // Where it was to go and why it did not.
            QVERIFY2(text->toPlainText().contains(QDir::toNativeSeparators(target))
                         && text->toPlainText().contains(QStringLiteral("could not be created")),
                     qPrintable(text->toPlainText()));
            shown->close();
        }
        // The failure is told in a window of its own, so the list of message ids has to stay empty
        // in the rows with a notice as well.
        QCOMPARE(m_messages.ids, QList<int>());
        QCOMPARE(window.fileName(), source);
        QCOMPARE(readFile(source), sourceBytes);
    }

    void leavingAModifiedAnalysisAsks_data()
    {
        // "left" is the expected result of canClose(), "stored" whether the marks must then be in
        // the archive. They part in the row that closes without saving: the window may go, the
        // marks are dropped.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("stored");
        QTest::newRow("save") << Vtl15CdqAnalysis::kAnswerSave << false << false << true << true;
        QTest::newRow("save the temporary analysis")
            << Vtl15CdqAnalysis::kAnswerSave << true << true << true << true;
        // Choosing to save but then no destination counts as staying: canClose() must be false, or
        // the marks would be lost without the user having agreed to it.
        QTest::newRow("save the temporary analysis, no file chosen")
            << Vtl15CdqAnalysis::kAnswerSave << true << false << false << false;
        QTest::newRow("close without saving")
            << Vtl15CdqAnalysis::kAnswerDiscard << false << false << true << false;
        QTest::newRow("cancel") << Vtl15CdqAnalysis::kAnswerCancel << false << false << false
                                << false;
    }

    void leavingAModifiedAnalysisAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, temporary);
        QFETCH(bool, chosen);
        QFETCH(bool, left);
        QFETCH(bool, stored);
        QString file = copyOfRecorded("question.trvar20");
        if (temporary) {
            QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
            QVERIFY(QFile::copy(recorded(), Vtl15CefTemporaryFilename::analysisFilePath()));
            file = Vtl15CefTemporaryFilename::analysisFilePath();
        }
        // The file whose marks are examined. For the temporary analysis it is the destination,
        // made beforehand as a copy of the recording, so it can be read even in the row where no
        // file is chosen and nothing is written to it.
        const QString saved = temporary ? copyOfRecorded("chosen.trvar20") : file;
        m_windows.file = chosen ? saved : QString();
        // The marks entry as it was before the window opened, the yardstick for the rows in which
        // nothing may be stored.
        const QByteArray before = entryOf(saved, eventR1EntryName());
        Vtl15CwvAnalysis window(nullptr, &m_volume);
        window.show();
        QVERIFY(window.open(file));
        window.analysisContext()->eventsMarkers()->setEvents({dip(1000)});
        // The question depends on this flag; a fresh window without changes can be closed without
        // being asked, as the first test shows.
        window.analysisContext()->setModified(true);
        // Queued ahead of canClose(), which does not return until the question has been answered.
        answerQuestion([answer](Vtl15CdqAnalysis& question) {
            if (answer == Vtl15CdqAnalysis::kAnswerSave)
                question.slotSave();
            else if (answer == Vtl15CdqAnalysis::kAnswerDiscard)
                question.slotClose();
            else
                question.slotCancel();
        });
        // A copy has ended by the time the answer is given.
        QCOMPARE(window.canClose(), left);
        // There is no waiting here, unlike in savingACopy(): canClose() itself must not return
        // while a copy is still running, or the window could be destroyed in the middle of it.
        QVERIFY(!window.copyThread());
        QCOMPARE(entryOf(saved, eventR1EntryName()),
                 stored ? eventMarkRecords({dip(1000)}) : before);
    }

private:
    QString recorded() const { return m_folders.path() + QStringLiteral("/recorded.trvar20"); }

    // Data rows ask for the same name again and QFile::copy() refuses an existing target, so the
    // old file is removed first. If copying fails the path returned is empty, which open()
    // refuses, and the test stops at its check of open().
    QString copyOfRecorded(const QString& name) const
    {
        const QString path = m_folders.path() + QLatin1Char('/') + name;
        QFile::remove(path);
        return QFile::copy(recorded(), path) ? path : QString();
    }

    // Changes the program-wide configuration and not a single window, so it lasts until the next
    // call; init() makes that call before each run.
    static void setTimeZone(int timeZone)
    {
        Vtl15CagPresenterConfiguration::instance()->configuration()->importConfig().setTimeZone(
            timeZone);
    }

    // The card's first point through the real importer into the temporary analysis archive.
    void importIntoAnalysisArchive(const QString& card)
    {
        // With the old file gone, an archive found at this path afterwards can only come from this
        // import.
        QFile::remove(Vtl15CefTemporaryFilename::analysisFilePath());
        Vtl15CwvTimelineSelector page(nullptr, &m_volume);
        QVERIFY(page.open(card));
        page.slotUpdateSelection(0, Vtl15CmtDateTimeRange());
        Vtl15CagHistoryProjectionDataImport::instance()->start(0);
        // The spy has to be in place before slotAccepted() starts the import, or an early signal
        // would be missed.
        QSignalSpy accepted(&page, &Vtl15CwvTimelineSelector::signalAccepted);
        page.slotAccepted();
        // Invalid data would wait for the user's OK; the analysis goes on only then.
        QTRY_VERIFY_WITH_TIMEOUT(accepted.count() == 1 || okEnabled(page), kImportTimeoutMs);
        // Reached without a signal, the wait above ended because the OK button was enabled.
        // Clicking it plays the user's consent, and the import then goes on to its signal.
        if (accepted.isEmpty())
            page.findChild<Vtl15CwvImportDatabaseData*>()
                ->findChild<QToolButton*>("toolButton_ok")
                ->click();
        // If the signal came already, this passes at once; after the click it waits for the rest
        // of the import.
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kImportTimeoutMs);
    }

    static bool okEnabled(const QWidget& page)
    {
        // The dialog may not exist yet while the wait above keeps asking, so its absence counts as
        // "not enabled" and the wait goes on.
        auto* dialog = page.findChild<Vtl15CwvImportDatabaseData*>();
        return dialog && dialog->findChild<QToolButton*>("toolButton_ok")->isEnabled();
    }

    // Holds the card, the recorded archive and its copies. Being declared first, it is created
    // before the other members and destroyed after them.
    VtlTest::TemporaryUserFolders m_folders;
    RecordingMessages m_messages;
    ChosenFile m_windows;
    FixedVolume m_volume;
};

VTL_TEST_MAIN(TstVtl15CwvAnalysis)
#include "tst_vtl15cwvanalysis.moc"
