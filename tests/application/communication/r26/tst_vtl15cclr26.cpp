// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_testfakes vtl_simulator
// The R26 live handler against the simulated R26 analyzer on a pseudo-terminal, logged in with its
// PIN: the telegrams of each tab's tick in order, the cluster members they fill, the reset table
// of the phase answers, the pending reset a failing run used up, the time base of 60 Hz mains, one
// reset interpreter per cluster copy and the GUI side's try-lock.

#include "VtlTest.h"

#include "FakeModule.h"
#include "R26TestLink.h"
#include "SimFaults.h"
#include "SimR26Peer.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CclR26.h"
#include "Vtl15CclR26LiveModeMeasurementsResetInterpreter.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"
#include "Vtl15IalR26.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QTemporaryDir>

#include <QtCore/QWriteLocker>

#include <memory>

using namespace Vtl15;

namespace {

// The simulated identity, the fake module in the factory and the handler's module source all take
// this one name, so the three agree on the model.
const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 7;
// Index in the total values at which the phase record holds the frequency that setMainsFrequency()
// puts into the simulator's answers.
constexpr int kFrequencyQuantity = 5;

// A request frame as text: the command code and the fields its codec decodes.
QString describe(const QByteArray& frame)
{
    // The first two bytes select the codec. A code without a branch below comes back as plain
    // text, which is how the analyzer status row gets "OS" and "OV".
    const QByteArray code = frame.left(2);
    if (code == "Ob") {
        Vtl15CtmR26BaseParametersGet telegram;
        // The frame is decoded by the telegram class itself. One it refuses turns into "Ob ?", so
        // the comparison fails with a readable text instead of with default field values.
        if (telegram.setRequest(frame) != Status_Ok)
            return QStringLiteral("Ob ?");
        return QStringLiteral("Ob f%1 w%2")
            .arg(telegram.baseParameters().frameType())
            .arg(int(telegram.baseParameters().wire()));
    }
    if (code == "Od") {
        Vtl15CtmR26LiveGet telegram;
        if (telegram.setRequest(frame) != Status_Ok)
            return QStringLiteral("Od ?");
        const Vtl15CmmR26LiveModeHarmonicsPhase& record = telegram.liveValues();
        // Phase values and harmonics share the command "Od", and the frame type tells which half
        // of the record to read. For a phase frame w is a wire mask: 15 stands for L1, L2, L3 and
        // N together.
        if (record.frameType() == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase)
            return QStringLiteral("Od f0 w%1").arg(record.phase().wires());
        // Here w is a single wire and q the requested quantity mask. Harmonics of L1 with 0 as
        // second constructor argument give "Od f1 w1 q19", with 1 they give q112.
        return QStringLiteral("Od f1 w%1 q%2")
            .arg(int(record.harmonics().wire()))
            .arg(record.harmonics().quantities());
    }
    if (code == "Oo") {
        Vtl15CtmR26OscillogramGet telegram;
        if (telegram.setRequest(frame) != Status_Ok)
            return QStringLiteral("Oo ?");
        const Vtl15CmmR26OscillogramValues& record = telegram.oscillogram();
        // v and c are channel masks for voltage and current. Three wires with current give "v7
        // c7", while L1 without current gives "v1 c0".
        return QStringLiteral("Oo t%1 v%2 c%3 p%4")
            .arg(record.frameType())
            .arg(record.channels(Vtl15CmmR26OscillogramValues::Quantity_Voltage))
            .arg(record.channels(Vtl15CmmR26OscillogramValues::Quantity_Current))
            .arg(record.periods());
    }
    return QString::fromLatin1(code);
}

// Order and repetitions are kept, so comparing the result with an expected list checks the number
// of telegrams and their sequence as well as their content.
QStringList describeAll(const QList<QByteArray>& frames)
{
    QStringList texts;
    for (const QByteArray& frame : frames)
        texts << describe(frame);
    return texts;
}

// The cluster members that differ from a new cluster's.
QStringList filled(const Vtl15CclR26DataCluster& cluster)
{
    // A default-constructed cluster is the baseline. A member that took an answer equal to its
    // default would not be listed, so the simulator's answers have to differ from the defaults.
    const Vtl15CclR26DataCluster fresh;
    QStringList members;
    if (cluster.oscillogram() != fresh.oscillogram())
        members << "oscillogram";
    if (cluster.shared() != fresh.shared())
        members << "shared";
    if (cluster.currentPhase() != fresh.currentPhase())
        members << "currentPhase";
    if (cluster.referencePhase() != fresh.referencePhase())
        members << "referencePhase";
    if (cluster.phasor() != fresh.phasor())
        members << "phasor";
    // The suffix is the numeric wire value, so L3 is reported as "harmonics4" and N as
    // "harmonics8". The list follows the order of these checks, not that of the telegrams, and
    // expected lists must do the same.
    for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        if (cluster.harmonics(wire) != fresh.harmonics(wire))
            members << QStringLiteral("harmonics%1").arg(int(wire));
    }
    if (cluster.version() != fresh.version())
        members << "version";
    if (cluster.analyzer() != fresh.analyzer())
        members << "analyzer";
    return members;
}

