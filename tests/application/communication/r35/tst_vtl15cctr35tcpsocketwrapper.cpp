// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "FakeModule.h"
#include "FakeNetworkUnits.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CctR35TcpSocket.h"
#include "Vtl15CctR35TcpSocketBatch.h"
#include "Vtl15CctR35TcpSocketWrapper.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");
// Handed to the simulator as a number and to open() as decimal text, "321"; both sides must agree
// for the session to open.
constexpr quint16 kPin = 321;

} // namespace

// The R35 model's TCP link: the plain or the batch transport chosen by the analyzer's firmware
// (versions as numbers), the replacement of a transport, and a scan and session through it
// against the analyzer simulator on loopback.
class TstVtl15CctR35TcpSocketWrapper : public QObject
{
    Q_OBJECT

private slots:
    // The factory and the tracker are singletons shared by every test in this process, so what is
    // set here holds until cleanupTestCase() undoes it.
    void initTestCase()
    {
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Tracker::instance()->setTimeout(Tracker::Timeout_AfterDisconnect, 0);
        Tracker::instance()->setTimeout(Tracker::Timeout_Disconnect, 200);
    }

    // The factory was given the address of a member of this object, so the module is taken out
    // again before the object is destroyed.
    void cleanupTestCase()
    {
        Tracker::instance()->restoreDefaults();
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    // Until a transport is chosen, exchanges and close() answer Status_NoResources and there is no
    // task spooler, yet the capabilities can already be asked for.
    void nothingChosenBeforeAScanOrAnOpen()
    {
        Vtl15CctR35TcpSocketWrapper wrapper(kModule);
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(wrapper.processTelegram(&status, false)), int(Status_NoResources));
        QCOMPARE(int(wrapper.close(false)), int(Status_NoResources));
        QVERIFY(!wrapper.taskSpooler());
        QCOMPARE(wrapper.capabilities()->medium(), Vtl15Imd::Medium_GSM);

        // An analyzer without a firmware text is below every version: no transport serves it.
        Vtl15Imd descriptor(QStringLiteral("Meter"), kSerial, QStringLiteral("HWa"), QString(),
                            kModule, QStringLiteral("127.0.0.1:1"), Vtl15Imd::Medium_GSM);
        // The pattern is anchored only at the start, so the rest of the warning may vary.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No TCP transfer for firmware"));
        QCOMPARE(int(wrapper.open(descriptor, QString::number(kPin))), int(Status_NoResources));
        QVERIFY(!wrapper.currentTransfer());
    }

