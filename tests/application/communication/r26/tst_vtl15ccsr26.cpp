// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_simulator
// The R26 session against the simulated R26 analyzer on a pseudo-terminal: the telegram sequence
// of each settings operation, what reaches the two settings documents, the clock guard against
// the log's last recording, the codes and flags sent back as read, and refusals that send nothing.

#include "FakeCapabilities.h"
#include "FakeNormDocuments.h"
#include "FakeR26Documents.h"
#include "GetDateTimeTelegram.h"
#include "R26TestLink.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"
#include "Vtl15IcsR26Documents.h"
#include "Vtl15IcsR26RecordingLog.h"
#include "Vtl15IegProgressDisplay.h"
#include "VtlTest.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <map>
#include <memory>

using namespace Vtl15;

namespace {

// The simulated analyzer is given this PIN and the login in initTestCase() sends the same one, so
// the two uses have to stay equal.
constexpr int kPin = 7;
const QString kModule = QStringLiteral("OQT-R26");
// counts() looks at these codes and no others. File telegrams such as "FA" or "FR" are absent on
// purpose of the comparison: writeUploadsTheNormFiles() can expect exactly four "ZK" and one "ZP"
// although norm files travel over the same link. Case matters, as "OP" and "Op" are two different
// commands.
const QStringList kCommands = {"OK", "OP", "Op", "ZK", "ZP", "OT", "ZT", "OZ", "ZZ", "OI", "ZI"};

using Documents = VtlTest::FakeR26Documents;

// Stands in for the recording log that the clock guard asks. The end is handed out even when the
// status is a failure, so the "empty log" row gives the session an invalid QDateTime together with
// Status_NotFound.
class RecordingLog final : public Vtl15IcsR26RecordingLog
{
public:
    Status latestRecordingEnd(QDateTime& end) override
    {
        end = latestEnd;
        return status;
    }
    QDateTime latestEnd;
    Status status = Status_Ok;
};

// The session with the unit check, the card layout, the link's capabilities and the norm
// documents given by the test: the link is opened by the fixture.
class Session final : public Vtl15CcsR26
{
public:
    using Vtl15CcsR26::Vtl15CcsR26;
    // Replaces the session's own connection check and has no effect on the link. With false, the
    // link given to the constructor can still carry telegrams, so a count of zero shows that the
    // session itself held them back.
    bool connected = true;
    // Not owned. The tests that set it declare the norm documents before the session, so they
    // outlive it. Left null, the session has no norm documents and its settings reads and writes
    // are still expected to succeed, as in writeThenRead().
    VtlTest::FakeNormDocuments* norms = nullptr;

protected:
    bool isConnected() const override { return connected; }
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return &m_layout; }
    const Vtl15ImtcCapabilities* transferCapabilities() const override { return &m_capabilities; }
    Vtl15IenNormDocuments* normDocuments() const override { return norms; }

private:
    Vtl15CmgR26DirTreeLayout m_layout;
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_Usb};
};

// Builds settings in which each point can be told apart: index 0 with prefix "Feeder " gives
// "Feeder 1", index 3 gives "Feeder 4". The four memory shares differ from each other and add up
// to 100, so two points swapped on the way to the analyzer or back would show.
Vtl15CmsR26Analyzer namedPoints(const QString& prefix)
{
    Vtl15CmsR26Analyzer analyzer;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // This is a local copy, so the new name reaches the analyzer settings through setPoint()
        // below and not before.
        Vtl15CmsR26MeasurementPoint configuration = analyzer.point(point);
        configuration.setName(prefix + QString::number(point.index() + 1));
        analyzer.setPoint(point, configuration);
    }
    Vtl15CmsR26MemoryAllocation split;
    split.setShares({40.0f, 30.0f, 20.0f, 10.0f});
    analyzer.setMemoryAllocation(split);
    return analyzer;
}

