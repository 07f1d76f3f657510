// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "SimLink.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerLanguageRead.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IctR35TcpSocketBatch.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <thread>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");
constexpr quint16 kPin = 321;

constexpr int kLogin = 1;
constexpr int kStatus = 4;
constexpr int kDirectoryChange = 41;
constexpr int kContainer = 63;

// The waits of the test; the counts and the order of the steps are production's.
constexpr unsigned int kAnswerMs = 300;
constexpr unsigned int kWindowMs = 1500;
constexpr unsigned int kAttemptMs = 200;
constexpr unsigned int kStepMs = 20;

class Transport final : public Vtl15IctR35TcpSocketBatch
{
public:
    explicit Transport(bool batch = true)
        : Vtl15IctR35TcpSocketBatch(kModule)
        , m_batch(batch)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    bool isBatch() const override { return m_batch; }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
    bool m_batch = true;
};

quint16 portOf(const QString& endpoint)
{
    return quint16(endpoint.section(QLatin1Char(':'), -1).toUInt());
}

void addFault(Vtl::SimThread& simulator, const QString& text)
{
    Vtl::SimFault fault;
    QVERIFY(Vtl::SimFault::parse(text, &fault));
    simulator.faults()->add(fault);
}

// A transport container holding one telegram.
Vtl15CtoR35Transport containerOf(const Vtl15ItgR35& telegram)
{
    Vtl15CtoR35Transport container;
    container.telegramList().append(telegram);
    return container;
}

template <typename T>
T* memberOf(Vtl15CmoR35Packet& packet, int index)
{
    Vtl15CtoR35Transport* container = packet.at(index);
    return container ? dynamic_cast<T*>(container->telegramList().at(0)) : nullptr;
}

} // namespace