float frequencyOf(const Vtl15CmmR26LiveModePhase& phase)
{
    // A record emptied by a reset reads as an invalid float here, which lets the reset tests tell
    // "no answer taken" from a real value.
    return phase.totalValues().quantity(kFrequencyQuantity);
}

// Maps the row names of tick_data() to operations. An unknown name gives nullptr and both tick
// tests dereference the result, so a new row there needs a branch here.
std::shared_ptr<Vtl15Imo> operationOf(const QString& tab)
{
    // The last argument is the resolution. With 3 the tick is expected to ask for frame type 2,
    // with 1 in the branch below for frame type 0; refused() covers the value 2.
    if (tab == "waveforms")
        return std::make_shared<Vtl15CmotWaveforms>(Wire_L1 | Wire_L2 | Wire_L3, true, 3);
    if (tab == "waveforms half rate")
        return std::make_shared<Vtl15CmotWaveforms>(Wire_L1, false, 1);
    if (tab == "timeplot")
        return std::make_shared<Vtl15CmotTimePlot>(Wire_L1 | Wire_L2 | Wire_L3, true);
    if (tab == "measurements")
        return std::make_shared<Vtl15CmotMeasurements>(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true,
                                                       false, false);
    if (tab == "phasor")
        return std::make_shared<Vtl15CmotPhasor>(Wire_L1 | Wire_L2 | Wire_L3, true);
    // The combined wires are cast back to Wire because the constructor takes that type. The
    // handler splits the mask again and sends one telegram for L1 and one for L3.
    if (tab == "harmonics L1 L3")
        return std::make_shared<Vtl15CmotHarmonics>(Wire(int(Wire_L1 | Wire_L3)), 0);
    if (tab == "harmonics power N")
        return std::make_shared<Vtl15CmotHarmonics>(Wire_N, 1);
    if (tab == "analyzer status")
        return std::make_shared<Vtl15CmotAnalyzerStatus>();
    return nullptr;
}

// Counts what it was handed by the live controller.
class Adapter final : public Vtl15IalR26
{
public:
    // Takes down the names of the filled members during the call instead of keeping the cluster
    // reference, so the test can compare them after the controller has returned.
    Status adapt(Vtl15Imo::Operation operation, const Vtl15CclR26DataCluster& cluster) override
    {
        last = operation;
        members = filled(cluster);
        return Status_Ok;
    }
    // Stays Undefined until adapt() runs, so busyClusterNotReady() can tell that no cluster was
    // handed over.
    Vtl15Imo::Operation last = Vtl15Imo::Operation_Undefined;
    QStringList members;
};

} // namespace

// Qt Test calls init() and cleanup() around each data row, so each row gets its own simulator,
// logged-in link and installed module. A mains frequency or fault set by one row cannot reach the
// next.
class TstVtl15CclR26 : public QObject
{
    Q_OBJECT

private:
    // Holds the port registry file of the simulator made in init(). The folder outlives the single
    // rows and is removed with the test object.
    QTemporaryDir m_ports;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // The simulator's analyzer, owned by it.
    Vtl::SimR26Peer* m_peer = nullptr;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
    // Owned here because the factory is handed a plain pointer. It has to be taken out of the
    // factory before it is destroyed.
    std::unique_ptr<VtlTest::FakeModule> m_module;