// The last value and bar maximum the progress manager showed while an operation ran.
class LastShown final : public Vtl15IegProgressDisplay
{
public:
    void update(const QPair<QString, QColor>&, bool active, uint shown,
                uint displayMaximum) override
    {
        // An inactive update is dropped whole. Whatever values it carries, the pair from the last
        // active update stays readable after the operation has ended.
        if (!active)
            return;
        value = shown;
        maximum = displayMaximum;
    }
    uint value = 0;
    uint maximum = 0;
};

} // namespace

// All tests share one simulated analyzer and one link that logs in once. Documents, log, faults
// and counters start fresh for each test, while the analyzer's settings and the files on its card
// carry over. A test that depends on either has to set them up itself, as putNormFiles() does for
// the norm files.
class TstVtl15CcsR26 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        // Kept because the tests place and read norm files directly in this folder, past the link,
        // which leaves the telegram counters untouched.
        m_card = options.cardFolder;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        // The session tests use this link without logging in themselves. The login runs before the
        // first init(), which resets the counter, so it does not appear in the counts of a test.
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        login.setPin(pin);
        QCOMPARE(m_link->process(&login), Status_Ok);
    }

    void cleanupTestCase()
    {
        // The link goes first, while the simulator still serves the endpoint it is connected to.
        m_link.reset();
        m_simulator->stop();
    }

    void init()
    {
        m_simulator->faults()->clear();
        m_simulator->counter()->reset();
        // Assigned in place, so the address handed to the sessions stays the same. It also drops
        // the conversion hook set by readConvertsAgainUnderTheCardsNorms(), whose lambda refers to
        // local variables of that test and must not be called after it returns.
        m_documents = Documents();
        m_log = RecordingLog();
    }

    // A write sends four "ZK" and one "ZP" and nothing else; a read then sends "OK" four times,
    // "OP" and "Op" and fills both documents with what was written.
    void writeThenRead()
    {
        Session session(kModule, &m_documents, &m_log, m_link.get());
        // Document 0 holds the edited settings, which a write takes as its source. Document 1
        // holds the settings as read from the analyzer. The same numbers select the document in
        // the norm documents and in the times.
        m_documents.analyzers[0] = namedPoints(QStringLiteral("Feeder "));
        WriteSettingsTelegram write;
        QCOMPARE(session.process(write), Status_Ok);
        QCOMPARE(counts(), (QMap<QString, int>{{"ZK", 4}, {"ZP", 1}}));

        m_simulator->counter()->reset();
        // The documents are emptied between write and read, so whatever they hold afterwards came
        // from the analyzer and not from the preparation above.
        m_documents = Documents();
        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(counts(), (QMap<QString, int>{{"OK", 4}, {"OP", 1}, {"Op", 1}}));
        for (int document : {0, 1}) {
            // The count is checked before the lookup below, because operator[] would insert a
            // default entry for a document the read had not filled.
            QCOMPARE(int(m_documents.analyzers.count(document)), 1);
            const Vtl15CmsR26Analyzer& filled = m_documents.analyzers[document];
            QCOMPARE(filled.point(Vtl15CmgMeasurementPointNumber(3)).name().trimmed(),
                     QStringLiteral("Feeder 4"));
            QCOMPARE(filled.memoryAllocation().shares(),
                     namedPoints(QString()).memoryAllocation().shares());
        }
        // The read fills both documents but marks just the analyzer's one as loaded.
        QVERIFY(m_documents.loaded[1]);
        QVERIFY(!m_documents.loaded[0]);
    }

    // Point 1 keeps its norm file; point 2 has none but records with EN 50160 and gets the
    // default norm; points 3 and 4 have none and record without it, so they keep their norm.
    void readFetchesTheNormFiles_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("read") << false;
        QTest::newRow("remote read") << true;
    }

    void readFetchesTheNormFiles()
    {
        QFETCH(bool, remote);
        Vtl15CmsR26Analyzer written = namedPoints(QStringLiteral("Point "));
        // Vtl15CmgMeasurementPointNumber takes an index from 0, while the norm documents and the
        // card's folders use numbers from 1. Index 1 here is therefore point 2, the one that
        // expects the default norm below.
        Vtl15CmsR26MeasurementPoint second = written.point(Vtl15CmgMeasurementPointNumber(1));
        second.setEn50160Enabled(true);
        written.setPoint(Vtl15CmgMeasurementPointNumber(1), second);
        m_documents.analyzers[0] = written;
        Session writer(kModule, &m_documents, &m_log, m_link.get());
        WriteSettingsTelegram write;
        QCOMPARE(writer.process(write), Status_Ok);
        // Placed after the write, so the card holds a file for point 1 and none for points 2 to 4
        // when the read starts.
        putNormFiles({{1, Vtl15CenNormStreamer::encodePayload(QStringLiteral("a.xml"), "<n/>")}});

        VtlTest::FakeNormDocuments norms;
        // Both documents start with the same recognisable name at every point, so a norm that was
        // replaced can be told from one that was left alone.
        for (int source : {0, 1}) {
            for (int number = 1; number <= 4; ++number)
                norms.at(source, number).normName = QStringLiteral("kept.xml");
        }
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        if (remote) {
            ReadRemoteSettingsTelegram read;
            QCOMPARE(session.process(read), Status_Ok);
        } else {
            ReadSettingsTelegram read;
            QCOMPARE(session.process(read), Status_Ok);
        }
        // One file exists on the card, so one read request is expected; points without a file cost
        // none.
        QCOMPARE(count("FR"), 1);
        const QStringList expected{"a.xml", "en50160_lv_pl.xml", "kept.xml", "kept.xml"};
        // A remote read may change document 1 alone, so document 0 has to show "kept.xml" at all
        // four points. A plain read gives both documents the same four names.
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(norms.value(1, number).normName, expected.at(number - 1));
            QCOMPARE(norms.value(0, number).normName,
                     remote ? QStringLiteral("kept.xml") : expected.at(number - 1));
        }
    }

    // A point's aggregation is read under the norm that forces its statistics, and that norm
    // arrives with the norm files after the record: a document one of whose points the files
    // give another norm takes the record again, and keeps the norm the file names although the
    // record's conversion gives its EN 50160 point the default norm.
    void readConvertsAgainUnderTheCardsNorms_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("read") << false;
        QTest::newRow("remote read") << true;
    }

    void readConvertsAgainUnderTheCardsNorms()
    {
        QFETCH(bool, remote);
        Vtl15CmsR26Analyzer written = namedPoints(QStringLiteral("Point "));
        Vtl15CmsR26MeasurementPoint first = written.point(Vtl15CmgMeasurementPointNumber(0));
        first.setEn50160Enabled(true);
        written.setPoint(Vtl15CmgMeasurementPointNumber(0), first);
        m_documents.analyzers[0] = written;
        Session writer(kModule, &m_documents, &m_log, m_link.get());
        WriteSettingsTelegram write;
        QCOMPARE(writer.process(write), Status_Ok);
        putNormFiles({{1, Vtl15CenNormStreamer::encodePayload(QStringLiteral("a.xml"), "<n/>")}});

        VtlTest::FakeNormDocuments norms;
        for (int source : {0, 1}) {
            for (int number = 1; number <= 4; ++number)
                norms.at(source, number).normName = QStringLiteral("kept.xml");
        }
        // The norm of point 1 each conversion ran under, by document.
        QMap<int, QStringList> convertedUnder;
        // Plays the part of the record's conversion: it notes the norm in force, then gives an EN
        // 50160 point the default norm. For document 1 the first run notes "kept.xml" and sets the
        // default, the card's file brings "a.xml", and the second run notes "a.xml" and sets the
        // default once more. The session has to restore "a.xml" after that second run, or the last
        // check of the test fails.
        m_documents.converted = [&](int document, const Vtl15CmsR26Analyzer& analyzer) {
            convertedUnder[document].append(norms.value(document, 1).normName);
            if (analyzer.point(Vtl15CmgMeasurementPointNumber(0)).en50160Enabled())
                norms.at(document, 1).normName = QStringLiteral("en50160_lv_pl.xml");
        };
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        if (remote) {
            ReadRemoteSettingsTelegram read;
            QCOMPARE(session.process(read), Status_Ok);
        } else {
            ReadSettingsTelegram read;
            QCOMPARE(session.process(read), Status_Ok);
        }
        // The whole map is compared, so a third conversion, or one for document 0 during a remote
        // read, fails the test as well as a missing one.
        QMap<int, QStringList> expected{{1, {"kept.xml", "a.xml"}}};
        if (!remote)
            expected.insert(0, {"kept.xml", "a.xml"});
        QCOMPARE(convertedUnder, expected);
        for (int source : expected.keys())
            QCOMPARE(norms.value(source, 1).normName, QStringLiteral("a.xml"));
    }

    // A settings read whose norm files cannot be fetched still succeeds.
    void unreadableNormFileLeavesTheReadGood()
    {
        putNormFiles({{3, QByteArray("not a norm")}});
        VtlTest::FakeNormDocuments norms;
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        // QTest fails a test when an announced message does not appear. These lines therefore also
        // check that the bad file is noticed and reported, although the read returns Status_Ok.
        QTest::ignoreMessage(QtWarningMsg, "norm name is empty");
        QTest::ignoreMessage(QtWarningMsg, "unable to read norm from stream");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to download norm files"));
        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(int(m_documents.analyzers.count(1)), 1);
    }

    // The norm file of the EN 50160 point goes onto the card before the points are written.
    void writeUploadsTheNormFiles()
    {
        // Clears files left by earlier tests, so a file found on the card afterwards was put there
        // by this write.
        putNormFiles({});
        VtlTest::FakeNormDocuments norms;
        norms.at(0, 3).en50160 = true;
        norms.at(0, 3).normName = QStringLiteral("en50160_lv_pl.xml");
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        m_documents.analyzers[0] = namedPoints(QStringLiteral("Feeder "));
        WriteSettingsTelegram write;
        QCOMPARE(session.process(write), Status_Ok);
        QCOMPARE(counts(), (QMap<QString, int>{{"ZK", 4}, {"ZP", 1}}));
        // Read straight from the card folder and decoded with the counterpart of encodePayload(),
        // so the check covers the stored bytes and not the session's own view of them.
        QFile stored(QDir(m_card).filePath(QStringLiteral("POINT3/NORM.CFG")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QString name;
        QByteArray definition;
        QVERIFY(Vtl15CenNormStreamer::decodePayload(stored.readAll(), name, definition));
        QCOMPARE(name, QStringLiteral("en50160_lv_pl.xml"));
        for (int number : {1, 2, 4})
            QVERIFY(!QFile::exists(normFilePath(number)));
    }

    // A settings write counts three steps for each point's norm file and one for each telegram
    // of its own, so its bar ends full: the whole write at 4 x 3 + 4 + 1, the write of one point
    // at 3 + 1.
    void writeEndsItsProgressFull_data()
    {
        // An index, with -1 standing for the write of the whole document; index 2 is the
        // measurement point with number 3.
        QTest::addColumn<int>("point");
        QTest::addColumn<uint>("maximum");
        QTest::newRow("whole write") << -1 << 17u;
        QTest::newRow("point 3") << 2 << 4u;
    }

    void writeEndsItsProgressFull()
    {
        QFETCH(int, point);
        QFETCH(uint, maximum);
        putNormFiles({});
        VtlTest::FakeNormDocuments norms;
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        m_documents.analyzers[0] = namedPoints(QStringLiteral("Feeder "));
        LastShown display;
        // The progress manager is shared by the whole process and the display is a local object,
        // so it has to be taken off again before the function ends.
        Vtl15CegProgressManager::instance()->addDisplay(&display);
        WriteSettingsTelegram whole;
        // Both telegrams are built in every row and one of them is processed. qMax() turns the -1
        // of the whole write into index 0, so that the unused telegram is still given a valid
        // point.
        WriteSelectedSettingsTelegram one{Vtl15CmgMeasurementPointNumber(qMax(point, 0))};
        // The cast to the base class gives both branches a common type; two unrelated telegram
        // classes could not stand in one conditional expression.
        QCOMPARE(session.process(point < 0 ? static_cast<Vtl15Imo&>(whole) : one), Status_Ok);
        Vtl15CegProgressManager::instance()->removeDisplay(&display);
        QCOMPARE(display.maximum, maximum);
        QCOMPARE(display.value, maximum);
    }

    void failedUploadSendsNoPoint()
    {
        putNormFiles({});
        VtlTest::FakeNormDocuments norms;
        norms.at(0, 1).en50160 = true;
        norms.at(0, 1).normName = QStringLiteral("en50160_lv_pl.xml");
        Session session(kModule, &m_documents, &m_log, m_link.get());
        session.norms = &norms;
        m_documents.analyzers[0] = namedPoints(QStringLiteral("Feeder "));
        // The fault hits the request that creates the norm file on the card. The write must end
        // there: points sent without their norm file would leave the analyzer with settings and
        // norms that do not match.
        m_simulator->faults()->add(errorCode("FA", Vtl15ItgR26::OperationStatus_DeviceLocked));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation status:"));
        // Each ignoreMessage() call accounts for one message, so a warning expected twice is
        // announced twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to create file"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to create file"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to put file"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to upload norm files"));
        WriteSettingsTelegram write;
        QCOMPARE(session.process(write), Status_OperationError);
        QCOMPARE(count("ZK"), 0);
        QCOMPARE(count("ZP"), 0);
    }

    void remoteReadLeavesTheEditedDocument()
    {
        Session session(kModule, &m_documents, &m_log, m_link.get());
        ReadRemoteSettingsTelegram read;
        QCOMPARE(session.process(read), Status_Ok);
        // Checked by count, as document 0 must not even have an entry after a remote read.
        QCOMPARE(int(m_documents.analyzers.count(0)), 0);
        QCOMPARE(int(m_documents.analyzers.count(1)), 1);
    }

    // A status answer to the last telegram of a read: nothing taken over.
    void readFailingLateChangesNothing()
    {
        Session session(kModule, &m_documents, &m_log, m_link.get());
        // A copy taken before the read. By the time "Op" fails, the answers to "OK" and "OP" have
        // arrived, so the session has to hold them back until the last telegram succeeds; storing
        // them as they come would change the name compared below.
        const Vtl15CmsR26Analyzer before = session.analyzer();
        m_simulator->faults()->add(errorCode("Op", Vtl15ItgR26::OperationStatus_DeviceLocked));
        QTest::ignoreMessage(QtWarningMsg, "operation status: OperationStatus_DeviceLocked");
        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_OperationError);
        QVERIFY(m_documents.analyzers.empty());
        QCOMPARE(session.analyzer().point(Vtl15CmgMeasurementPointNumber(0)).name(),
                 before.point(Vtl15CmgMeasurementPointNumber(0)).name());
    }

    void refusalsSendNothing_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<int>("status");
        QTest::newRow("not connected") << false << true << int(Status_NotConnected);
        QTest::newRow("no documents") << true << false << int(Status_NotFound);
    }

    void refusalsSendNothing()
    {
        QFETCH(bool, connected);
        QFETCH(bool, withDocuments);
        QFETCH(int, status);
        Session session(kModule, withDocuments ? &m_documents : nullptr, &m_log, m_link.get());
        session.connected = connected;
        if (!withDocuments)
            QTest::ignoreMessage(QtWarningMsg, "settings documents not found");
        ReadSettingsTelegram read;
        QCOMPARE(int(session.process(read)), status);
        // total() covers every telegram code, unlike counts(), so file and state requests would be
        // noticed here too.
        QCOMPARE(m_simulator->counter()->total(), 0);
    }

    void clockGuard_data()
    {
        QTest::addColumn<int>("secondsAfterEnd");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sets");
        // The bound is inclusive. With the last recording ending at 12:00:00, setting 12:00:00 is
        // allowed and 11:59:59 is refused without a "ZT" being sent.
        QTest::newRow("at the end") << 0 << int(Status_Ok) << 1;
        QTest::newRow("after the end") << 3600 << int(Status_Ok) << 1;
        QTest::newRow("one second before") << -1 << int(Status_Analyzer_TimeChangeForbidden) << 0;
    }

    // The value checked against the log is the value sent.
    void clockGuard()
    {
        QFETCH(int, secondsAfterEnd);
        QFETCH(int, status);
        QFETCH(int, sets);
        Session session(kModule, &m_documents, &m_log, m_link.get());
        m_log.latestEnd = QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0), Qt::UTC);
        const QDateTime wanted = m_log.latestEnd.addSecs(secondsAfterEnd);
        // Document 1 supplies the time to set, and GetDateTimeTelegram later writes the analyzer's
        // time into the same place. The wanted value is therefore kept in its own variable for the
        // comparison.
        m_documents.times[1] = Vtl15CmsDateTime(Vtl15CmtDateTime::fromQDateTime(wanted));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^unable to change date time. status:"));
        SetDateTimeTelegram set;
        QCOMPARE(int(session.process(set)), status);
        QCOMPARE(count("ZT"), sets);
        if (sets == 0)
            return;
        GetDateTimeTelegram get;
        QCOMPARE(session.process(get), Status_Ok);
        const qint64 drift = wanted.secsTo(m_documents.times[1].toQDateTime());
        // The clock may move on between setting and reading, so up to two seconds more are
        // accepted; a time before the one sent is not.
        QVERIFY2(drift >= 0 && drift <= 2, qPrintable(QString::number(drift)));
    }

    void clockWithoutValueOrLog_data()
    {
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<int>("logStatus");
        QTest::addColumn<int>("status");
        // The log answers Ok in this row, so the missing time alone causes the refusal. In the
        // next row the time is present and the log's own status is what the caller gets back.
        QTest::newRow("document without a time")
            << false << int(Status_Ok) << int(Status_ArgumentInvalid);
        QTest::newRow("empty log") << true << int(Status_NotFound) << int(Status_NotFound);
    }

    void clockWithoutValueOrLog()
    {
        QFETCH(bool, withValue);
        QFETCH(int, logStatus);
        QFETCH(int, status);
        Session session(kModule, &m_documents, &m_log, m_link.get());
        if (withValue)
            m_documents.times[1] = Vtl15CmsDateTime(2025, 1, 1, 0, 0, 0);
        m_log.status = Status(logStatus);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(invalid date time|unable to)"));
        SetDateTimeTelegram set;
        QCOMPARE(int(session.process(set)), status);
        QCOMPARE(m_simulator->counter()->total(), 0);
    }

    // A code change keeps the flags, the third among them, and the other code as read.
    void codesAndFlagsAreSentBackAsRead()
    {
        Session session(kModule, &m_documents, &m_log, m_link.get());
        // Sent through the link and not through the session, because the protection record
        // survives from test to test and needs a known start: third flag and keyboard lock on,
        // keyboard code 42.
        Vtl15CmsR26RegistrationProtection start;
        start.setThirdFlag(true);
        start.setKeyboardLock(true);
        Vtl15CmsR26Pin keyboard;
        keyboard.setCode(42);
        start.setKeyboardCode(keyboard);
        Vtl15CtcR26RegistrationProtectionSet prime;
        prime.setRegistrationProtection(start);
        QCOMPARE(m_link->process(&prime), Status_Ok);

        Vtl15CmotAnalyzerCodeWrite code;
        code.setCode(QStringLiteral("5"));
        QCOMPARE(session.process(code), Status_Ok);
        // The expected record grows with each step: the start values, then analyzer code 5, then
        // sleep mode. Since the record is written whole, a change that filled in just its own
        // field would lose code 42 or the third flag and fail here.
        Vtl15CmsR26RegistrationProtection expected = start;
        Vtl15CmsR26Pin five;
        five.setCode(5);
        expected.setAnalyzerCode(five);
        QCOMPARE(protection(), expected);

        Vtl15CmotAnalyzerSettingsWrite flags;
        // Sleep mode is the one key set in the telegram. The flags it does not mention have to
        // come from the analyzer's present record.
        flags.valueRef(Vtl15CcsR26::kSleepModeKey) = QVariant(true);
        QCOMPARE(session.process(flags), Status_Ok);
        expected.setSleepMode(true);
        QCOMPARE(protection(), expected);

        Vtl15CmotAnalyzerSettingsRead read;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(read.value(Vtl15CcsR26::kThirdFlagKey), QVariant(true));
        QCOMPARE(read.value(Vtl15CcsR26::kKeyboardLockKey), QVariant(true));
        QCOMPARE(read.value(Vtl15CcsR26::kSleepModeKey), QVariant(true));
    }

    void malformedCodeSendsNoWrite()
    {
        Session session(kModule, &m_documents, &m_log, m_link.get());
        Vtl15CmotKeyboardCodeWrite code;
        code.setCode(QStringLiteral("12a"));
        // The code text itself never reaches the log.
        QTest::ignoreMessage(QtWarningMsg, "invalid analyzer code format: ****");
        QCOMPARE(session.process(code), Status_ArgumentInvalid);
        // The protection record is read before the text is checked, hence one "OZ". The letter in
        // "12a" then stops the operation ahead of the "ZZ" that would write the record.
        QCOMPARE(count("OZ"), 1);
        QCOMPARE(count("ZZ"), 0);
    }

