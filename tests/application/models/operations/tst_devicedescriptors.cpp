/*
 * Checks the descriptors of found analyzers: the medium and path that each class reports, when a
 * descriptor is valid, what clearing and copying leave in it, and when two descriptors stand for
 * the same analyzer. The slots share only constants and build their own objects, so none depends
 * on another having run. Two of them are table-driven: Qt Test calls the function with the _data
 * suffix first and then runs the slot once for each row.
 */
#include "SameAnalyzer.h"
#include "Vtl15CmdR26Card.h"
#include "Vtl15CmdR26kxSerial.h"
#include "Vtl15CmdR35Card.h"
#include "Vtl15CmdR35SerialUsb.h"
#include "Vtl15CmdR35SerialWireless.h"
#include "Vtl15ImdSocket.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// These five go to every constructor in the same order: name, serial, board, firmware, module.
// Tests that need a bad or different value replace just that one argument, so the result can be
// pinned on it.
const QString kName = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("AB1234");
const QString kBoard = QStringLiteral("B2");
const QString kFirmware = QStringLiteral("1.34");
const QString kModule = QStringLiteral("OQT-R35");

// Sets only the port name and the baud rate and leaves the rest at the defaults. The rate of 57600
// differs from the default of 115200, so settings that were reset can be told from settings that
// were kept.
Vtl15CmtsSettings portSettings(const QString& portName)
{
    Vtl15CmtsSettings settings;
    settings.setPortName(portName);
    settings.setBaudRate(QSerialPort::Baud57600);
    return settings;
}

} // namespace

class TstDeviceDescriptors : public QObject
{
    Q_OBJECT

private slots:
    void mediaAndPaths()
    {
        // The card takes no medium argument: its class alone decides the medium, while the path is
        // handed back as given.
        const Vtl15ImdCard card(kName, kSerial, kBoard, kFirmware, kModule, QStringLiteral("/mnt"));
        QCOMPARE(card.medium(), Vtl15Imd::Medium_SDCard);
        QCOMPARE(card.path(), QStringLiteral("/mnt"));

        const Vtl15ImdSerialUsb usb(kName, kSerial, kBoard, kFirmware, kModule,
                                    QStringLiteral("ttyUSB0"));
        QCOMPARE(usb.medium(), Vtl15Imd::Medium_Usb);
        QCOMPARE(usb.path(), QStringLiteral("ttyUSB0"));
        QCOMPARE(usb.portName(), QStringLiteral("ttyUSB0"));

        // The address of a wireless unit is kept as plain text, colon included. It isn't split
        // into parts here.
        const Vtl15ImdSerialWireless radio(kName, kSerial, kBoard, kFirmware, kModule,
                                           QStringLiteral("XR9:7"));
        QCOMPARE(radio.medium(), Vtl15Imd::Medium_Radio);
        QCOMPARE(radio.path(), QStringLiteral("XR9:7"));

        // The serial path is derived, not stored as given. Port COM7 yields the Windows device
        // form \\.\COM7 (the literal below doubles each backslash), while the settings keep the
        // bare name COM7.
        const Vtl15ImdSerial serial(kName, kSerial, kBoard, kFirmware, kModule,
                                    portSettings(QStringLiteral("COM7")));
        QCOMPARE(serial.medium(), Vtl15Imd::Medium_Serial);
        QCOMPARE(serial.path(), QStringLiteral("\\\\.\\COM7"));
        QCOMPARE(serial.settings(), portSettings(QStringLiteral("COM7")));

        // A socket descriptor is told its medium, since the same class serves GSM here and WiFi in
        // the tests below. Its path joins the address and the port with a colon.
        const Vtl15ImdSocket socket(kName, kSerial, kBoard, kFirmware, kModule,
                                    Vtl15CmsSocketAddress(QHostAddress::LocalHost, 4001),
                                    Vtl15Imd::Medium_GSM);
        QCOMPARE(socket.medium(), Vtl15Imd::Medium_GSM);
        QCOMPARE(socket.path(), QStringLiteral("127.0.0.1:4001"));
        // The cast matters: QCOMPARE wants both sides to have the same type, and a plain 4001 is
        // an int.
        QCOMPARE(socket.socketAddress().port(), quint16(4001));

        // Every default descriptor has no medium, whatever its class.
        QCOMPARE(Vtl15ImdCard().medium(), Vtl15Imd::Medium_Undefined);
        QCOMPARE(Vtl15CmdR26kxSerial().medium(), Vtl15Imd::Medium_Undefined);
        QCOMPARE(Vtl15CmdR26kxSerial().settings(), Vtl15CmtsSettings());
        // Null is stricter than empty: a default descriptor has never been given a port name.
        QVERIFY(Vtl15CmdR35SerialUsb().portName().isNull());
    }