    // One R26 analyzer of the test model on a pseudo-terminal, its port listed in registryFile.
    Vtl::SimOptions simulatorOptions(const QString& registryFile = QString()) const
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        // The default path belongs to the simulator from init(). A second simulator running beside
        // it passes its own path, as simulatorTick() does.
        options.registryFile =
            registryFile.isEmpty() ? m_ports.filePath(QStringLiteral("ports")) : registryFile;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        return options;
    }

    // The login with the analyzer's PIN, which opens its live telegrams.
    static Status login(VtlTest::R26TestLink& link)
    {
        // Static and given its link as a parameter, so that init() and simulatorTick() can each
        // log in on the link they opened.
        Vtl15CtcR26ConnectionBegin begin;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        begin.setPin(pin);
        return link.process(&begin);
    }

    // After the next `after` requests, count requests get a status answer with this operation
    // status byte.
    void statusAnswers(int operationStatus, int count = 1, int after = 0)
    {
        // No command is named in the fault, so requests are counted whatever they ask for. Add it
        // directly before the run that should fail, because an earlier request would use up the
        // skip or the fault.
        Vtl::SimFault fault;
        fault.kind = Vtl::SimFault::Kind_ErrorCode;
        fault.argument = operationStatus;
        fault.remaining = count;
        fault.skip = after;
        m_simulator->faults()->add(fault);
    }

    // A handler on the link with a connected unit of the test model.
    std::unique_ptr<Vtl15CclR26> handler()
    {
        // The handler gets a plain pointer to the link and so must be gone before cleanup() resets
        // it; the tests keep it in a local variable for that.
        auto live = std::make_unique<Vtl15CclR26>(m_link.get());
        // Both hooks are replaced by fixed answers, so a run does not depend on a device being
        // registered as connected. refused() swaps the first one to get the opposite case.
        live->operationProcessor().setConnectionCheck([] { return true; });
        live->operationProcessor().setModuleSource([] { return kModule; });
        return live;
    }

    // The measurements tab's answers with the mains frequency of each as its mark.
    static void measure(Vtl15CclR26& live, Vtl::SimR26Peer& peer, float mark)
    {
        // Set before the run, so the answer carries the mark. Reading the frequency of the current
        // and the reference record afterwards tells which answer each of them took last.
        peer.setMainsFrequency(mark);
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        QCOMPARE(live.execute(measurements), Status_Ok);
    }

