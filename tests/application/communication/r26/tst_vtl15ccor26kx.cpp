// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_simulator
// The R26kx serial-port settings against the simulated analyzer on a pseudo-terminal: a read
// fills the operation only from a real answer, a change reaches the analyzer and then moves the
// computer's RS-232 line, and the R26kx spooler routes each kind to its handler.

#include "R26TestLink.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CcoR26kx.h"
#include "Vtl15CctR26kxTaskSpooler.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15IctSerial.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;
using QSP = QSerialPort;

namespace {

constexpr int kPin = 7;

// An RS-232 link that only keeps its line settings.
class SerialLine final : public Vtl15IctSerial
{
public:
    SerialLine()
        : Vtl15IctSerial(QStringLiteral("OQT-R26KX"))
    {
        // Preset to a name no test operation carries, so changeMovesTheLine() can see that a
        // change keeps it.
        m_line.setPortName(QStringLiteral("ttyS7"));
    }

    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    // Telegrams travel over the R26TestLink instead, so this link refuses them and serves for its
    // port settings alone.
    Status processTelegram(Vtl15Itg*, bool) override { return Status_NotSupported; }
    bool accepts(const Vtl15Imd&) const override { return false; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    Vtl15CmtsSettings portSettings() const override { return m_line; }
    // Counts the attempt before deciding, so a refused change is counted too, and stores the
    // settings just on success.
    Status changePortSettings(const Vtl15CmtsSettings& settings) override
    {
        ++changes;
        if (refuse)
            return Status_IOError;
        m_line = settings;
        return Status_Ok;
    }

    int changes = 0;
    // Makes the next changes fail with Status_IOError, as if the computer's port could not take
    // the new settings.
    bool refuse = false;

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override { return {}; }
    Status openDevice(Vtl15Imd&, const QVariant&) override { return Status_NotSupported; }
    Status closeDevice(bool) override { return Status_Ok; }

private:
    Vtl15CmtsSettings m_line;
};

// Sets the four values the operation carries; the port name and the data bits belong to the line
// and are not part of it.
Vtl15CmotPortSettingsSet change(QSP::BaudRate rate, QSP::Parity parity, QSP::StopBits stop,
                                QSP::FlowControl flow)
{
    Vtl15CmotPortSettingsSet set;
    set.setBaudRate(rate);
    set.setParity(parity);
    set.setStopBits(stop);
    set.setFlowControl(flow);
    return set;
}

} // namespace

// One simulator and one login serve all tests here, so port settings changed by one test stay in
// the analyzer for the next. A test that compares settings has to set them itself first.
class TstVtl15CcoR26kx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R26KX");
        identity.serialNumber = QStringLiteral("280123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        login.setPin(pin);
        // Done once for the whole class. The later tests depend on this session staying open, as
        // none of them logs in again.
        QCOMPARE(m_link->process(&login), Status_Ok);
    }

    void cleanupTestCase()
    {
        // The link closes while the simulator still runs, so it does not lose its other end in
        // use.
        m_link.reset();
        m_simulator->stop();
    }

    // Removes a fault that a failed test left unused, which would otherwise hit the next matching
    // telegram.
    void init() { m_simulator->faults()->clear(); }

    // The analyzer takes the change, and the line follows with port name and data bits kept.
    void changeMovesTheLine()
    {
        SerialLine line;
        // The handler works on two links: telegrams go to the analyzer over the second, and the
        // first is the RS-232 line whose settings must follow.
        Vtl15CcoR26kx handler(&line, m_link.get());
        Vtl15CmotPortSettingsSet set =
            change(QSP::Baud9600, QSP::EvenParity, QSP::OneStop, QSP::NoFlowControl);
        QCOMPARE(handler.process(set), Status_Ok);
        QCOMPARE(line.changes, 1);
        QCOMPARE(line.portSettings().baudRate(), QSP::Baud9600);
        QCOMPARE(line.portSettings().parity(), QSP::EvenParity);
        QCOMPARE(line.portSettings().flowControl(), QSP::NoFlowControl);
        QCOMPARE(line.portSettings().portName(), QStringLiteral("ttyS7"));
        QCOMPARE(line.portSettings().dataBits(), QSP::Data8);

        // Reads the settings back by telegram, which shows that the analyzer took the change and
        // not just the computer's line.
        Vtl15CmotPortSettingsGet get;
        QCOMPARE(handler.process(get), Status_Ok);
        QCOMPARE(get.baudRate(), qint32(QSP::Baud9600));
        QCOMPARE(get.parity(), qint32(QSP::EvenParity));
        QCOMPARE(get.stopBits(), qint32(QSP::OneStop));
        QCOMPARE(get.flowControl(), qint32(QSP::NoFlowControl));
    }

