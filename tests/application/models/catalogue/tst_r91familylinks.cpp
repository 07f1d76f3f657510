// ctest-links: vtl_simulator
// The device stores of the R91 family, installed with the program's modules: each installs the
// meter's USB serial link with the R57 line's firmware upload, no live mode and odd parity on the
// meter's own USB identity (the R57 itself keeps no parity), the R57 radio and GSM links, then the
// meter's card link. A meter on its cable (the simulator on a pseudo-terminal) opens its session
// without a PIN.
#include "LinuxMeterModelNames.h"
#include "ModelModules.h"
#include "SimThread.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR57.h"
#include "Vtl15CctR57SerialWireless.h"
#include "Vtl15CctR57TcpSocketGsm.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctJmvR91SerialUsb.h"
#include "Vtl15IctR35Card.h"
#include "Vtl15IctR57SerialUsb.h"
#include "Vtl15IctR91SerialUsb.h"
#include "Vtl15IctR91psSerialUsb.h"
#include "Vtl15IctStorage.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtSerialPort/QSerialPort>

using namespace Vtl15;

namespace {

// The port settings a link base gives its port before opening it.
template <typename Link>
class SettingsProbe final : public Link
{
public:
    SettingsProbe(const QString& module, const QString& family)
        : Link(module, family)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    QSerialPort::Parity parity()
    {
        QSerialPort port;
        this->applySettings(port);
        return port.parity();
    }
    // Opens the port and logs in with the access code, as the link's open does.
    Status login(const QString& port, const QVariant& access)
    {
        const Status opened = this->openPrivate(port);
        if (opened != Status_Ok)
            return opened;
        const Status session = this->openPrivatePost(access);
        this->closePrivate(session != Status_Ok);
        return session;
    }
};

} // namespace

class TstR91FamilyLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void storeInstallsTheSerialLink_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("family");
        QTest::newRow("DVX-R91") << modelNameDvxR91() << QStringLiteral("R91");
        QTest::newRow("JMV-R91") << modelNameJmvR91() << QStringLiteral("JMVR91");
        QTest::newRow("DVX-R91-PS") << modelNameDvxR91ps() << QStringLiteral("R91PS");
    }
    void storeInstallsTheSerialLink()
    {
        QFETCH(QString, model);
        QFETCH(QString, family);
        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QVERIFY(module->communicator());
        Vtl15IctStorage* store = module->communicator()->storage();
        QVERIFY(store);
        QCOMPARE(store->mainModule(), module);
        // The meter's USB serial link, the R57 radio and GSM links, then the meter's card link,
        // each named with the meter's model.
        const QList<Vtl15Ict*> links = store->transfers();
        QCOMPARE(links.size(), 4);
        QVERIFY(qobject_cast<Vtl15CctR57SerialWireless*>(links.at(1)));
        QVERIFY(qobject_cast<Vtl15CctR57TcpSocketGsm*>(links.at(2)));
        QVERIFY(qobject_cast<Vtl15IctR35Card*>(links.at(3)));
        QList<Vtl15Imd::Medium> media;
        for (Vtl15Ict* each : links) {
            QCOMPARE(each->name(), model);
            media << each->capabilities()->medium();
        }
        QCOMPARE(media,
                 (QList<Vtl15Imd::Medium>{Vtl15Imd::Medium_Usb, Vtl15Imd::Medium_Radio,
                                          Vtl15Imd::Medium_GSM, Vtl15Imd::Medium_SDCard}));
        Vtl15Ict* link = links.at(0);
        QCOMPARE(link->capabilities()->medium(), Vtl15Imd::Medium_Usb);
        QVERIFY(!link->capabilities()->allowsOnlineWork());
        QVERIFY(link->taskSpooler());
        QVERIFY(qobject_cast<Vtl15CcpR57*>(link->uploadHandler()));
        QVERIFY(usbSerialIdentity(family));
    }

    // The connection wizard connects a meter with the empty text of its PIN field; a code typed
    // all the same is sent as it stands.
    void sessionWithoutPin_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QVariant>("access");
        QTest::newRow("DVX-R91, empty field")
            << modelNameDvxR91() << QStringLiteral("R91") << QVariant(QString());
        QTest::newRow("JMV-R91, empty field")
            << modelNameJmvR91() << QStringLiteral("JMVR91") << QVariant(QString());
        QTest::newRow("DVX-R91-PS, no code")
            << modelNameDvxR91ps() << QStringLiteral("R91PS") << QVariant();
        QTest::newRow("DVX-R91, code typed")
            << modelNameDvxR91() << QStringLiteral("R91") << QVariant(QStringLiteral("000"));
    }
    void sessionWithoutPin()
    {
        QFETCH(QString, model);
        QFETCH(QString, family);
        QFETCH(QVariant, access);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        Vtl::SimR35Identity meter;
        meter.model = model;
        meter.serialNumber = QStringLiteral("DA0123");
        options.analyzers = {meter};
        Vtl::SimThread simulator(options);
        QVERIFY(simulator.start());
        SettingsProbe<Vtl::Vtl15IctR91SerialUsb> link(model, family);
        QCOMPARE(link.login(simulator.endpoint(), access), Status_Ok);
    }

    void parityOfTheLine()
    {
        QCOMPARE(SettingsProbe<Vtl::Vtl15IctR91SerialUsb>(modelNameDvxR91(), QStringLiteral("R91"))
                     .parity(),
                 QSerialPort::OddParity);
        QCOMPARE(
            SettingsProbe<Vtl::Vtl15IctJmvR91SerialUsb>(modelNameJmvR91(), QStringLiteral("JMVR91"))
                .parity(),
            QSerialPort::OddParity);
        QCOMPARE(
            SettingsProbe<Vtl::Vtl15IctR91psSerialUsb>(modelNameDvxR91ps(), QStringLiteral("R91PS"))
                .parity(),
            QSerialPort::OddParity);
        QCOMPARE(
            SettingsProbe<Vtl15IctR57SerialUsb>(QStringLiteral("OQT-R57"), QStringLiteral("R57"))
                .parity(),
            QSerialPort::NoParity);
    }
};

VTL_TEST_MAIN_CORE(TstR91FamilyLinks)
#include "tst_r91familylinks.moc"