// The batch TCP link against the analyzer simulator on loopback: packets read frame by frame
// (a foreign frame dropped, the others placed), the rest of a cut frame skipped, the unattended
// reconnection with the path restored, its windows and what ends them, termination of single
// telegrams and the cancel of a terminated packet; the trace of what goes out and what is taken.
class TstVtl15IctR35TcpSocketBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Tracker* tracker = Tracker::instance();
        tracker->setTimeout(Tracker::Timeout_Connect, 1000);
        tracker->setTimeout(Tracker::Timeout_Disconnect, 200);
        tracker->setTimeout(Tracker::Timeout_AfterDisconnect, 0);
        tracker->setTimeout(Tracker::Timeout_ReconnectWindow, kWindowMs);
        tracker->setTimeout(Tracker::Timeout_ReconnectAttempt, kAttemptMs);
        tracker->setTimeout(Tracker::Timeout_ReconnectStep, kStepMs);
        startSimulator(0);
        QVERIFY(m_simulator);
        m_port = portOf(m_simulator->endpoint());
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        Tracker::instance()->restoreDefaults();
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    void init()
    {
        if (!m_simulator)
            startSimulator(m_port);
        QVERIFY(m_simulator);
        m_simulator->faults()->clear();
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, kAnswerMs);
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, kSerial, QStringLiteral("127.0.0.1"), m_port)});
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15CctAddressStorage::instance()->clear();
    }

    // The answers of a packet are placed by member; a frame of another telegram before them is
    // dropped and only that frame.
    void packetDropsOnlyTheForeignFrame()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        Vtl15CmoR35Packet members;
        members.append(containerOf(Vtl15CtsR35AnalyzerStatus()));
        members.append(containerOf(Vtl15CtsR35AnalyzerInfo()));
        members.append(containerOf(Vtl15CtsR35AnalyzerLanguageRead()));
        Vtl15CtoR35Packet packet;
        packet.setPacket(&members);
        QSignalSpy collected(&packet, &Vtl15CtoR35Packet::signalAnswerCollected);
        addFault(*m_simulator, QStringLiteral("foreign@63*1"));

        VtlTest::DebugOutputOn debug("vtl.communication.transports");
        QTest::ignoreMessage(QtDebugMsg, "\t  - Telegram header mismatch. Discarding...");
        // The trace names the packet going out and each member answer taken.
        QTest::ignoreMessage(QtDebugMsg, "");
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^<Vtl15CetR35HooksBatch>: Request: "
                                 "\\S*TelegramIdentifier_Other_Packet +\\| .* \\| size: +\\d+$")));
        for (int member = 0; member < 3; ++member)
            QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression(QStringLiteral(
                    "^<Vtl15CetR35HooksBatch>: Answer:  "
                    "\\S*TelegramIdentifier_Other_Transport +\\| .* \\| size: +\\d+$")));
        QCOMPARE(int(transport.processTelegram(&packet, true)), int(Status_Ok));
        QCOMPARE(collected.count(), 3);
        Vtl15CtsR35AnalyzerInfo* info = memberOf<Vtl15CtsR35AnalyzerInfo>(members, 1);
        QVERIFY(info);
        QCOMPARE(info->record().serialNumber().trimmed(), kSerial);
        QVERIFY(memberOf<Vtl15CtsR35AnalyzerStatus>(members, 0)->errorCode()
                == Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
        QVERIFY(memberOf<Vtl15CtsR35AnalyzerLanguageRead>(members, 2)->errorCode()
                == Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
    }

    // An answer cut off by the wait leaves its rest to be skipped: the next exchange reads its
    // own frame.
    void restOfACutFrameIsSkippedNextTime()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        addFault(*m_simulator, QStringLiteral("split@4*1"));
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 10);
        Vtl15CtsR35AnalyzerStatus cut;
        QCOMPARE(int(transport.processTelegram(&cut, false)), int(Status_TimedOut));
        QVERIFY(transport.bytesToSkip() > 0);

        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, kAnswerMs);
        // The simulator sends the rest a pause after the first part and tells nobody; past that
        // pause the rest waits on the link when the next exchange begins.
        QTest::qWait(2 * Vtl::SimLink::kSplitPauseMs);
        Vtl15CtsR35AnalyzerStatus next;
        QCOMPARE(int(transport.processTelegram(&next, false)), int(Status_Ok));
        QCOMPARE(transport.bytesToSkip(), 0u);
    }

    // A dropped link is rebuilt with the present unit's access code, the current directory is
    // replayed from the root, and the telegram goes out again.
    void reconnectionRestoresThePath()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        Vtl15CtfR35CurrentDirectoryChange change;
        change.record().setName(QStringLiteral("POINT1"));
        QCOMPARE(int(transport.processTelegram(&change, true)), int(Status_Ok));
        QCOMPARE(transport.trackedPath().size(), 1);
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(transport.current(), QString::number(kPin)));

        addFault(*m_simulator, QStringLiteral("drop@4*1"));
        const int logins = m_simulator->counter()->count(kLogin);
        const int changes = m_simulator->counter()->count(kDirectoryChange);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, true)), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kLogin), logins + 1);
        // The root, then POINT1, in one container.
        QCOMPARE(m_simulator->counter()->count(kDirectoryChange), changes + 2);
        QCOMPARE(transport.trackedPath().size(), 1);
        QCOMPARE(transport.trackedPath(), QStringList{QStringLiteral("POINT1")});
    }

    // Changes carried in a container count as single ones: into POINT1, back up and into POINT2
    // leave POINT2, which alone is replayed after a drop.
    void pathFromAContainerIsReplayed()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        Vtl15CtfR35CurrentDirectoryChange into;
        into.record().setName(QStringLiteral("POINT1"));
        Vtl15CtfR35CurrentDirectoryChange up;
        up.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Parent);
        Vtl15CtfR35CurrentDirectoryChange other;
        other.record().setName(QStringLiteral("POINT2"));
        Vtl15CtoR35Transport container;
        container.telegramList().append(into);
        container.telegramList().append(up);
        container.telegramList().append(other);
        QCOMPARE(int(transport.processTelegram(&container, true)), int(Status_Ok));
        QCOMPARE(transport.trackedPath(), QStringList{QStringLiteral("POINT2")});
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(transport.current(), QString::number(kPin)));

        addFault(*m_simulator, QStringLiteral("drop@4*1"));
        const int changes = m_simulator->counter()->count(kDirectoryChange);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, true)), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kDirectoryChange), changes + 2);
        QCOMPARE(transport.trackedPath(), QStringList{QStringLiteral("POINT2")});
    }

    // Without an access code, or on a link that does not reconnect by itself, a loss is
    // reported at once.
    void lossWithoutReconnection_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("withDescriptor");
        QTest::addColumn<bool>("withCode");
        QTest::newRow("no access code") << true << true << false;
        // An access code alone is no analyzer to reconnect to.
        QTest::newRow("no present analyzer") << true << false << true;
        QTest::newRow("link without reconnection") << false << true << true;
    }

    void lossWithoutReconnection()
    {
        QFETCH(bool, batch);
        QFETCH(bool, withDescriptor);
        QFETCH(bool, withCode);
        Transport transport(batch);
        QVERIFY(openSession(transport));
        m_units.setPresentUnit(
            Vtl15CmgAnalyzerUnit(withDescriptor ? Vtl15Imd(transport.current()) : Vtl15Imd(),
                                 withCode ? QVariant(int(kPin)) : QVariant()));
        addFault(*m_simulator, QStringLiteral("drop@4*1"));
        const int logins = m_simulator->counter()->count(kLogin);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, true)), int(Status_NotConnected));
        QCOMPARE(m_simulator->counter()->count(kLogin), logins);
    }

    // A link that stays gone ends the call after one reconnection window: the last attempt
    // failed to open, which is neither a lost nor a silent link.
    void reconnectionEndsWhenTheLinkStaysGone()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        QVERIFY(loseTheAnalyzer(transport));

        QElapsedTimer clock;
        clock.start();
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(transport.processTelegram(&status, true)), int(Status_OpenError));
        QVERIFY2(clock.elapsed() >= kWindowMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < kWindowMs + 3000, qPrintable(QString::number(clock.elapsed())));
    }

    // An analyzer that never answers the status (in the telegram and in every login) keeps the
    // link silent: window follows window, with logins all along, until the user terminates, and
    // the request ends the call at once.
    void silentLinkReconnectsUntilTerminated()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(transport.current(), QString::number(kPin)));
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 50);
        addFault(*m_simulator, QStringLiteral("silence@4"));
        const int logins = m_simulator->counter()->count(kLogin);

        static constexpr unsigned int kTerminateAtMs = kWindowMs * 5 / 2;
        Status result = Status_Undefined;
        const qint64 elapsed = terminatedAfter(transport, kTerminateAtMs, result);
        QCOMPARE(int(result), int(Status_Terminated));
        QVERIFY2(elapsed >= kTerminateAtMs, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < kTerminateAtMs + kAttemptMs + 500, qPrintable(QString::number(elapsed)));
        // More attempts than one window holds.
        QVERIFY2(m_simulator->counter()->count(kLogin) - logins > int(kWindowMs / kAttemptMs) + 1,
                 qPrintable(QString::number(m_simulator->counter()->count(kLogin) - logins)));
    }

    // A termination request reaches a single telegram that waits for its answer, although no
    // public operation runs: the call ends at once instead of waiting out every repeat.
    void terminationReachesASingleTelegram()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 2000);
        addFault(*m_simulator, QStringLiteral("silence@4*1"));
        Status result = Status_Undefined;
        const qint64 elapsed = terminatedAfter(transport, 200, result);
        QCOMPARE(int(result), int(Status_Terminated));
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));

        // The request ended with its call: the next telegram is answered.
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, kAnswerMs);
        Vtl15CtsR35AnalyzerStatus next;
        QCOMPARE(int(transport.processTelegram(&next, false)), int(Status_Ok));
    }

    // A termination request during the pause between attempts ends a single telegram within
    // about one sleep step: the transport is busy while it reconnects.
    void terminationEndsTheReconnection()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        QVERIFY(loseTheAnalyzer(transport));

        Status result = Status_Undefined;
        const qint64 elapsed = terminatedAfter(transport, kWindowMs / 3, result);
        QCOMPARE(int(result), int(Status_Terminated));
        QVERIFY2(elapsed < kWindowMs / 3 + kAttemptMs + 500, qPrintable(QString::number(elapsed)));
    }

    // A packet terminated by the user while the link is up is cancelled at the analyzer with an
    // empty transport container.
    void terminatedPacketSendsTheEmptyContainer()
    {
        Transport transport;
        QVERIFY(openSession(transport));
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 2000);
        Vtl15CmoR35Packet members;
        members.append(containerOf(Vtl15CtsR35AnalyzerStatus()));
        Vtl15CtoR35Packet packet;
        packet.setPacket(&members);
        addFault(*m_simulator, QStringLiteral("silence@63*1"));
        const int containers = m_simulator->counter()->count(kContainer);

        std::thread user([this, &transport, containers]() {
            // The user stops the packet once it reached the analyzer and waits for its answer.
            QElapsedTimer waited;
            waited.start();
            while (m_simulator->counter()->count(kContainer) == containers
                   && waited.elapsed() < VtlTest::kWaitTimeoutMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            transport.requestTerminate();
        });
        QElapsedTimer clock;
        clock.start();
        const Status result = transport.processTelegram(&packet, true);
        user.join();
        QCOMPARE(int(result), int(Status_Terminated));
        QVERIFY(clock.elapsed() < 2000);
        QTRY_COMPARE(m_simulator->counter()->count(kContainer), containers + 2);
    }

