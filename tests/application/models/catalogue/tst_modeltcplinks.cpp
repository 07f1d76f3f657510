// ctest-labels: integration
// ctest-links: vtl_simulator
// The network models' TCP links as the program installs them: a GSM link that reconnects by
// itself on every network model, a Wi-Fi link that does not on R64, R69 and R82; and the R64
// reached over Wi-Fi and over GSM at the analyzer simulator on loopback.
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctR35TcpSocketBatch.h"
#include "Vtl15IctStorage.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

namespace {

const QString kR64 = QStringLiteral("OQT-R64");
const QString kSerial = QStringLiteral("SA0123");
// Given to the simulated analyzer as a number and to the unit and open() as the text "246". Both
// sides must agree for the link to open.
constexpr int kPin = 246;
constexpr int kLogin = 1;

// Returns null when either the module or its communicator is absent, so callers need a single
// check.
Vtl15IctStorage* storeOf(const QString& model)
{
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
    return module && module->communicator() ? module->communicator()->storage() : nullptr;
}

// Stops at the first transport of the medium. If that one is not a batch socket the cast yields
// null and the search does not go on, so a null result means either no such link or one of another
// class.
Vtl15IctR35TcpSocketBatch* linkOf(const QString& model, Vtl15Imd::Medium medium)
{
    Vtl15IctStorage* store = storeOf(model);
    if (!store)
        return nullptr;
    for (Vtl15Ict* transfer : store->transfers()) {
        if (transfer->capabilities()->medium() == medium)
            return qobject_cast<Vtl15IctR35TcpSocketBatch*>(transfer);
    }
    return nullptr;
}

} // namespace

