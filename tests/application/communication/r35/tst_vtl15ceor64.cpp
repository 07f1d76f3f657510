#include "ScriptedR35Processor.h"
#include "Vtl15CeoR64.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "Vtl15CtsR64WiFiConfigurationWrite.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

Vtl15CmsR64WiFiConfiguration analyzerRecord(const QByteArray& mac)
{
    Vtl15CmsR64WiFiConfiguration record;
    record.setSsid(QStringLiteral("plant-4"));
    record.setKey(QStringLiteral("k3y"));
    record.setKeyRefresh(true);
    record.setDhcpMode(true);
    record.setAccessPointMode(true);
    record.setModuleIp(QHostAddress(QStringLiteral("192.168.4.20")));
    record.setNetMask(QHostAddress(QStringLiteral("255.255.255.0")));
    record.setGateway(QHostAddress(QStringLiteral("192.168.4.1")));
    record.setModuleSocket(4002);
    record.setModuleMac(mac);
    return record;
}

} // namespace

// The Wi-Fi module configuration of the R64, R69 and R82: what a read takes over from the
// analyzer's record (never its key-refresh flag, a MAC text only from six bytes), what a write
// sends (never a MAC), and that a wrong operation class or a failed exchange changes nothing.
class TstVtl15CeoR64 : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<QString>("text");
        QTest::newRow("six bytes")
            << QByteArray::fromHex("001A2B3D4E5A") << QStringLiteral("00-1A-2B-3D-4E-5A");
        QTest::newRow("five bytes") << QByteArray::fromHex("001A2B3D4E") << QString();
        QTest::newRow("seven bytes") << QByteArray::fromHex("001A2B3D4E5A6B") << QString();
        QTest::newRow("none") << QByteArray() << QString();
    }

    void read()
    {
        QFETCH(QByteArray, mac);
        QFETCH(QString, text);
        ScriptedR35Processor processor;
        processor.answer = [mac](Vtl15ItgR35& telegram) {
            auto* read = dynamic_cast<Vtl15CtsR64WiFiConfigurationRead*>(&telegram);
            QVERIFY(read);
            read->setRecord(analyzerRecord(mac));
        };
        Vtl15CmotWiFiConfigRead operation;
        QCOMPARE(Vtl15CeoR64().readWiFiConfiguration(processor, operation), Status_Ok);
        QCOMPARE(processor.sent.size(), std::size_t(1));
        QCOMPARE(operation.ssid(), QStringLiteral("plant-4"));
        QCOMPARE(operation.key(), QStringLiteral("k3y"));
        QVERIFY(!operation.keyRefresh());
        QVERIFY(operation.dhcp());
        QVERIFY(operation.accessPointMode());
        QCOMPARE(operation.moduleIp(), QHostAddress(QStringLiteral("192.168.4.20")));
        QCOMPARE(operation.netMask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(operation.gateway(), QHostAddress(QStringLiteral("192.168.4.1")));
        QCOMPARE(operation.port(), 4002);
        QCOMPARE(operation.moduleMac(), text);
        QCOMPARE(operation.moduleMac().isNull(), text.isNull());
    }

    void write()
    {
        ScriptedR35Processor processor;
        Vtl15CmotWiFiConfigWrite operation;
        operation.setSsid(QStringLiteral("plant-4"));
        operation.setKey(QStringLiteral("k3y"));
        operation.setKeyRefresh(true);
        operation.setAccessPointMode(true);
        operation.setModuleIp(QHostAddress(QStringLiteral("10.0.0.7")));
        operation.setPort(4002);
        operation.setModuleMac(QStringLiteral("00-1A-2B-3D-4E-5A"));
        QCOMPARE(Vtl15CeoR64().writeWiFiConfiguration(processor, operation), Status_Ok);
        QCOMPARE(processor.sent.size(), std::size_t(1));
        const auto* sent =
            dynamic_cast<const Vtl15CtsR64WiFiConfigurationWrite*>(processor.sent.front().get());
        QVERIFY(sent);
        QCOMPARE(sent->record().ssid(), QStringLiteral("plant-4"));
        QCOMPARE(sent->record().key(), QStringLiteral("k3y"));
        QVERIFY(sent->record().keyRefresh());
        QVERIFY(!sent->record().dhcpMode());
        QVERIFY(sent->record().accessPointMode());
        QCOMPARE(sent->record().moduleIp(), QHostAddress(QStringLiteral("10.0.0.7")));
        QCOMPARE(sent->record().moduleSocket(), quint16(4002));
        QVERIFY(sent->record().moduleMac().isEmpty());
    }

    // Each direction refuses the other's operation before anything is sent.
    void wrongOperationClass()
    {
        ScriptedR35Processor processor;
        Vtl15CmotWiFiConfigRead read;
        Vtl15CmotWiFiConfigWrite write;
        QTest::ignoreMessage(QtWarningMsg, "invalid argument type");
        QCOMPARE(Vtl15CeoR64().writeWiFiConfiguration(processor, read), Status_ArgumentInvalid);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument type");
        QCOMPARE(Vtl15CeoR64().readWiFiConfiguration(processor, write), Status_ArgumentInvalid);
        QVERIFY(processor.sent.empty());
    }

    void failedExchange_data()
    {
        QTest::addColumn<bool>("isRead");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }

    void failedExchange()
    {
        QFETCH(bool, isRead);
        ScriptedR35Processor processor;
        processor.status = Status_OperationError;
        const QString name = statusToString(Status_OperationError);
        if (isRead) {
            Vtl15CmotWiFiConfigRead operation;
            operation.setSsid(QStringLiteral("kept"));
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("unable to read wifi config. status: " + name));
            QCOMPARE(Vtl15CeoR64().readWiFiConfiguration(processor, operation),
                     Status_OperationError);
            QCOMPARE(operation.ssid(), QStringLiteral("kept"));
        } else {
            Vtl15CmotWiFiConfigWrite operation;
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("unable to write wifi config. status: " + name));
            QCOMPARE(Vtl15CeoR64().writeWiFiConfiguration(processor, operation),
                     Status_OperationError);
        }
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CeoR64)
#include "tst_vtl15ceor64.moc"