    void changeRefused_data()
    {
        QTest::addColumn<bool>("analyzerRefuses");
        QTest::addColumn<bool>("lineRefuses");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lineChanges");
        // The analyzer is asked first. If it refuses, the line must stay as it is, hence 0
        // changes; if the line refuses, the analyzer has already agreed and one attempt is
        // counted.
        QTest::newRow("analyzer refuses") << true << false << int(Status_OperationError) << 0;
        QTest::newRow("line cannot follow") << false << true << int(Status_IOError) << 1;
    }

    void changeRefused()
    {
        QFETCH(bool, analyzerRefuses);
        QFETCH(bool, lineRefuses);
        QFETCH(int, status);
        QFETCH(int, lineChanges);
        SerialLine line;
        line.refuse = lineRefuses;
        Vtl15CcoR26kx handler(&line, m_link.get());
        if (analyzerRefuses) {
            // Tied to "ZU", the telegram that writes the settings. The message about the operation
            // status is announced in this case alone, because a refusing line does not log it.
            m_simulator->faults()->add(errorCode("ZU"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation status:"));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to set port settings"));
        Vtl15CmotPortSettingsSet set =
            change(QSP::Baud19200, QSP::NoParity, QSP::TwoStop, QSP::HardwareControl);
        QCOMPARE(int(handler.process(set)), status);
        // The result has to be in the operation as well as in the return value, for callers that
        // look at the operation later.
        QCOMPARE(int(set.status()), status);
        QCOMPARE(line.changes, lineChanges);
    }

    // A status answer to "OU" is a failure, and the operation keeps what it held: the
    // telegram's defaults are not the analyzer's settings.
    void statusAnswerToTheReadIsAFailure()
    {
        // No serial line is given, as a read deals with the analyzer alone.
        Vtl15CcoR26kx handler(nullptr, m_link.get());
        m_simulator->faults()->add(errorCode("OU"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation status:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to get port settings"));
        Vtl15CmotPortSettingsGet get;
        // A mark that must survive the failed read. Parity is left unset, so it is compared with
        // that of a new operation.
        get.setBaudRate(QSP::Baud1200);
        QCOMPARE(handler.process(get), Status_OperationError);
        QCOMPARE(get.baudRate(), qint32(QSP::Baud1200));
        QCOMPARE(get.parity(), Vtl15CmotPortSettingsGet().parity());
    }

    void otherKindsAreRefused()
    {
        Vtl15CcoR26kx handler(nullptr, m_link.get());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid operation:"));
        Vtl15CmotInterharmonics other(Wire_L1);
        QCOMPARE(handler.process(other), Status_ArgumentInvalid);
    }

    // Live before session before port settings; a kind none serves is -6 and sends nothing.
    void spoolerRoutes()
    {
        SerialLine line;
        Vtl15CctR26kxTaskSpooler spooler(&line, m_link.get());
        // One kind from each handler behind the spooler: port settings, session and live. Their
        // union shows that all three are asked.
        QVERIFY(spooler.supportedOperations().contains(Vtl15Imo::Operation_PortSettingsGet));
        QVERIFY(spooler.supportedOperations().contains(Vtl15Imo::Operation_SettingsRead));
        QVERIFY(spooler.supportedOperations().contains(Vtl15Imo::Operation_Measurements));
        QVERIFY(spooler.liveController() != nullptr);
        QVERIFY(spooler.settingsController() != nullptr);
        QVERIFY(spooler.filesController() != nullptr);
        QVERIFY(spooler.supportedOperations().contains(Vtl15Imo::Operation_FileRead));

        Vtl15CmotPortSettingsGet get;
        QCOMPARE(spooler.process(get), Status_Ok);
        QCOMPARE(get.status(), Status_Ok);

        // Forgets the telegram of the read above, so that a total of 0 afterwards proves the
        // unsupported operation was turned down without sending.
        m_simulator->counter()->reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation not supported:"));
        Vtl15CmotInterharmonics interharmonics(Wire_L1);
        QCOMPARE(spooler.process(interharmonics), Status_OperationInvalid);
        QCOMPARE(interharmonics.status(), Status_OperationInvalid);
        QCOMPARE(m_simulator->counter()->total(), 0);
    }

private:
    // Builds a fault for one command, given by its two-letter code. It hits a single answer, so
    // other telegrams and a repeated request get through.
    static Vtl::SimFault errorCode(const char* code)
    {
        Vtl::SimFault fault;
        fault.kind = Vtl::SimFault::Kind_ErrorCode;
        fault.argument = Vtl15ItgR26::OperationStatus_OperationError;
        fault.telegram = Vtl::SimFault::r26CommandNumber(code);
        fault.remaining = 1;
        return fault;
    }

    // Declared before the simulator and the link, so it is destroyed after them and the registry
    // file's folder exists as long as they do.
    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
};

VTL_TEST_MAIN_CORE(TstVtl15CcoR26kx)
#include "tst_vtl15ccor26kx.moc"