    void validity()
    {
        QVERIFY(
            Vtl15ImdSerialUsb(kName, kSerial, kBoard, kFirmware, kModule, QStringLiteral("ttyUSB0"))
                .isValid());
        // The USB descriptor needs its port name; the others do not look at their path.
        QVERIFY(
            !Vtl15ImdSerialUsb(kName, kSerial, kBoard, kFirmware, kModule, QString()).isValid());
        // An empty path doesn't make a card invalid. The last check of this slot relies on that,
        // as it passes the same empty path.
        QVERIFY(Vtl15ImdCard(kName, kSerial, kBoard, kFirmware, kModule, QString()).isValid());
        QVERIFY(Vtl15ImdSerialWireless(kName, kSerial, kBoard, kFirmware, kModule, QString())
                    .isValid());
        QVERIFY(Vtl15ImdSerial(kName, kSerial, kBoard, kFirmware, kModule, Vtl15CmtsSettings())
                    .isValid());
        // A socket descriptor needs a valid address.
        QVERIFY(Vtl15ImdSocket(kName, kSerial, kBoard, kFirmware, kModule,
                               Vtl15CmsSocketAddress(QHostAddress::LocalHost, 4001),
                               Vtl15Imd::Medium_WiFi)
                    .isValid());
        // A default address, without host or port, is enough to make the descriptor invalid
        // although all identity fields are filled in.
        QVERIFY(!Vtl15ImdSocket(kName, kSerial, kBoard, kFirmware, kModule, Vtl15CmsSocketAddress(),
                                Vtl15Imd::Medium_WiFi)
                     .isValid());
        // Only the serial number is missing compared with the valid card above, so a descriptor
        // without one can't be valid.
        QVERIFY(!Vtl15ImdCard(kName, QString(), kBoard, kFirmware, kModule, QString()).isValid());
    }

    void clearReturnsToTheDefaults()
    {
        Vtl15ImdSerial serial(kName, kSerial, kBoard, kFirmware, kModule,
                              portSettings(QStringLiteral("COM7")));
        // Checked first, so that the invalid state below can only come from clear().
        QVERIFY(serial.isValid());
        serial.clear();
        QVERIFY(!serial.isValid());
        QCOMPARE(serial.medium(), Vtl15Imd::Medium_Undefined);
        QVERIFY(serial.path().isNull());
        QCOMPARE(serial.settings(), Vtl15CmtsSettings());
        // The descriptor was built with 57600. Reading 115200 shows that the settings went back to
        // their defaults instead of just losing the port name.
        QCOMPARE(serial.settings().baudRate(), QSerialPort::Baud115200);

        // clear() has to reach both levels: the port name that belongs to this class and the name
        // that all descriptors share.
        Vtl15ImdSerialUsb usb(kName, kSerial, kBoard, kFirmware, kModule,
                              QStringLiteral("ttyUSB0"));
        usb.clear();
        QVERIFY(usb.portName().isNull());
        QVERIFY(usb.name().isNull());

        Vtl15ImdSocket socket(kName, kSerial, kBoard, kFirmware, kModule,
                              Vtl15CmsSocketAddress(QHostAddress::LocalHost, 4001),
                              Vtl15Imd::Medium_GSM);
        socket.clear();
        QCOMPARE(socket.socketAddress(), Vtl15CmsSocketAddress());
        QCOMPARE(socket.medium(), Vtl15Imd::Medium_Undefined);
    }

