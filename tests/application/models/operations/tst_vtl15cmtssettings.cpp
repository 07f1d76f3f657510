/*
 * Checks the serial port settings and the lists of values permitted for them. Settings start with
 * fixed defaults, compare field by field and write themselves as one log line. The permissible
 * settings count as incomplete until every list is filled, and they compare and print in the same
 * manner. The expected texts are exact, so a change to spacing or to the names of the values
 * breaks these tests.
 */
#include "Vtl15CmtsPermissibleSettings.h"
#include "Vtl15CmtsSettings.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CmtsSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndLogLine()
    {
        Vtl15CmtsSettings settings;
        QVERIFY(settings.portName().isNull());
        QCOMPARE(settings.baudRate(), QSerialPort::Baud115200);
        QCOMPARE(settings.dataBits(), QSerialPort::Data8);
        QCOMPARE(settings.parity(), QSerialPort::EvenParity);
        QCOMPARE(settings.stopBits(), QSerialPort::OneStop);
        QCOMPARE(settings.flowControl(), QSerialPort::HardwareControl);
        QCOMPARE(settings.packetSize(), 0);
        QCOMPARE(settings.interPacketDelay(), 0);

        settings.setPortName(QStringLiteral("COM12"));
        // Without the escapes the path reads \\.\COM12. Windows needs this prefix to open ports
        // numbered above 9; a plain COM12 would not be found.
        QCOMPARE(settings.devicePath(), QStringLiteral("\\\\.\\COM12"));
        settings.setPacketSize(64);
        settings.setInterPacketDelay(5);
        // The two numbers are padded to a width of four, so 64 gets two leading spaces and 5 gets
        // three, in addition to the space after the separator.
        QCOMPARE(settings.toString(),
                 QStringLiteral("port: COM12 | QSerialPort::Baud115200 | QSerialPort::Data8 | "
                                "QSerialPort::EvenParity | QSerialPort::OneStop | "
                                "QSerialPort::HardwareControl |   64 |    5"));
    }

    void equality_data()
    {
        QTest::addColumn<Vtl15CmtsSettings>("other");
        QTest::addColumn<bool>("equal");
        // One object serves all rows, and each row stores a copy of its state at that moment.
        // Resetting it between rows keeps the differences to a single field.
        Vtl15CmtsSettings settings;
        QTest::newRow("defaults") << settings << true;
        settings.setInterPacketDelay(1);
        QTest::newRow("inter-packet delay") << settings << false;
        settings = Vtl15CmtsSettings();
        settings.setPortName(QStringLiteral(""));
        // A port name that was never set is null and one set to an empty text is not, yet both
        // mean no port and compare equal. That is also why the next row needs no reset.
        QTest::newRow("empty and null port name") << settings << true;
        settings.setPortName(QStringLiteral("com1"));
        QTest::newRow("port name") << settings << false;
        settings = Vtl15CmtsSettings();
        settings.setParity(QSerialPort::NoParity);
        QTest::newRow("parity") << settings << false;
        settings = Vtl15CmtsSettings();
        settings.setPacketSize(8);
        QTest::newRow("packet size") << settings << false;
    }

    void equality()
    {
        QFETCH(Vtl15CmtsSettings, other);
        QFETCH(bool, equal);
        // The left side always has the defaults, so each row states how its settings compare with
        // an untouched object.
        QCOMPARE(Vtl15CmtsSettings() == other, equal);
    }

    void permissibleSettings()
    {
        Vtl15CmtsPermissibleSettings permissible;
        QVERIFY(permissible.isIncomplete());
        QCOMPARE(permissible, Vtl15CmtsPermissibleSettings());

        permissible.setPortNameList({QStringLiteral("COM1"), QStringLiteral("COM3")});
        permissible.setBaudRateList({QSerialPort::Baud9600, QSerialPort::Baud115200});
        permissible.setDataBitsList({QSerialPort::Data8});
        permissible.setParityList({QSerialPort::NoParity, QSerialPort::EvenParity});
        permissible.setStopBitsList({QSerialPort::OneStop});
        // Five of the six lists are filled and flow control is still missing, so a single empty
        // list is enough to be incomplete.
        QVERIFY(permissible.isIncomplete());
        permissible.setFlowControlList({QSerialPort::NoFlowControl});
        // Packet size and delay have not been set yet, so they do not count towards completeness.
        QVERIFY(!permissible.isIncomplete());
        permissible.setPacketsize(32);
        permissible.setInterPacketDelay(2);
        // The text starts with a line break, so the block begins on a line of its own in the log.
        // List values are joined by commas, and the numbers are not padded, unlike in the settings
        // line.
        QCOMPARE(permissible.toString(),
                 QStringLiteral("\nportNameList:     COM1,COM3"
                                "\nbaudRateList:     QSerialPort::Baud9600,QSerialPort::Baud115200"
                                "\ndataBitsList:     QSerialPort::Data8"
                                "\nparityList:       QSerialPort::NoParity,QSerialPort::EvenParity"
                                "\nstopBitsList:     QSerialPort::OneStop"
                                "\nflowControlList:  QSerialPort::NoFlowControl"
                                "\npacketsize:       32\ninterPacketDelay: 2"));

        Vtl15CmtsPermissibleSettings other = permissible;
        QCOMPARE(other, permissible);
        // The same two baud rates in reverse order make the objects unequal: the lists are
        // compared by position, not as sets.
        other.setBaudRateList({QSerialPort::Baud115200, QSerialPort::Baud9600});
        QVERIFY(other != permissible);
        other = permissible;
        // The delay takes part in equality although it plays no part in completeness.
        other.setInterPacketDelay(3);
        QVERIFY(other != permissible);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtsSettings)
#include "tst_vtl15cmtssettings.moc"
