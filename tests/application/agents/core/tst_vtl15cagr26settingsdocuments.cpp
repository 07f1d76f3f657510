// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_simulator
// The R26 session with its production links against the simulated R26 analyzer on a
// pseudo-terminal: the settings presenter's documents filled from the analyzer and written back
// to it through the R26 settings adapter, calls from another thread carried out on the
// presenter's, and the clock set checked against the log file read from the analyzer's card.

#include "R26TestLink.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagR26SettingsDocuments.h"
#include "Vtl15CcfR26Telegram.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CcsR26RecordingLog.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <atomic>
#include <memory>

using namespace Vtl15;

namespace {

constexpr int kPin = 7;
// Larger than the simulator's transfer block: the log's last lines come in a later block.
constexpr int kFileBlockBytes = 4096;
constexpr int kLogPaddingLines = 120;
const QString kModule = QStringLiteral("OQT-R26");
const QStringList kCommands = {"OK", "OP", "Op", "ZK", "ZP", "OT", "ZT", "FC", "FR"};
const QDateTime kLatestEnd(QDate(2026, 3, 4), QTime(16, 45, 0), Qt::UTC);

// The unit check and the card layout answered by the test (no model is installed here): the link
// is opened by the fixture.
class Session final : public Vtl15CcsR26
{
public:
    using Vtl15CcsR26::Vtl15CcsR26;

protected:
    bool isConnected() const override { return true; }
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return &m_layout; }

private:
    Vtl15CmgR26DirTreeLayout m_layout;
};

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// Point 1 recorded on the second, point 2 until kLatestEnd; lines the parser ignores in between
// push point 2's stop past the first blocks.
QByteArray logText()
{
    QByteArray text = "M011 2026-03-02 09:05:00 Measurements started by user, POINT 1\r\n"
                      "M111 2026-03-02 11:00:00 Measurements stopped by user, POINT 1\r\n"
                      "M012 2026-03-03 08:00:00 Measurements started by user, POINT 2\r\n";
    for (int line = 0; line < kLogPaddingLines; ++line)
        text += "X000 2026-03-03 08:00:00 Note of the analyzer without a meaning here\r\n";
    text += "M112 " + kLatestEnd.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()
        + " Measurements stopped by user, POINT 2\r\n";
    return text;
}

} // namespace

