// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "AutomaticAccessoriesInfo.h"
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "R35PointTelegrams.h"
#include "SimR35Analyzer.h"
#include "SimR35RawTelegram.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtoR69pSimulatorTelegramChecker.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35MeasurementPointWrite.h"
#include "Vtl15IctR35TcpSocketLocalhost.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using Vtl::AutomaticAccessoriesInfo;
using VtlTest::FakeNetworkUnits;

namespace {

// Sends telegrams over one shared link to an analyzer simulator running in this process, and tells
// what really went out from what the link settled by itself by comparing the simulator's telegram
// counts before and after each call. initTestCase starts the simulator, registers its port as a
// network unit, scans and opens the session; the tests then reuse that session, and
// cleanupTestCase closes it before the simulator goes. The counts run on from test to test, so
// most checks take a baseline first. The few absolute counts hold only as long as no other test
// sends the same telegram.
const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kPin = 472;

// Telegram identifiers under which the simulator's counter is asked. A wrong number would make a
// check for an unchanged count pass for nothing, so the two spared ones are compared with the
// telegram's own identifier() in sparedTelegramIsAcknowledgedUnsent.
constexpr int kInfo = 3;
constexpr int kStatus = 4;
constexpr int kGsmAlarmList = 13;
constexpr int kPoint = 17;
constexpr int kAccessories = 29;
constexpr int kContainer = 63;

// The link under test with its surroundings fixed: GSM capabilities, no task spooler and the
// simulator's telegram checker. capabilities() hands out a pointer to a member, so it is valid
// only while the transport lives.
class Transport final : public Vtl15IctR35TcpSocketLocalhost
{
public:
    Transport()
        : Vtl15IctR35TcpSocketLocalhost(kModule)
    {
        setConnectPauseMs(0);
        // The link takes ownership of the checker. It is set in the constructor, so it is in place
        // before the first telegram can go out.
        setTelegramChecker(std::make_unique<Vtl15CtoR69pSimulatorTelegramChecker>());
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
};

} // namespace

// The link to the analyzer simulator on this computer against the simulator on loopback:
// found whatever the media settings say, the reads the simulator is spared never sent (alone
// acknowledged, in a container kept in place), and every write sent, taken or refused by the
// simulator.
class TstVtl15IctR35TcpSocketLocalhost : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the port is known only once the simulator runs, the unit needs that port,
    // and the scan needs the unit. A check that fails returns at once, so the later steps never
    // work on a simulator that did not start.
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; the number
        // chosen is read back from the endpoint below.
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        // Takes the text after the last colon: an endpoint ending in ":50123" gives 50123.
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, kSerial, QStringLiteral("127.0.0.1"), port)});
        // The simulator is looked for without any network medium switched on.
        m_units.setScanned(false, false);
        // The address storage is shared by the whole process. Emptying it before the scan keeps
        // leftover addresses out of the count of one expected below.
        Vtl15CctAddressStorage::instance()->clear();
        auto found = m_transport.analyzers();
        QCOMPARE(int(found.size()), 1);
        // front() is reached only after the count check, as it must not be called on an empty
        // result. The PIN goes in as text and has to match the number given to the simulator's
        // identity.
        QCOMPARE(int(m_transport.open(*found.front(), QString::number(kPin))), int(Status_Ok));
    }

    void cleanupTestCase()
    {
        // The session is closed while its peer still runs. The module is a member of this object
        // but is registered with a process-wide factory, so it has to be taken out before the
        // object is destroyed.
        m_transport.close(false);
        m_simulator.reset();
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    // A spared read alone is acknowledged and never reaches the simulator: the automatic
    // accessories and the GSM alarm list.
    void sparedTelegramIsAcknowledgedUnsent_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::newRow("automatic accessories") << kAccessories;
        QTest::newRow("GSM alarm list") << kGsmAlarmList;
    }

    void sparedTelegramIsAcknowledgedUnsent()
    {
        QFETCH(int, identifier);
        const int before = m_simulator->counter()->count(identifier);
        std::unique_ptr<Vtl15ItgR35> read;
        if (identifier == kAccessories)
            read = std::make_unique<AutomaticAccessoriesInfo>();
        else
            read = std::make_unique<Vtl15CtsR35GsmAlarmListRead>();
        // Guards the count below: were the identifier of the row not that of the telegram built,
        // the counter would be asked about something else and stay unchanged anyway.
        QCOMPARE(int(read->identifier()), identifier);
        QCOMPARE(int(m_transport.processTelegram(read.get(), true)), int(Status_Ok));
        // Status_Ok together with an unchanged count shows that the link gave the acknowledgement
        // itself.
        QCOMPARE(m_simulator->counter()->count(identifier), before);
    }

    // A spared read between two answered telegrams stays at its place, unanswered.
    void containerSendsOnlyWhatTheSimulatorAnswers()
    {
        Vtl15CtoR35Transport container;
        container.telegramList().append(Vtl15CtsR35AnalyzerStatus());
        container.telegramList().append(AutomaticAccessoriesInfo());
        container.telegramList().append(Vtl15CtsR35AnalyzerInfo());
        const int status = m_simulator->counter()->count(kStatus);
        const int info = m_simulator->counter()->count(kInfo);
        const int accessories = m_simulator->counter()->count(kAccessories);
        QCOMPARE(int(m_transport.processTelegram(&container, true)), int(Status_Ok));
        QCOMPARE(m_transport.lastStatus(), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kStatus), status + 1);
        QCOMPARE(m_simulator->counter()->count(kInfo), info + 1);
        QCOMPARE(m_simulator->counter()->count(kAccessories), accessories);

        const Vtl15CmoR35TelegramList& list = container.telegramList();
        QCOMPARE(list.count(), 3);
        // The cast checks the concrete type at index 1, so a list with the right length but
        // shifted members fails here.
        QVERIFY(dynamic_cast<const AutomaticAccessoriesInfo*>(list.at(1)));
        const auto* answered = dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(list.at(2));
        QVERIFY(answered);
        // The telegram was appended without a serial number, so finding the simulator's one shows
        // that the answer reached the member in the caller's own container.
        QCOMPARE(answered->record().serialNumber().trimmed(), kSerial);
    }

    // Spared telegrams first, last or side by side come back to their own places; the answered
    // ones keep their order. A letter a member: P accessories read (spared), S status, I identity.
    void sparedTelegramsKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("members");
        QTest::newRow("spared first") << QStringLiteral("PSI");
        QTest::newRow("spared last") << QStringLiteral("SIP");
        QTest::newRow("spared pair inside") << QStringLiteral("SPPI");
        QTest::newRow("spared around") << QStringLiteral("PSPIP");
    }

    void sparedTelegramsKeepTheirPlaces()
    {
        QFETCH(QString, members);
        Vtl15CtoR35Transport container;
        // Any letter other than P and S becomes an identity read, here and in the check below.
        // "PSPIP" gives five members with the spared ones at 0, 2 and 4, of which only those at 1
        // and 3 may reach the simulator.
        for (const QChar member : members) {
            if (member == QLatin1Char('P'))
                container.telegramList().append(AutomaticAccessoriesInfo());
            else if (member == QLatin1Char('S'))
                container.telegramList().append(Vtl15CtsR35AnalyzerStatus());
            else
                container.telegramList().append(Vtl15CtsR35AnalyzerInfo());
        }
        const int accessories = m_simulator->counter()->count(kAccessories);
        const int status = m_simulator->counter()->count(kStatus);
        QCOMPARE(int(m_transport.processTelegram(&container, true)), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kAccessories), accessories);
        QCOMPARE(m_simulator->counter()->count(kStatus), status + 1);

        const Vtl15CmoR35TelegramList& list = container.telegramList();
        // Checked before the loop, which indexes the list by the positions of the letters.
        QCOMPARE(list.count(), members.size());
        for (int i = 0; i < members.size(); ++i) {
            const Vtl15ItgR35* member = list.at(i);
            // The index serves as the failure message, telling which member of the row was out of
            // place.
            const QByteArray where = QByteArray::number(i);
            if (members.at(i) == QLatin1Char('P')) {
                QVERIFY2(dynamic_cast<const AutomaticAccessoriesInfo*>(member), where);
            } else if (members.at(i) == QLatin1Char('S')) {
                QVERIFY2(dynamic_cast<const Vtl15CtsR35AnalyzerStatus*>(member), where);
            } else {
                const auto* info = dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(member);
                QVERIFY2(info, where);
                QCOMPARE(info->record().serialNumber().trimmed(), kSerial);
            }
        }
    }

    // A container of spared telegrams only still goes out, empty.
    void containerOfSparedTelegramsGoesOutEmpty()
    {
        Vtl15CtoR35Transport container;
        container.telegramList().append(AutomaticAccessoriesInfo());
        const int containers = m_simulator->counter()->count(kContainer);
        QCOMPARE(int(m_transport.processTelegram(&container, true)), int(Status_Ok));
        QCOMPARE(m_simulator->counter()->count(kContainer), containers + 1);
        // An absolute count: it covers the whole run of the simulator, so it also fails if an
        // earlier test let this read through.
        QCOMPARE(m_simulator->counter()->count(kAccessories), 0);
        QCOMPARE(container.telegramList().count(), 1);
    }

    // Every write goes out, alone or in a container: the point writes reach the simulator and are
    // kept; a write it does not take comes back refused, never acknowledged unwritten.
    void everyWriteReachesTheSimulator()
    {
        // The point telegram of the simulated analyzer's firmware.
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> alone =
            R35PointTelegrams::createWrite(R35PointTelegrams::kFrameOnly);
        QVERIFY(alone);
        // Point 1 is read from the simulator's only analyzer and written back to it, so the record
        // is one it already knows.
        alone->setRecord(m_simulator->analyzer(0)->point(1));
        const int points = m_simulator->counter()->count(kPoint);
        QCOMPARE(int(m_transport.processTelegram(alone.get(), true)), int(Status_Ok));
        // The call's status and the telegram's error code are separate results: the first is about
        // the exchange, the second is the analyzer's verdict on this telegram. Both are needed to
        // call the write taken.
        QCOMPARE(int(alone->errorCode()), int(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok));
        QCOMPARE(m_simulator->counter()->count(kPoint), points + 1);
        // Absolute as well, so no test that runs earlier may write a point.
        QCOMPARE(m_simulator->analyzer(0)->writtenPointCount(), 1);

        Vtl15CtoR35Transport container;
        container.telegramList().append(*alone);
        // A bare telegram made of an identifier and the write operation, used as the write that
        // the simulator refuses.
        container.telegramList().append(Vtl::SimR35RawTelegram(
            Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_CalibrationData,
            Vtl15CmtR35ProtocolConsts::TelegramOperation_Write));
        QCOMPARE(int(m_transport.processTelegram(&container, true)), int(Status_Ok));
        // Counted from the baseline taken before the first write: one sent alone and one in the
        // container make two.
        QCOMPARE(m_simulator->counter()->count(kPoint), points + 2);
        const Vtl15CmoR35TelegramList& list = container.telegramList();
        QCOMPARE(list.count(), 2);
        QCOMPARE(int(list.at(0)->errorCode()),
                 int(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok));
        // The container as a whole came back with Status_Ok, so the refusal shows only in the
        // member's error code. Any code but Ok will do.
        QVERIFY(list.at(1)->errorCode() != Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
    }

private:
    VtlTest::FakeModule m_module{kModule, QStringLiteral("WA")};
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // Declared last and therefore destroyed first, ahead of the simulator, the units and the
    // module it works with.
    Transport m_transport;
};

QTEST_GUILESS_MAIN(TstVtl15IctR35TcpSocketLocalhost)
#include "tst_vtl15ictr35tcpsocketlocalhost.moc"