    // The path of a network analyzer is its host, a colon and its port in plain decimal.
    void socketPathIsHostAndPort_data()
    {
        QTest::addColumn<QString>("host");
        // The port travels as an int, which matches the type of the literals streamed into the
        // rows. The test narrows it to 16 bits.
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        // 65535 is the top of the unsigned 16-bit range. Formatted as a signed 16-bit number it
        // would come out as -1.
        QTest::newRow("largest port") << "10.0.0.1" << 65535 << "10.0.0.1:65535";
        QTest::newRow("port zero") << "10.0.0.1" << 0 << "10.0.0.1:0";
        // A null host becomes a default address, whose text is empty, so only the colon and the
        // port remain.
        QTest::newRow("no host") << QString() << 0 << ":0";
        // The host ::1, a colon and 80 give ::1:80. Code that takes such a path apart can't split
        // at the first colon.
        QTest::newRow("IPv6 without brackets") << "::1" << 80 << "::1:80";
    }
    void socketPathIsHostAndPort()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, path);
        // The null row gets a default-constructed address; the others are parsed from their text.
        const QHostAddress address = host.isNull() ? QHostAddress() : QHostAddress(host);
        const Vtl15ImdSocket socket(kName, kSerial, kBoard, kFirmware, kModule,
                                    Vtl15CmsSocketAddress(address, quint16(port)),
                                    Vtl15Imd::Medium_WiFi);
        QCOMPARE(socket.path(), path);
        // The copy must give the same path and address as its source.
        const Vtl15ImdSocket copied(socket);
        QCOMPARE(copied.path(), path);
        QCOMPARE(copied.socketAddress(), socket.socketAddress());
    }

    void copiesKeepTheOwnFields()
    {
        const Vtl15CmdR26kxSerial serial(kName, kSerial, kBoard, kFirmware, kModule,
                                         portSettings(QStringLiteral("COM4")));
        // Starting from a default object proves that the matching fields below were brought over
        // by the assignment.
        Vtl15CmdR26kxSerial assigned;
        assigned = serial;
        QCOMPARE(assigned.settings(), serial.settings());
        QCOMPARE(assigned.path(), serial.path());
        const Vtl15CmdR26kxSerial copied(serial);
        QCOMPARE(copied.settings().portName(), QStringLiteral("COM4"));
        // Copying doesn't carry over the QObject parent, so no parent will delete the copy.
        QVERIFY(copied.parent() == nullptr);

        const Vtl15CmdR35SerialUsb usb(kName, kSerial, kBoard, kFirmware, kModule,
                                       QStringLiteral("ttyUSB1"));
        Vtl15CmdR35SerialUsb usbAssigned;
        usbAssigned = usb;
        QCOMPARE(usbAssigned.portName(), QStringLiteral("ttyUSB1"));
        QVERIFY(usbAssigned.isValid());

        const Vtl15ImdSocket socket(kName, kSerial, kBoard, kFirmware, kModule,
                                    Vtl15CmsSocketAddress(QHostAddress::LocalHost, 4002),
                                    Vtl15Imd::Medium_WiFi);
        Vtl15ImdSocket socketAssigned;
        socketAssigned = socket;
        QCOMPARE(socketAssigned.socketAddress(), socket.socketAddress());
        QVERIFY(socketAssigned.isValid());
    }

    void perModelTypesAreTheirOwn()
    {
        const Vtl15CmdR35Card r35(kName, kSerial, kBoard, kFirmware, kModule, QStringLiteral("/a"));
        const Vtl15CmdR26Card r26(kName, kSerial, kBoard, kFirmware, kModule, QStringLiteral("/a"));
        // The name comes from the meta-object of the class itself. A subclass without its own
        // Q_OBJECT macro would report the name of its base class here.
        QCOMPARE(r35.metaObject()->className(), "Vtl15::Vtl15CmdR35Card");
        QCOMPARE(r26.metaObject()->className(), "Vtl15::Vtl15CmdR26Card");
        // The lookup goes by text, so the namespace has to be part of the name.
        QVERIFY(r35.inherits("Vtl15::Vtl15ImdCard"));
        QCOMPARE(r35.medium(), Vtl15Imd::Medium_SDCard);
        const Vtl15CmdR35SerialWireless radio(kName, kSerial, kBoard, kFirmware, kModule,
                                              QStringLiteral("XR9"));
        QCOMPARE(radio.medium(), Vtl15Imd::Medium_Radio);
    }

    void sameAnalyzer_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("module");
        // The medium is stored as an int and cast back in the test, which spares registering the
        // enumeration as a meta type.
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("same");
        // Serial, module and medium all match the found card. The other drive is the path /b that
        // the test sets against /a.
        QTest::newRow("another drive")
            << kSerial << kModule << int(Vtl15Imd::Medium_SDCard) << true;
        QTest::newRow("another medium") << kSerial << kModule << int(Vtl15Imd::Medium_Usb) << false;
        QTest::newRow("another serial")
            << QStringLiteral("AB1235") << kModule << int(Vtl15Imd::Medium_SDCard) << false;
        QTest::newRow("another module")
            << kSerial << QStringLiteral("OQT-R43") << int(Vtl15Imd::Medium_SDCard) << false;
    }

    void sameAnalyzer()
    {
        QFETCH(QString, serial);
        QFETCH(QString, module);
        QFETCH(int, medium);
        QFETCH(bool, same);
        // A card always has the SD card medium, so only rows with that medium can match it.
        const Vtl15ImdCard found(kName, kSerial, kBoard, kFirmware, kModule, QStringLiteral("/a"));
        // Name, board, firmware and path do not take part.
        const Vtl15Imd other(QStringLiteral("renamed"), serial, QString(), QStringLiteral("2.00"),
                             module, QStringLiteral("/b"), Vtl15Imd::Medium(medium));
        // Asked in both directions, because the answer must not depend on which descriptor comes
        // first. One side is a derived card and the other a plain base object.
        QCOMPARE(isSameAnalyzer(found, other), same);
        QCOMPARE(isSameAnalyzer(other, found), same);
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file.
VTL_TEST_MAIN_CORE(TstDeviceDescriptors)
#include "tst_devicedescriptors.moc"
