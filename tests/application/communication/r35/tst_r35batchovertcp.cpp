// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
// The batch spooler over the batch TCP link against the analyzer simulator on loopback: the due
// members go out as one packet and each gets its own answers back from the analyzer.
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CctR35TaskSpoolerBatch.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15IctR35TcpSocketBatch.h"
#include "Vtl15IetR35Processor.h"
#include "Vtl15ItgR35.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");
// The simulated analyzer is created with this PIN, and the link opens it with the same number as
// text, so both ends must use the one constant.
constexpr quint16 kPin = 321;
// The key the simulator's counter is asked for, before and after the batch runs; the test checks
// the difference between the two counts.
constexpr int kPacketMembers = 63;

// The handlers' exchange straight through one link, as the transfer commander's is through the
// present one: the answer must come with error code Ok.
class LinkProcessor final : public Vtl15IetR35Processor
{
public:
    explicit LinkProcessor(Vtl15Ict& link)
        : m_link(link)
    {
    }
    // A failed exchange returns its own status before the error code is looked at. An exchange
    // that went through but left any code other than Ok on the telegram becomes
    // Status_OperationError.
    Status process(Vtl15ItgR35* telegram) override
    {
        const Status sent = m_link.processTelegram(telegram, true);
        if (sent != Status_Ok)
            return sent;
        return telegram->errorCode() == Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok
            ? Status_Ok
            : Status_OperationError;
    }

private:
    // Not owned. In BatchLink the processor is a member of the very link it refers to, so the
    // reference cannot outlive the link.
    Vtl15Ict& m_link;
};

// The batch TCP link with the R35 batch spooler on it.
class BatchLink final : public Vtl15IctR35TcpSocketBatch
{
public:
    BatchLink()
        : Vtl15IctR35TcpSocketBatch(kModule)
        , m_processor(*this)
        , m_spooler(this, &m_processor)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15CctR35TaskSpoolerBatch& spooler() { return m_spooler; }

private:
    // The order of these members matters: the spooler is given the address of the processor, so it
    // is declared after it, constructed later and destroyed first.
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_GSM};
    LinkProcessor m_processor;
    // Mutable because the const taskSpooler() has to hand out a non-const pointer to it.
    mutable Vtl15CctR35TaskSpoolerBatch m_spooler;
};

} // namespace

class TstR35BatchOverTcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        // The tracker is a process-wide instance, so these shorter waits apply beyond this object
        // until cleanupTestCase() restores the defaults.
        Tracker::instance()->setTimeout(Tracker::Timeout_Connect, 1000);
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 1000);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // Port 0 leaves the choice of a free port to the system, so the test does not depend on a
        // fixed one.
        options.port = 0;
        options.cardFolder = m_card.path();
        Vtl::SimR35Identity identity;
        identity.serialNumber = kSerial;
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        // The real port is known only after the start. The last field after a colon is taken, so
        // an endpoint ending in ":50123" gives 50123.
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, kSerial, QStringLiteral("127.0.0.1"), port)});
        Vtl15CctAddressStorage::instance()->clear();
    }

    void cleanupTestCase()
    {
        // The simulator ends while the card folder it was given still exists, since m_card lives
        // as long as the test object.
        m_simulator.reset();
        Tracker::instance()->restoreDefaults();
        // The factory was given a pointer to a member of this object, so the module is taken out
        // before the object goes.
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    void membersOfOnePacket()
    {
        BatchLink link;
        auto found = link.analyzers();
        // A different count ends the test here, so front() is never called on an empty result.
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(link.open(*found.front(), QString::number(kPin))), int(Status_Ok));

        // The three operations are declared before the batch, which gets only their addresses, and
        // so they outlive it.
        Vtl15CmotTimePlot plot(Wire_L1 | Wire_L2 | Wire_L3, true);
        Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false,
                                           false);
        Vtl15CmotDirectoryList list;
        Vtl15CmotBatch batch;
        batch.addOperation(&plot);
        batch.addOperation(&measurements);
        batch.addOperation(&list);
        const int containers = m_simulator->counter()->count(kPacketMembers);
        QCOMPARE(int(link.spooler().process(batch)), int(Status_Ok));

        // One container per member, all in the one packet.
        QCOMPARE(m_simulator->counter()->count(kPacketMembers), containers + 3);
        for (const Vtl15Imo* member :
             std::initializer_list<const Vtl15Imo*>{&plot, &measurements, &list}) {
            // The batch's Ok alone would not show that each member was answered, so every member
            // is checked for being processed and for its own status.
            QVERIFY(batch.isProcessed(member));
            QCOMPARE(int(member->status()), int(Status_Ok));
        }
        const Vtl15CmlR35 data = link.spooler().liveHandler().pointData();
        // Values are looked at as well as statuses: a member could report Ok although nothing
        // reached the point data.
        QVERIFY(!std::isnan(data.timePlot().value(Wire_L1, 0)));
        QVERIFY(data.parameters().aggregateValues() != nullptr);
        QVERIFY(!list.entries().isEmpty());
        QCOMPARE(int(link.close(false)), int(Status_Ok));
    }

private:
    QTemporaryDir m_card;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
    FakeNetworkUnits m_units;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

QTEST_GUILESS_MAIN(TstR35BatchOverTcp)
#include "tst_r35batchovertcp.moc"