    // The wrapper holds transports under "0.00" and "1.02", and the highest one not above the
    // analyzer's firmware is taken: 1.01 is still below 1.02 and falls back to 0.00, while 1.02
    // itself already gets its own.
    void openChoosesByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("0.00") << QStringLiteral("0.00") << QStringLiteral("0.00");
        QTest::newRow("0.50") << QStringLiteral("0.50") << QStringLiteral("0.00");
        QTest::newRow("1.01") << QStringLiteral("1.01") << QStringLiteral("0.00");
        QTest::newRow("1.02") << QStringLiteral("1.02") << QStringLiteral("1.02");
        // As numbers, 1.10 is above 1.02.
        QTest::newRow("1.10") << QStringLiteral("1.10") << QStringLiteral("1.02");
        // A two-digit major number still compares as a number, and versions above the last
        // registered one stay with it.
        QTest::newRow("10.00") << QStringLiteral("10.00") << QStringLiteral("1.02");
    }

    void openChoosesByFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, chosen);
        Vtl15CctR35TcpSocketWrapper wrapper(kModule);
        Vtl15Imd descriptor(QStringLiteral("Meter"), kSerial, QStringLiteral("HWa"), firmware,
                            kModule, QStringLiteral("127.0.0.1:1"), Vtl15Imd::Medium_GSM);
        // Never found by a scan: the chosen transport refuses it.
        QCOMPARE(int(wrapper.open(descriptor, QString::number(kPin))), int(Status_ArgumentInvalid));
        // The refused open() leaves its choice in place, which lets the test read it without a
        // server. Two null pointers cannot pass here by accident, since an open() that finds no
        // transport returns Status_NoResources instead of the status checked above.
        QCOMPARE(wrapper.currentTransfer(), wrapper.transfer(chosen));
    }

    // The wrapper owns its transports: adding under a version already present destroys the old
    // one, so a raw pointer from transfer() must not be kept across addTransfer().
    void addingAVersionAgainReplacesItsTransport()
    {
        Vtl15CctR35TcpSocketWrapper wrapper(kModule);
        // A QPointer turns null when its object is deleted, which makes the destruction visible
        // below.
        QPointer<Vtl15IctSocket> first = wrapper.transfer(QStringLiteral("1.02"));
        QVERIFY(qobject_cast<Vtl15CctR35TcpSocketBatch*>(first.data()));
        wrapper.addTransfer(QStringLiteral("1.02"),
                            std::make_unique<Vtl15CctR35TcpSocket>(kModule));
        QVERIFY(first.isNull());
        QVERIFY(qobject_cast<Vtl15CctR35TcpSocket*>(wrapper.transfer(QStringLiteral("1.02"))));

        // Each rejected call needs its own expected message, registered just before it.
        QTest::ignoreMessage(QtWarningMsg, "Firmware version is NULL");
        wrapper.addTransfer(QString(), std::make_unique<Vtl15CctR35TcpSocket>(kModule));
        QTest::ignoreMessage(QtWarningMsg, "Transfer for firmware version \"2.00\" is NULL");
        wrapper.addTransfer(QStringLiteral("2.00"), nullptr);
        // The lookup by version is exact: falling back to the nearest lower version, as open()
        // does, would return the 1.02 transport here.
        QVERIFY(!wrapper.transfer(QStringLiteral("2.00")));
    }

    // A scan goes through the newest transport and reports with the wrapper as its source; the
    // open goes through the one of the analyzer's firmware, which then carries the exchanges.
    void scanAndSessionThroughTheChosenTransport_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("batch");
        QTest::newRow("plain") << QStringLiteral("1.01") << false;
        QTest::newRow("batch") << QStringLiteral("1.02") << true;
    }

    void scanAndSessionThroughTheChosenTransport()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, batch);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // Port 0 lets the system pick a free port, so the real one is known only after start() and
        // is read back from the endpoint: the part after the last colon.
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.serialNumber = kSerial;
        identity.firmwareVersion = firmware;
        identity.pin = kPin;
        options.analyzers = {identity};
        Vtl::SimThread simulator(options);
        QVERIFY(simulator.start());
        const quint16 port = quint16(simulator.endpoint().section(QLatin1Char(':'), -1).toUInt());
        FakeNetworkUnits units;
        // The scan learns the simulator's address from this unit, so it can be filled in only once
        // the port is known.
        units.setUnits(
            {FakeNetworkUnits::gsmUnit(kModule, kSerial, QStringLiteral("127.0.0.1"), port)});
        // The address storage outlives a row, and the previous row's simulator may have used
        // another port.
        Vtl15CctAddressStorage::instance()->clear();

        // Declared after the simulator and the units, the wrapper is destroyed before them, also
        // when a check fails and returns early.
        Vtl15CctR35TcpSocketWrapper wrapper(kModule);
        // The spy has to be attached before analyzers(), which emits the signal during the scan.
        QSignalSpy found(&wrapper, &Vtl15Ict::signalFound);
        auto analyzers = wrapper.analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(1).value<Vtl15Ict*>(), &wrapper);
        // Holds in the plain row too: with firmware 1.01 the scan leaves the 1.02 transport
        // current, and the open() below switches to 0.00.
        QCOMPARE(wrapper.currentTransfer(), wrapper.transfer(QStringLiteral("1.02")));
        QVERIFY(wrapper.accepts(*analyzers.front()));

        QCOMPARE(int(wrapper.open(*analyzers.front(), QString::number(kPin))), int(Status_Ok));
        // The cast result is reduced to a bool so that one line covers both rows: non-null is
        // expected for 1.02, null for 1.01.
        QCOMPARE(qobject_cast<Vtl15IctR35TcpSocketBatch*>(wrapper.currentTransfer()) != nullptr,
                 batch);
        QVERIFY(wrapper.taskSpooler());
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(int(wrapper.processTelegram(&status, true)), int(Status_Ok));
        QCOMPARE(int(wrapper.close(false)), int(Status_Ok));
    }

private:
    VtlTest::FakeModule m_module{kModule, QStringLiteral("PA")};
};

// Runs with a core application, which gives the sockets an event loop without needing a display.
QTEST_GUILESS_MAIN(TstVtl15CctR35TcpSocketWrapper)
#include "tst_vtl15cctr35tcpsocketwrapper.moc"