private slots:
    // The order matters: the endpoint and the peer are taken from a started simulator, and the
    // login needs the open link. A failed check ends init(), and Qt Test then skips the test
    // function.
    void init()
    {
        QVERIFY(m_ports.isValid());
        m_simulator = std::make_unique<Vtl::SimThread>(simulatorOptions());
        QVERIFY(m_simulator->start());
        m_peer = m_simulator->r26Peer();
        QVERIFY(m_peer);
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        QCOMPARE(login(*m_link), Status_Ok);
        // Drops the login telegrams, so that received() holds just what the handler under test
        // sends.
        m_peer->clearReceived();
        m_module = std::make_unique<VtlTest::FakeModule>(kModule, QStringLiteral("R26"));
        Vtl15CagModuleFactory::instance()->installModule(m_module.get());
    }

    // Undoes init() from the users to the used: the module leaves the factory while it still
    // exists, and the link closes before its simulator stops. The peer pointer is cleared because
    // its owner is about to go.
    void cleanup()
    {
        Vtl15CagModuleFactory::instance()->removeModule(m_module.get());
        m_link.reset();
        m_peer = nullptr;
        m_simulator->stop();
        m_simulator.reset();
        m_module.reset();
    }

    void supportedOperations()
    {
        // Made without a link, since the set of supported operations has to be known before there
        // is any connection.
        Vtl15CclR26 live;
        QCOMPARE(live.supportedOperations(),
                 (QSet<Vtl15Imo::Operation>{
                     Vtl15Imo::Operation_Waveforms, Vtl15Imo::Operation_Timeplot,
                     Vtl15Imo::Operation_Measurements, Vtl15Imo::Operation_Phasor,
                     Vtl15Imo::Operation_Harmonics, Vtl15Imo::Operation_AnalyzerStatus}));
        QCOMPARE(live.requestInterharmonics(), Status_NotSupported);
        // wiresOf() splits a mask into single wires, the base for sending one harmonics telegram
        // per wire. An empty mask gives an empty list, not an error.
        QCOMPARE(Vtl15CclR26OperationProcessor::wiresOf(Wire_L1 | Wire_N),
                 (QList<Wire>{Wire_L1, Wire_N}));
        QCOMPARE(Vtl15CclR26OperationProcessor::wiresOf(0), QList<Wire>{});
    }

    // A row names the operation for operationOf(), the telegrams as describe() writes them, in
    // sending order, and the filled members in the order of filled().
    void tick_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("telegrams");
        QTest::addColumn<QStringList>("members");
        // The phase telegram after the oscillogram supplies the mains frequency for the time base.
        // That is why a waveform tick also fills both phase records, the first answer of a new
        // cluster going to current and reference alike.
        QTest::newRow("waveforms") << "waveforms" << QStringList{"Oo t2 v7 c7 p2", "Od f0 w0"}
                                   << QStringList{"oscillogram", "currentPhase", "referencePhase"};
        QTest::newRow("waveforms half rate")
            << "waveforms half rate" << QStringList{"Oo t0 v1 c0 p2", "Od f0 w0"}
            << QStringList{"oscillogram", "currentPhase", "referencePhase"};
        QTest::newRow("timeplot") << "timeplot" << QStringList{"Ob f10 w1"}
                                  << QStringList{"shared"};
        QTest::newRow("measurements") << "measurements" << QStringList{"Od f0 w15"}
                                      << QStringList{"currentPhase", "referencePhase"};
        // "Ob" serves two members: frame type 9 fills the phasor here, while frame type 10 fills
        // the shared values in the timeplot row.
        QTest::newRow("phasor") << "phasor" << QStringList{"Od f0 w0", "Ob f9 w1"}
                                << QStringList{"currentPhase", "referencePhase", "phasor"};
        QTest::newRow("harmonics L1 L3")
            << "harmonics L1 L3" << QStringList{"Od f1 w1 q19", "Od f1 w4 q19"}
            << QStringList{"harmonics1", "harmonics4"};
        QTest::newRow("harmonics power N")
            << "harmonics power N" << QStringList{"Od f1 w8 q112"} << QStringList{"harmonics8"};
        // The status telegram goes out before the version telegram, yet "version" comes first in
        // the members because filled() checks it first.
        QTest::newRow("analyzer status")
            << "analyzer status" << QStringList{"OS", "OV"} << QStringList{"version", "analyzer"};
    }

    void tick()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, telegrams);
        QFETCH(QStringList, members);
        auto live = handler();
        const std::shared_ptr<Vtl15Imo> operation = operationOf(tab);
        QCOMPARE(live->execute(*operation), Status_Ok);
        // Compared straight after the run, while the peer has seen nothing but this one tick.
        QCOMPARE(describeAll(m_peer->received()), telegrams);
        QCOMPARE(filled(live->cluster()), members);

        Adapter adapter;
        live->setLiveAdapter(&adapter);
        // Pairs each operation kind with the request method the GUI side calls for it. value()
        // gives a null member pointer for a missing key, so each kind that operationOf() builds
        // needs an entry.
        const QMap<Vtl15Imo::Operation, Status (Vtl15CclR26::*)()> requests{
            {Vtl15Imo::Operation_Waveforms, &Vtl15CclR26::requestWaveforms},
            {Vtl15Imo::Operation_Timeplot, &Vtl15CclR26::requestTimeplot},
            {Vtl15Imo::Operation_Measurements, &Vtl15CclR26::requestMeasurements},
            {Vtl15Imo::Operation_Phasor, &Vtl15CclR26::requestPhasor},
            {Vtl15Imo::Operation_Harmonics, &Vtl15CclR26::requestHarmonics},
            {Vtl15Imo::Operation_AnalyzerStatus, &Vtl15CclR26::requestAnalyzerStatus}};
        // The second half of the tick: the request hands the cluster filled by execute() to the
        // adapter, which must see the same kind and the same members.
        QCOMPARE(((*live).*requests.value(operation->type()))(), Status_Ok);
        QCOMPARE(adapter.last, operation->type());
        QCOMPARE(adapter.members, members);
    }

    // Shares the rows of tick(); the test below reads the tab and the members and leaves the
    // telegrams column alone.
    void simulatorTick_data() { tick_data(); }

    // The same ticks against the simulated R26 analyzer, after a login with its PIN.
    void simulatorTick()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, members);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Runs beside the simulator from init(), hence the registry file in a folder of its own.
        Vtl::SimThread simulator(simulatorOptions(folder.filePath(QStringLiteral("ports"))));
        QVERIFY(simulator.start());
        VtlTest::R26TestLink link(simulator.endpoint());
        QVERIFY(link.isOpen());
        QCOMPARE(login(link), Status_Ok);

        // handler() would bind to m_link, so the handler for the second link is put together here
        // with the same two hooks.
        Vtl15CclR26 live(&link);
        live.operationProcessor().setConnectionCheck([] { return true; });
        live.operationProcessor().setModuleSource([] { return kModule; });
        const std::shared_ptr<Vtl15Imo> operation = operationOf(tab);
        QCOMPARE(live.execute(*operation), Status_Ok);
        QCOMPARE(filled(live.cluster()), members);
        simulator.stop();
    }

    // Refused before anything is sent; the handler's cluster keeps its data.
    void refused_data()
    {
        // kind selects the set-up: 0 and 1 choose an operation the handler must refuse, 2 a valid
        // one with the connection check answering false.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("resolution 2") << 0 << int(Status_ArgumentInvalid);
        QTest::newRow("interharmonics") << 1 << int(Status_ArgumentInvalid);
        QTest::newRow("not connected") << 2 << int(Status_NotConnected);
    }

    void refused()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        auto live = handler();
        // Gives the cluster data that a wrongly handled refusal could lose. The telegram of this
        // run is cleared next, so the later check for no telegrams covers the refused call alone.
        measure(*live, *m_peer, 50.0f);
        m_peer->clearReceived();
        // A copy, not a reference, so it keeps the state from before the call whatever happens to
        // the handler's own cluster.
        const Vtl15CclR26DataCluster before = live->cluster();
        std::shared_ptr<Vtl15Imo> operation;
        switch (kind) {
        case 0: operation = std::make_shared<Vtl15CmotWaveforms>(Wire_L1, true, 2); break;
        case 1: operation = std::make_shared<Vtl15CmotInterharmonics>(Wire_L1); break;
        default: operation = std::make_shared<Vtl15CmotMeasurements>(Wire_L1, true, false, false);
        }
        // Qt Test fails a function when an announced message does not appear, so the warning is
        // announced just for the kind that logs it.
        if (kind == 0)
            QTest::ignoreMessage(QtWarningMsg, "invalid resolution argument: 2");
        if (kind == 2)
            live->operationProcessor().setConnectionCheck([] { return false; });
        const Status result = live->process(*operation);
        QCOMPARE(int(result), status);
        QVERIFY(m_peer->received().isEmpty());
        QCOMPARE(filled(live->cluster()), filled(before));
        // filled() compares names of members and would miss a replaced value, so the frequency of
        // 50 set at the start is checked too.
        QCOMPARE(frequencyOf(live->cluster().currentPhase()), 50.0f);
    }

    // A procedure given an operation of another class refuses it without sending.
    void wrongClass()
    {
        auto live = handler();
        // One time plot serves both calls, because neither procedure accepts its class. The two
        // warnings differ in wording, and each must appear for the test to pass.
        Vtl15CmotTimePlot timePlot(Wire_L1, true);
        Vtl15CclR26DataCluster cluster;
        QTest::ignoreMessage(QtWarningMsg, "unable to cast argument");
        QCOMPARE(live->operationProcessor().processPhasor(timePlot, cluster),
                 Status_ArgumentInvalid);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument type");
        QCOMPARE(live->operationProcessor().processHarmonics(timePlot, cluster),
                 Status_ArgumentInvalid);
        QVERIFY(m_peer->received().isEmpty());
    }

    void emptyHarmonicsSendNothing()
    {
        // With no wire selected there is no telegram to build, so the run ends with Status_Ok. The
        // second argument, 7, has no effect on that.
        auto live = handler();
        Vtl15CmotHarmonics harmonics(Wire_None, 7);
        QCOMPARE(live->execute(harmonics), Status_Ok);
        QVERIFY(m_peer->received().isEmpty());
    }

    // A status answer instead of data: Status_OperationError, and the previous L1 harmonics stay
    // even when the failure comes on the second wire.
    void statusAnswerKeepsCluster()
    {
        auto live = handler();
        Vtl15CmotHarmonics first(Wire_L1, 0);
        QCOMPARE(live->execute(first), Status_Ok);
        const Vtl15CclR26DataCluster before = live->cluster();
        m_peer->clearReceived();
        m_peer->setMainsFrequency(60.0f);
        // The L1 answer comes with data, the L3 one is a status answer.
        statusAnswers(Vtl15ItgR26::OperationStatus_DeviceLocked, 1, 1);
        QTest::ignoreMessage(QtWarningMsg, "operation status: OperationStatus_DeviceLocked");
        // Asks for the other quantity set, q112 after q19, so an L1 answer that slipped into the
        // kept cluster would differ from the copy taken before.
        Vtl15CmotHarmonics both(Wire(int(Wire_L1 | Wire_L3)), 1);
        QCOMPARE(live->execute(both), Status_OperationError);
        // Both requests went out, so the L1 data had already arrived when L3 failed. The run must
        // therefore have filled a working copy that was dropped as a whole.
        QCOMPARE(describeAll(m_peer->received()), (QStringList{"Od f1 w1 q112", "Od f1 w4 q112"}));
        QCOMPARE(live->cluster().harmonics(Wire_L1), before.harmonics(Wire_L1));
        QCOMPARE(filled(live->cluster()), QStringList{"harmonics1"});
    }

    // New cluster: both, none, none, both, current; after a reset of a cluster that took answers:
    // none, none, both, current.
    void resetTable()
    {
        auto live = handler();
        const float none = invalidFloat();
        // Each pair is the expected current and reference frequency after one answer, the answers
        // being marked 41 to 45. Answers 42 and 43 go to neither record, so both still show 41; 44
        // goes to both; 45 moves the current record alone and leaves the reference at 44.
        const QList<QPair<float, float>> fresh{{41, 41}, {41, 41}, {41, 41}, {44, 44}, {45, 44}};
        for (int i = 0; i < fresh.size(); ++i) {
            measure(*live, *m_peer, 41.0f + i);
            QCOMPARE(frequencyOf(live->cluster().currentPhase()), fresh.at(i).first);
            QCOMPARE(frequencyOf(live->cluster().referencePhase()), fresh.at(i).second);
        }
        live->resetLiveMode();
        // The answers are marked 46 to 49 here. The first two are passed over and the emptied
        // records stay invalid, 48 fills both, and 49 reaches the current record alone.
        const QList<QPair<float, float>> afterReset{{none, none}, {none, none}, {48, 48}, {49, 48}};
        for (int i = 0; i < afterReset.size(); ++i) {
            measure(*live, *m_peer, 46.0f + i);
            const float current = frequencyOf(live->cluster().currentPhase());
            const float reference = frequencyOf(live->cluster().referencePhase());
            // Validity is compared first and the value just for valid entries, so the test does
            // not rely on how an invalid float compares with itself.
            QCOMPARE(isInvalidFloat(current), isInvalidFloat(afterReset.at(i).first));
            QCOMPARE(isInvalidFloat(reference), isInvalidFloat(afterReset.at(i).second));
            if (!isInvalidFloat(current))
                QCOMPARE(current, afterReset.at(i).first);
            if (!isInvalidFloat(reference))
                QCOMPARE(reference, afterReset.at(i).second);
        }
    }

    // A reset asked for before a run that fails is not lost with the dropped copy: the kept
    // cluster is emptied and the next answers follow the after-reset table.
    void failingRunKeepsResetMark_data()
    {
        QTest::addColumn<bool>("resetAsked");
        QTest::newRow("reset asked") << true;
        QTest::newRow("no reset") << false;
    }

    void failingRunKeepsResetMark()
    {
        QFETCH(bool, resetAsked);
        auto live = handler();
        // Five answers take the interpreter through the whole table of a new cluster, to the point
        // where further answers change the current record alone.
        for (int i = 0; i < 5; ++i)
            measure(*live, *m_peer, 50.0f);
        if (resetAsked)
            live->resetLiveMode();
        statusAnswers(Vtl15ItgR26::OperationStatus_DeviceLocked);
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        QCOMPARE(live->execute(measurements), Status_OperationError);
        QCOMPARE(filled(live->cluster()).isEmpty(), resetAsked);
        // The reset counts as used even though the run failed. Left pending, it would empty the
        // cluster again on the next run.
        QVERIFY(!live->operationProcessor().isResetPending());
        measure(*live, *m_peer, 51.0f);
        // After a reset the answer marked 51 is the first of the table and goes to neither record,
        // so the reference is invalid. Without one the reference still holds the 50 from the
        // start.
        QCOMPARE(isInvalidFloat(frequencyOf(live->cluster().referencePhase())), resetAsked);
    }

    // The oscillogram's time base comes from the analyzer's mains frequency.
    void mainsFrequency_data()
    {
        QTest::addColumn<float>("mains");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("hertz");
        // The mains values lie slightly off the nominal ones, so the handler has to choose the
        // nearest time base: 49.98 gives selector 0 and 50 Hz, 60.02 gives selector 1 and 60 Hz.
        QTest::newRow("50 Hz") << 49.98f << 0 << 50;
        QTest::newRow("60 Hz") << 60.02f << 1 << 60;
    }

    void mainsFrequency()
    {
        QFETCH(float, mains);
        QFETCH(int, selector);
        QFETCH(int, hertz);
        auto live = handler();
        m_peer->setMainsFrequency(mains);
        Vtl15CmotWaveforms waveforms(Wire_L1, false, 3);
        QCOMPARE(live->execute(waveforms), Status_Ok);
        QCOMPARE(int(live->cluster().oscillogram().frequency()), selector);
        QCOMPARE(live->cluster().oscillogram().frequencyHz(), hertz);
        // A following tick keeps the selector also when the phase answer has no frequency.
        m_peer->setMainsFrequency(invalidFloat());
        QCOMPARE(live->execute(waveforms), Status_Ok);
        QCOMPARE(int(live->cluster().oscillogram().frequency()), selector);
    }

    // Every copy of a cluster steps its own interpreter.
    void oneInterpreterPerCluster()
    {
        Vtl15CclR26DataCluster original;
        // One phase answer steps the interpreter out of its start state, so the copies have
        // something to take over.
        original.updatePhase(Vtl15CmmR26LiveModePhase());
        const int state = original.resetInterpreter().state();
        Vtl15CclR26DataCluster copy(original);
        Vtl15CclR26DataCluster assigned;
        // Assignment is tried apart from the copy constructor, because each of them has to give
        // the target an interpreter of its own.
        assigned = original;
        QVERIFY(&copy.resetInterpreter() != &original.resetInterpreter());
        QVERIFY(&assigned.resetInterpreter() != &original.resetInterpreter());
        QCOMPARE(copy.resetInterpreter().state(), state);
        QCOMPARE(assigned.resetInterpreter().isPrimed(), original.resetInterpreter().isPrimed());
        // One copy is stepped and the other reset. With a shared interpreter either call would
        // change the state of the original, which is compared next.
        copy.updatePhase(Vtl15CmmR26LiveModePhase());
        assigned.reset();
        QCOMPARE(original.resetInterpreter().state(), state);
        QVERIFY(copy.resetInterpreter().state() != state);
    }

    void invalidWire()
    {
        Vtl15CclR26DataCluster cluster;
        Vtl15CmmR26LiveModeHarmonics record;
        record.setWire(Wire_L2);
        QTest::ignoreMessage(QtWarningMsg, "invalid wire argument: 16");
        // Wire_PE, 16 in the warning, is not among the four wires the cluster keeps harmonics for.
        // Setting it is ignored with a warning, and reading it gives a default record. The
        // record's own wire, L2, makes it differ from that default.
        cluster.setHarmonics(Wire_PE, record);
        QTest::ignoreMessage(QtWarningMsg, "invalid wire argument: 16");
        QCOMPARE(cluster.harmonics(Wire_PE), Vtl15CmmR26LiveModeHarmonics());
        cluster.setHarmonics(Wire_L2, record);
        QCOMPARE(cluster.harmonics(Wire_L2), record);
    }

    // The GUI side never waits: a held cluster lock gives Status_NotReady.
    void busyClusterNotReady()
    {
        auto live = handler();
        Adapter adapter;
        live->setLiveAdapter(&adapter);
        {
            // The lock is held by the same thread that makes the request, so a request that waited
            // for it would hang here. The inner scope frees it before the second request, which
            // then succeeds even with an empty cluster.
            QWriteLocker locker(&live->clusterLock());
            QTest::ignoreMessage(QtWarningMsg, "unable to lock for read");
            QCOMPARE(live->requestMeasurements(), Status_NotReady);
        }
        QCOMPARE(adapter.last, Vtl15Imo::Operation_Undefined);
        QCOMPARE(live->requestMeasurements(), Status_Ok);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR26)
#include "tst_vtl15cclr26.moc"