class TstVtl15CagR26SettingsDocuments : public QObject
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
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260124");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QFile log(QDir(options.cardFolder).filePath(QStringLiteral("OQTR26.LOG")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        QVERIFY(logText().size() > 2 * Vtl15CcsR26RecordingLog::kReadBlockBytes);
        QCOMPARE(log.write(logText()), qint64(logText().size()));
        log.close();

        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        login.setPin(pin);
        QCOMPARE(m_link->process(&login), Status_Ok);
        m_files = std::make_unique<Vtl15CcfR26Telegram>(m_link.get(), kFileBlockBytes);
        m_log = std::make_unique<Vtl15CcsR26RecordingLog>(m_files.get());
        m_documents = std::make_unique<Vtl15CagR26SettingsDocuments>(kModule, &m_presenter);
    }

    void cleanupTestCase()
    {
        m_link.reset();
        m_simulator->stop();
    }

    void init() { m_simulator->counter()->reset(); }

    // A read fills the edited and the analyzer document and marks the analyzer one loaded; the
    // edited document, changed in one point, goes back as four "ZK" and one "ZP", and a read of
    // the analyzer then brings the change into the analyzer document.
    void readThenWriteBack()
    {
        Session session(kModule, m_documents.get(), m_log.get(), m_link.get());
        Vtl15Cps& edited = m_presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps& remote = m_presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        QVERIFY(!remote.isLoaded());
        ReadSettingsTelegram read;
        QCOMPARE(session.process(read), Status_Ok);
        QCOMPARE(counts(), (QMap<QString, int>{{"OK", 4}, {"OP", 1}, {"Op", 1}}));
        QVERIFY(remote.isLoaded());

        const QDateTime start(QDate(2026, 5, 6), QTime(7, 0), Qt::LocalTime);
        Vtl15CpsSinglePeriod& period = edited.measurementPoint(point(3)).periods().period(1);
        period.setStartEnabled(true);
        period.startDateTime().setValue(start);
        m_simulator->counter()->reset();
        WriteSettingsTelegram write;
        QCOMPARE(session.process(write), Status_Ok);
        QCOMPARE(counts(), (QMap<QString, int>{{"ZK", 4}, {"ZP", 1}}));

        m_simulator->counter()->reset();
        ReadRemoteSettingsTelegram readRemote;
        QCOMPARE(session.process(readRemote), Status_Ok);
        const Vtl15CpsSinglePeriod& back = remote.measurementPoint(point(3)).periods().period(1);
        QVERIFY(back.isStartEnabled());
        QCOMPARE(back.startDateTime(), start);
    }

    // A session on another thread: every call reaches the documents on the presenter's thread,
    // which meanwhile runs its event loop.
    void callsFromAnotherThreadRunOnThePresentersThread()
    {
        Vtl15CmsR26Analyzer analyzer;
        Vtl15CmsR26MemoryAllocation split;
        QVERIFY(split.setShares({70.0f, 10.0f, 10.0f, 10.0f}));
        analyzer.setMemoryAllocation(split);
        std::atomic<bool> done{false};
        std::atomic<int> status{int(Status_NotSet)};
        Vtl15CmsR26Analyzer readBack;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            m_documents->writeAnalyzer(Vtl15IcsR26Documents::kAnalyzerDocument, analyzer);
            status =
                int(m_documents->readAnalyzer(Vtl15IcsR26Documents::kAnalyzerDocument, readBack));
            done = true;
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), VtlTest::kWaitTimeoutMs);
        QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));
        QCOMPARE(status.load(), int(Status_Ok));
        QCOMPARE(readBack.memoryAllocation().shares(), split.shares());
    }

    // The clock set is refused before the end of the log's latest recording, taken at it and
    // after it; the log comes from the card in several blocks.
    void clockSetCheckedAgainstTheLog_data()
    {
        QTest::addColumn<int>("secondsAfterEnd");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sets");
        QTest::newRow("one second before") << -1 << int(Status_Analyzer_TimeChangeForbidden) << 0;
        QTest::newRow("exactly at the end") << 0 << int(Status_Ok) << 1;
        QTest::newRow("a day later") << 86400 << int(Status_Ok) << 1;
    }

    void clockSetCheckedAgainstTheLog()
    {
        QFETCH(int, secondsAfterEnd);
        QFETCH(int, status);
        QFETCH(int, sets);
        Session session(kModule, m_documents.get(), m_log.get(), m_link.get());
        // The time set is the one to send; the clock as read last (a week later) plays no part.
        m_presenter.timeDateTime().setAnalyzerDateTime(kLatestEnd.addDays(7));
        m_presenter.timeDateTime().setSendDateTime(kLatestEnd.addSecs(secondsAfterEnd));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^unable to change date time. status:"));
        SetDateTimeTelegram set;
        QCOMPARE(int(session.process(set)), status);
        QCOMPARE(count("ZT"), sets);
        QVERIFY(count("FR") > 2);
    }

    void latestEndOfALog_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("status");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("empty") << QByteArray() << int(Status_NotFound) << QDateTime();
        QTest::newRow("no period")
            << QByteArray("X000 2026-03-03 08:00:00 note\r\n") << int(Status_Ok) << QDateTime();
        QTest::newRow("later point wins") << logText() << int(Status_Ok) << kLatestEnd;
        QTest::newRow("stop without start")
            << QByteArray("M111 2026-03-02 11:00:00 stopped, POINT 1\r\n")
            << int(Status_Analysis_DataError) << QDateTime();
    }

    void latestEndOfALog()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, status);
        QFETCH(QDateTime, end);
        QDateTime latest;
        QCOMPARE(int(Vtl15CcsR26RecordingLog::latestEndOf(log, latest)), status);
        QCOMPARE(latest, end);
    }

private:
    int count(const QString& code) const
    {
        return m_simulator->counter()->count(Vtl::SimFault::r26CommandNumber(code.toLatin1()));
    }

    // The commands the analyzer received, by code.
    QMap<QString, int> counts() const
    {
        QMap<QString, int> result;
        for (const QString& code : kCommands) {
            if (count(code) > 0)
                result.insert(code, count(code));
        }
        return result;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
    Vtl15CagPresenterSettings m_presenter;
    std::unique_ptr<Vtl15CcfR26Telegram> m_files;
    std::unique_ptr<Vtl15CcsR26RecordingLog> m_log;
    std::unique_ptr<Vtl15CagR26SettingsDocuments> m_documents;
};

VTL_TEST_MAIN_CORE(TstVtl15CagR26SettingsDocuments)
#include "tst_vtl15cagr26settingsdocuments.moc"
