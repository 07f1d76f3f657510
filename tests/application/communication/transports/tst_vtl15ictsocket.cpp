// ctest-links: vtl_testfakes
#include "FakeCapabilities.h"
#include "FakeNetworkUnits.h"
#include "Vtl15IctSocket.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeNetworkUnits;

namespace {

// Tests the socket transport base without a network, through a subclass that notes each address it
// is told to open and then reports failure. A test registers fake units, runs analyzers() and
// compares the noted addresses, the progress signals and the units left behind; the progress of an
// establishment is fed in directly. Each test builds its own units and transport, with the units
// set before the scan that reads them.
const QString kModule = QStringLiteral("OQT-R35");

// Records the addresses it is asked to connect to; nothing answers.
class Transport final : public Vtl15IctSocket
{
public:
    // The medium goes into the fake capabilities, which is how a test chooses the kind of scan.
    explicit Transport(Vtl15Imd::Medium medium)
        : Vtl15IctSocket(kModule)
        , m_capabilities(medium)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Status processTelegram(Vtl15Itg*, bool) override { return Status_NotSupported; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

    QList<Vtl15CmsSocketAddress> asked;

protected:
    // Noting the address comes before the failure, so the order in the list is the order of the
    // attempts. As no open succeeds, a scan with this transport finds no analyzer.
    Status openPrivate(const Vtl15CmsSocketAddress& address) override
    {
        asked.append(address);
        return Status_OpenError;
    }
    Status openPrivatePost(const QVariant&) override { return Status_Ok; }
    Status closePrivate(bool) override { return Status_Ok; }
    Status checkConnection() override { return Status_Ok; }
    bool fetchDescriptor(Vtl15ImdSocket&, const Vtl15CmsSocketAddress&, bool) override
    {
        return false;
    }
    Status setSocketAddressPrivate(const Vtl15CmsSocketAddress&) override { return Status_Ok; }

private:
    VtlTest::FakeCapabilities m_capabilities;
};

// A registered Wi-Fi analyzer with a stored address and port. The access point mode is kept as the
// text given, since the tests depend on its exact spelling.
Vtl15CmgAnalyzerUnit wifiUnit(const QString& serial, const QString& accessPointMode)
{
    Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("Meter"), serial, QString(), QString(),
                                       kModule, QString(), Vtl15Imd::Medium_WiFi),
                              QVariant());
    unit.additionalInfo().setItem(QStringLiteral("wifi.accesspoint.mode"), accessPointMode, false);
    unit.additionalInfo().setItem(QStringLiteral("wifi.ip"), QStringLiteral("192.168.1.20"), false);
    unit.additionalInfo().setItem(QStringLiteral("wifi.port"), QStringLiteral("4002"), false);
    return unit;
}

} // namespace

// The socket transport base: weighted establishment progress, which addresses a scan asks for
// each medium, and a scan that leaves the registered analyzers as they are.
class TstVtl15IctSocket : public QObject
{
    Q_OBJECT

private slots:
    // The whole medium stage and half of the session stage must add up to 0.6, so the first report
    // has to be remembered when the second arrives. The total is the signal's second argument.
    void progressIsTheWeightedSumOfTheStages()
    {
        Transport transport(Vtl15Imd::Medium_GSM);
        QSignalSpy progress(&transport, &Vtl15Ict::signalEstablishmentProgress);
        transport.establishmentProgress(Vtl15IctSocket::Stage_Medium, 1.0f);
        transport.establishmentProgress(Vtl15IctSocket::Stage_Session, 0.5f);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.last().at(1).toFloat(), 0.6f);
        // The expected warning must be announced before the call and match to the letter, both
        // spaces included; the test also fails if it does not appear. The unknown stage sends no
        // signal, so the count stays at 2.
        QTest::ignoreMessage(QtWarningMsg, "Invalid stage identifier:  3");
        transport.establishmentProgress(3, 1.0f);
        QCOMPARE(progress.count(), 2);
    }

    void scanAsksTheAddressOfTheMedium_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("accessPointMode");
        QTest::addColumn<QString>("address");
        QTest::newRow("Wi-Fi, own access point")
            << int(Vtl15Imd::Medium_WiFi) << QStringLiteral("TRUE")
            << QStringLiteral("10.0.71.1:4002");
        // Only the exact "TRUE" means the access point.
        QTest::newRow("Wi-Fi, lower-case true")
            << int(Vtl15Imd::Medium_WiFi) << QStringLiteral("true")
            << QStringLiteral("192.168.1.20:4002");
        // The unit is the same Wi-Fi one as in the first row; only the medium of the transport
        // differs. The empty address means that no address may be asked.
        QTest::newRow("GSM has no address")
            << int(Vtl15Imd::Medium_GSM) << QStringLiteral("TRUE") << QString();
    }

    void scanAsksTheAddressOfTheMedium()
    {
        QFETCH(int, medium);
        QFETCH(QString, accessPointMode);
        QFETCH(QString, address);
        FakeNetworkUnits units;
        const QList<Vtl15CmgAnalyzerUnit> registered = {
            wifiUnit(QStringLiteral("PA0001"), accessPointMode)};
        units.setUnits(registered);
        // The braces are needed: with parentheses this line would declare a function taking a
        // parameter named medium.
        Transport transport{Vtl15Imd::Medium(medium)};
        QVERIFY(transport.analyzers().empty());
        QStringList asked;
        for (const Vtl15CmsSocketAddress& at : transport.asked)
            asked.append(at.toString());
        // Comparing whole lists also catches an address asked twice.
        QCOMPARE(asked, address.isEmpty() ? QStringList() : QStringList{address});
        // The stored address of an analyzer that did not answer stays.
        QCOMPARE(units.registeredUnits().at(0).additionalInfo().text(QStringLiteral("wifi.ip")),
                 QStringLiteral("192.168.1.20"));
    }

    // After each address the scan reports the share of addresses asked: two addresses give a
    // half, then the whole.
    void scanReportsEachAddressAsked()
    {
        FakeNetworkUnits units;
        Vtl15CmgAnalyzerUnit other = wifiUnit(QStringLiteral("PA0002"), QStringLiteral("FALSE"));
        // Gives the second unit an address of its own, as wifiUnit() stores the same one for each
        // unit.
        other.additionalInfo().setItem(QStringLiteral("wifi.ip"), QStringLiteral("192.168.1.21"),
                                       false);
        units.setUnits({wifiUnit(QStringLiteral("PA0001"), QStringLiteral("FALSE")), other});
        Transport transport(Vtl15Imd::Medium_WiFi);
        QSignalSpy progress(&transport, &Vtl15Ict::signalScanningProgress);
        QVERIFY(transport.analyzers().empty());
        QCOMPARE(transport.asked.size(), 2);
        QList<float> shares;
        for (const QList<QVariant>& step : qAsConst(progress))
            shares.append(step.at(0).toFloat());
        // One of two and two of two are exact as floats, so the lists can be compared directly.
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(shares, (QList<float>{0.5f, 1.0f}));
    }

    // No units are set, as the medium alone must end the scan: it warns, finds nothing and still
    // reports progress once.
    void scanOfAnotherMediumFindsNothing()
    {
        FakeNetworkUnits units;
        Transport transport(Vtl15Imd::Medium_Usb);
        QSignalSpy progress(&transport, &Vtl15Ict::signalScanningProgress);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Incompatible medium type:"));
        QVERIFY(transport.analyzers().empty());
        QCOMPARE(progress.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstVtl15IctSocket)
#include "tst_vtl15ictsocket.moc"