private:
    void startSimulator(quint16 port)
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = port;
        options.cardFolder = m_card.path();
        Vtl::SimR35Identity identity;
        identity.serialNumber = kSerial;
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        if (!m_simulator->start())
            m_simulator.reset();
    }

    // Runs one packet telegram while another thread asks the transport to terminate after
    // terminateAtMs; gives the call's result and how long it took, in ms.
    static qint64 terminatedAfter(Transport& transport, unsigned int terminateAtMs, Status& result)
    {
        std::thread user([&transport, terminateAtMs]() {
            std::this_thread::sleep_for(std::chrono::milliseconds(terminateAtMs));
            transport.requestTerminate();
        });
        QElapsedTimer clock;
        clock.start();
        Vtl15CtsR35AnalyzerStatus status;
        result = transport.processTelegram(&status, true);
        const qint64 elapsed = clock.elapsed();
        user.join();
        return elapsed;
    }

    // Drops the open link while no unit is present, so that it is not taken up again, and then
    // takes the analyzer away for good: the unit comes back, its analyzer does not.
    bool loseTheAnalyzer(Transport& transport)
    {
        addFault(*m_simulator, QStringLiteral("drop@4*1"));
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15CtsR35AnalyzerStatus lost;
        if (transport.processTelegram(&lost, false) != Status_NotConnected)
            return false;
        m_simulator.reset();
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(transport.current(), QString::number(kPin)));
        return true;
    }

    bool openSession(Transport& transport)
    {
        auto found = transport.analyzers();
        if (found.size() != 1)
            return false;
        return transport.open(*found.front(), QString::number(kPin)) == Status_Ok;
    }

    QTemporaryDir m_card;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    quint16 m_port = 0;
};

QTEST_GUILESS_MAIN(TstVtl15IctR35TcpSocketBatch)
#include "tst_vtl15ictr35tcpsocketbatch.moc"
