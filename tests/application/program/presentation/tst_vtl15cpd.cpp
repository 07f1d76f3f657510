/*
 * Tests the model of the communication media: serial search settings, GPRS addresses, a wifi
 * switch and a list of configured serial ports. One object owns these four parts, and callers
 * reach and change them through its accessors. The port list is keyed by port name, whereas GPRS
 * addresses are reached by index, with indexes outside the list ignored. Assignment copies all
 * parts silently, and configuration signals of a part are passed on by the owner.
 */
#include "Vtl15Cpd.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Everything but name and rate is fixed, so two items are equal exactly when those two agree.
Vtl15CpdSerialPortItem portItem(const QString& name,
                                QSerialPort::BaudRate rate = QSerialPort::Baud115200)
{
    return Vtl15CpdSerialPortItem(name, rate, QSerialPort::NoParity, QSerialPort::NoFlowControl,
                                  QSerialPort::TwoStop);
}

} // namespace

// The communication media model.
class TstVtl15Cpd : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const Vtl15Cpd media;
        // Searching other settings is the one option that starts switched on; the media themselves
        // start inactive.
        QVERIFY(media.serial().tryOthers());
        QVERIFY(!media.serial().isActive());
        QVERIFY(media.serial().ports().isEmpty() && media.serial().baudRates().isEmpty());
        QVERIFY(!media.gprs().isActive());
        QCOMPARE(media.gprs().count(), 0);
        QVERIFY(!media.wifi().isEnabled());
        QCOMPARE(media.serialPort().count(), 0);

        const Vtl15CpdGprsItem address;
        QCOMPARE(address.port(), 5001);
        QVERIFY(address.ipAddress().isEmpty() && address.name().isEmpty() && !address.isActive());

        const Vtl15CpdSerialPortItem port;
        // These defaults are the values portItem() uses, so an item it makes at the default rate
        // differs from a default item in its name alone.
        QCOMPARE(port.baudRate(), QSerialPort::Baud115200);
        QCOMPARE(int(port.parity()), 0);
        QCOMPARE(int(port.flowControl()), 0);
        QCOMPARE(int(port.stopBits()), 2);
    }

    void enabledAndActiveNameOneFlag()
    {
        Vtl15Cpd media;
        // Each flag is written under one name and read under the other, in both directions, so the
        // two pairs of methods cannot drift apart.
        media.serial().setEnabled(true);
        media.gprs().setActive(true);
        media.wifi().setActive(true);
        QVERIFY(media.serial().isActive());
        QVERIFY(media.gprs().isEnabled());
        QVERIFY(media.wifi().isEnabled());
    }

    void serialPortAdd_data()
    {
        QTest::addColumn<QString>("portName");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<bool>("added");
        // The count and the stored rate describe the list after the call; it holds COM1 and COM3
        // beforehand.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("storedRate");
        QTest::newRow("empty name refused") << QString() << int(QSerialPort::Baud9600) << false << 2
                                            << int(QSerialPort::Baud115200);
        // Equal in every field, so nothing is stored and add() reports false.
        QTest::newRow("equal entry")
            << "COM3" << int(QSerialPort::Baud115200) << false << 2 << int(QSerialPort::Baud115200);
        // A known name updates its entry: add() reports true, yet the count stays at 2.
        QTest::newRow("changed entry in place")
            << "COM3" << int(QSerialPort::Baud9600) << true << 2 << int(QSerialPort::Baud9600);
        // The stored rate is that of COM3, not of the added port, so it remains 115200 although
        // COM7 comes with 9600.
        QTest::newRow("new port appended")
            << "COM7" << int(QSerialPort::Baud9600) << true << 3 << int(QSerialPort::Baud115200);
    }

    void serialPortAdd()
    {
        QFETCH(QString, portName);
        QFETCH(int, baudRate);
        QFETCH(bool, added);
        QFETCH(int, count);
        QFETCH(int, storedRate);
        Vtl15CpdSerialPort ports;
        QVERIFY(ports.add(portItem(QStringLiteral("COM1"))));
        QVERIFY(ports.add(portItem(QStringLiteral("COM3"))));
        // True means the list changed, by a new entry or an updated one. It does not mean that the
        // list grew.
        QCOMPARE(ports.add(portItem(portName, QSerialPort::BaudRate(baudRate))), added);
        QCOMPARE(ports.count(), count);
        // COM3 keeps its position and holds the rate the table expects.
        QCOMPARE(ports.item(1).portName(), QStringLiteral("COM3"));
        QCOMPARE(int(ports.item(1).baudRate()), storedRate);
    }

    void serialPortLookup()
    {
        Vtl15CpdSerialPort ports;
        // A rate other than the default 115200, so the check below shows that the stored item was
        // copied out.
        ports.add(portItem(QStringLiteral("ttyUSB0"), QSerialPort::Baud57600));
        Vtl15CpdSerialPortItem found;
        QVERIFY(ports.find(QStringLiteral("ttyUSB0"), found));
        QCOMPARE(found.baudRate(), QSerialPort::Baud57600);
        Vtl15CpdSerialPortItem untouched = portItem(QStringLiteral("keep"));
        // A failed search leaves the output item as it was, so callers must go by the returned
        // flag and not by the item.
        QVERIFY(!ports.find(QStringLiteral("ttyUSB1"), untouched));
        QCOMPARE(untouched.portName(), QStringLiteral("keep"));
        QCOMPARE(ports.indexOf(QStringLiteral("ttyUSB1")), -1);
        // An index past the end gives a default item, which cannot be told from a stored default
        // one.
        QCOMPARE(ports.item(3), Vtl15CpdSerialPortItem());
    }

    void gprsIndexesOutsideChangeNothing()
    {
        Vtl15CpdGprs gprs;
        gprs.append(Vtl15CpdGprsItem(QStringLiteral("10.0.0.1"), 4002, QStringLiteral("A"), false));
        // With one entry, index 1 is just past the end; replace() does not append there.
        gprs.replace(1, Vtl15CpdGprsItem());
        gprs.removeAt(-1);
        gprs.setItemActive(5, true);
        QCOMPARE(gprs.count(), 1);
        QVERIFY(!gprs.item(0).isActive());
        QCOMPARE(gprs.item(1), Vtl15CpdGprsItem());

        gprs.setItemActive(0, true);
        QVERIFY(gprs.item(0).isActive());
        // The whole entry is exchanged, including its active flag.
        gprs.replace(0,
                     Vtl15CpdGprsItem(QStringLiteral("10.0.0.2"), 5001, QStringLiteral("B"), true));
        QCOMPARE(gprs.item(0).ipAddress(), QStringLiteral("10.0.0.2"));
        gprs.removeAt(0);
        QCOMPARE(gprs.count(), 0);
    }

    void assignmentCopiesAllPartsSilently()
    {
        Vtl15Cpd source;
        source.serial().setPorts({QStringLiteral("COM1")});
        source.serial().setBaudRates({QSerialPort::Baud9600, QSerialPort::Baud115200});
        source.serial().setStopBits({QSerialPort::OneStop});
        // Opposite to the default, so that a missed copy shows up in the target.
        source.serial().setTryOthers(false);
        source.gprs().append(
            Vtl15CpdGprsItem(QStringLiteral("1.2.3.4"), 7, QStringLiteral("x"), true));
        source.gprs().setActive(true);
        source.wifi().setEnabled(true);
        source.serialPort().add(portItem(QStringLiteral("COM1")));

        Vtl15Cpd target;
        QSignalSpy data(&target, &Vtl15Ipg::signalDataChanged);
        QSignalSpy config(&target, &Vtl15Ipg::signalConfigChanged);
        target = source;
        QCOMPARE(target.serial().ports(), QStringList({QStringLiteral("COM1")}));
        QCOMPARE(target.serial().baudRates().size(), 2);
        // value(0) would return a zero value for an empty list, and that is not OneStop, so this
        // also proves the list was copied.
        QCOMPARE(target.serial().stopBits().value(0), QSerialPort::OneStop);
        QVERIFY(!target.serial().tryOthers());
        QCOMPARE(target.gprs().item(0).port(), 7);
        QVERIFY(target.gprs().isActive());
        QVERIFY(target.wifi().isEnabled());
        QCOMPARE(target.serialPort().count(), 1);
        // Counts cannot be negative, so a sum of 0 means neither signal was raised.
        QCOMPARE(data.count() + config.count(), 0);
    }

    void partSignalsAreRelayed()
    {
        Vtl15Cpd media;
        QSignalSpy spy(&media, &Vtl15Ipg::signalConfigChanged);
        // Qt signals are public functions, so the test can raise a part's signal from outside
        // without changing any setting.
        emit media.wifi().signalConfigChanged();
        emit media.serialPort().signalConfigChanged();
        // One relayed signal for each part, which also rules out a doubled connection.
        QCOMPARE(spy.count(), 2);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cpd)
#include "tst_vtl15cpd.moc"