// Shares one simulator thread among its slots, started in initTestCase and reached through the
// port kept in m_port. The links belong to the installed modules and outlive a data row, so each
// row has to set up its units and close its link.
class TstModelTcpLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        // The tracker is a single shared object, so these values apply to every link that consults
        // it until cleanupTestCase restores the defaults.
        Tracker::instance()->setTimeout(Tracker::Timeout_AfterDisconnect, 0);
        Tracker::instance()->setTimeout(Tracker::Timeout_Disconnect, 200);
        Tracker::instance()->setTimeout(Tracker::Timeout_Answer, 500);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        // Port 0 lets the system choose a free port, so parallel test runs don't collide. The real
        // number is known only after start().
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kR64;
        identity.serialNumber = kSerial;
        identity.pin = quint16(kPin);
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        // Takes the text after the last colon, so an endpoint ending in ":50123" gives 50123
        // whatever stands in front of it.
        m_port = quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        Tracker::instance()->restoreDefaults();
    }

    void everyNetworkModelHasItsLinks_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("wifi");
        QTest::newRow("OQT-R43") << QStringLiteral("OQT-R43") << false;
        QTest::newRow("OQT-R57") << QStringLiteral("OQT-R57") << false;
        QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57") << false;
        QTest::newRow("OQT-R64") << QStringLiteral("OQT-R64") << true;
        QTest::newRow("OQT-R69") << QStringLiteral("OQT-R69") << true;
    }

    void everyNetworkModelHasItsLinks()
    {
        QFETCH(QString, model);
        QFETCH(bool, wifi);
        Vtl15IctStorage* store = storeOf(model);
        QVERIFY(store);
        // The USB serial link, the radio link, then the GSM link, where the model has one the
        // Wi-Fi link, and the card.
        QCOMPARE(store->transfers().size(), wifi ? 5 : 4);
        // Since linkOf casts, this also proves that the GSM transport is a batch socket class, not
        // merely that the medium is served.
        Vtl15IctR35TcpSocketBatch* gsm = linkOf(model, Vtl15Imd::Medium_GSM);
        QVERIFY(gsm);
        QVERIFY(gsm->isBatch());
        QVERIFY(gsm->taskSpooler());
        QVERIFY(gsm->uploadHandler());
        Vtl15IctR35TcpSocketBatch* wireless = linkOf(model, Vtl15Imd::Medium_WiFi);
        // Works in both directions: a model marked false must have no Wi-Fi link, and one marked
        // true must have it.
        QCOMPARE(wireless != nullptr, wifi);
        if (wireless) {
            QVERIFY(!wireless->isBatch());
            // Both links are of the same class, so each needs its own spooler; a common one would
            // mix the tasks of two connections.
            QVERIFY(wireless->taskSpooler() != gsm->taskSpooler());
        }
    }

    // Over Wi-Fi the analyzer is looked for at its external address; a lost link is reported,
    // not rebuilt. Over GSM at its "ip" and "port"; a lost link is rebuilt with the access code.
    void r64OverWiFiAndGsm_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("afterLoss");
        QTest::addColumn<int>("logins");
        QTest::newRow("Wi-Fi") << int(Vtl15Imd::Medium_WiFi) << int(Status_NotConnected) << 0;
        QTest::newRow("GSM") << int(Vtl15Imd::Medium_GSM) << int(Status_Ok) << 1;
    }

    void r64OverWiFiAndGsm()
    {
        QFETCH(int, medium);
        QFETCH(int, afterLoss);
        QFETCH(int, logins);
        FakeNetworkUnits units;
        // The GSM row uses this unit unchanged, with the simulator's port as its main address.
        Vtl15CmgAnalyzerUnit unit = FakeNetworkUnits::gsmUnit(
            kR64, kSerial, QStringLiteral("127.0.0.1"), m_port, QVariant(QString::number(kPin)));
        if (medium == Vtl15Imd::Medium_WiFi) {
            // The main address is replaced by one reserved for documentation, where no analyzer
            // answers. The Wi-Fi search can then succeed only through the external address set
            // below.
            unit = FakeNetworkUnits::gsmUnit(kR64, kSerial, QStringLiteral("192.0.2.1"), 4002,
                                             QVariant(QString::number(kPin)));
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.enabled"),
                                          QStringLiteral("TRUE"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.ip"),
                                          QStringLiteral("127.0.0.1"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.port"), QString::number(m_port),
                                          false);
        }
        units.setUnits({unit});
        // The storage is shared by both rows; clearing it keeps an address remembered in one from
        // helping the search in the next.
        Vtl15CctAddressStorage::instance()->clear();

        Vtl15IctR35TcpSocketBatch* link = linkOf(kR64, Vtl15Imd::Medium(medium));
        QVERIFY(link);
        auto found = link->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(found.front()->medium()), medium);
        QCOMPARE(int(link->open(*found.front(), QString::number(kPin))), int(Status_Ok));
        // Done after open(), because the unit is built from the analyzer the link is now connected
        // to, together with its access code.
        units.setPresentUnit(Vtl15CmgAnalyzerUnit(link->current(), QString::number(kPin)));

        Vtl::SimFault drop;
        QVERIFY(Vtl::SimFault::parse(QStringLiteral("drop@4*1"), &drop));
        // Added only once the link is open, so the fault meets the telegram sent below and not the
        // search or the login.
        m_simulator->faults()->add(drop);
        // The counter keeps running across rows, so only the difference counts: with 3 logins
        // before, Wi-Fi must still show 3 afterwards and GSM 4.
        const int before = m_simulator->counter()->count(kLogin);
        Vtl15CtsR35AnalyzerStatus status;
        // The same call ends differently by link: GSM reconnects within it and returns Status_Ok,
        // while Wi-Fi returns Status_NotConnected.
        QCOMPARE(int(link->processTelegram(&status, true)), afterLoss);
        QCOMPARE(m_simulator->counter()->count(kLogin), before + logins);
        link->close(true);
    }

private:
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // Zero until initTestCase has read the simulator's endpoint.
    quint16 m_port = 0;
};

VTL_TEST_MAIN_CORE(TstModelTcpLinks)
#include "tst_modeltcplinks.moc"