private:
    // Describes a single failing answer to one command: the analyzer replies with the given
    // operation status in place of its normal answer. init() clears the faults, so one that was
    // not used up does not reach the next test.
    static Vtl::SimFault errorCode(const char* code, int status)
    {
        Vtl::SimFault fault;
        fault.kind = Vtl::SimFault::Kind_ErrorCode;
        fault.argument = status;
        fault.telegram = Vtl::SimFault::r26CommandNumber(code);
        fault.remaining = 1;
        return fault;
    }

    QString normFilePath(int number) const
    {
        return QDir(m_card).filePath(QStringLiteral("POINT%1/NORM.CFG").arg(number));
    }

    // Leaves exactly the given norm files on the card, by point number.
    void putNormFiles(const QMap<int, QByteArray>& files)
    {
        for (int number = 1; number <= 4; ++number) {
            // Removed whether or not a new file follows, which is what makes the map the complete
            // list of files on the card.
            QFile::remove(normFilePath(number));
            if (!files.contains(number))
                continue;
            // QFile creates the file but not its folder, so the POINT folders must already exist
            // on the card. The object closes the file at the end of each pass, so the bytes are
            // written out before the next telegram is sent.
            QFile file(normFilePath(number));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(files.value(number));
        }
    }

    int count(const QString& code) const
    {
        return m_simulator->counter()->count(Vtl::SimFault::r26CommandNumber(code.toLatin1()));
    }

    // The settings commands the analyzer received, by code.
    QMap<QString, int> counts() const
    {
        QMap<QString, int> result;
        for (const QString& code : kCommands) {
            // Codes that were not received are left out. Comparing the result with a literal map
            // thus also proves that no other code of kCommands was sent.
            if (count(code) > 0)
                result.insert(code, count(code));
        }
        return result;
    }

    // Asks the analyzer over the link, so the result shows what it stores and not what a session
    // remembers. When the request fails, a default record comes back and the caller's comparison
    // reports the difference.
    Vtl15CmsR26RegistrationProtection protection()
    {
        Vtl15CtcR26RegistrationProtectionGet get;
        if (m_link->process(&get) != Status_Ok)
            return Vtl15CmsR26RegistrationProtection();
        return get.registrationProtection();
    }

    // Declared before the simulator and the link, so it is destroyed after them and the folder is
    // still there while they shut down.
    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
    Documents m_documents;
    RecordingLog m_log;
};

VTL_TEST_MAIN_CORE(TstVtl15CcsR26)
#include "tst_vtl15ccsr26.moc"
