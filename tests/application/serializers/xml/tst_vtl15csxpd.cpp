// ctest-links: vtl_models_operations vtl_engines_systems
// ctest-variants: de_DE
// The "Media" group of the program configuration file: its layout, a round trip of every part,
// the reading rules of the serial lists and port items, the fallbacks of fields that do not read,
// and the input it refuses untouched.

#include "VtlTest.h"

#include "Vtl15Csxpd.h"
#include "Vtl15CsxpdSerialPort.h"

#include "Vtl15Cpd.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using QSP = QSerialPort;

// Fills all four parts with values that can be told apart: lists of two where order matters, a
// flow control list of one, and both active and inactive entries.
Vtl15Cpd sampleMedia()
{
    Vtl15Cpd media;
    media.serial().setActive(true);
    media.serial().setPorts({QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0")});
    media.serial().setBaudRates({QSP::Baud9600, QSP::Baud115200});
    media.serial().setParities({QSP::NoParity, QSP::EvenParity});
    media.serial().setStopBits({QSP::OneStop, QSP::TwoStop});
    media.serial().setFlowControls({QSP::HardwareControl});
    media.serial().setTryOthers(false);
    media.gprs().setActive(true);
    // The name holds <, >, & and double quotes, so it survives a round trip only if the writer
    // escapes attribute values.
    media.gprs().append(Vtl15CpdGprsItem(QStringLiteral("10.0.0.7"), 5001,
                                         QStringLiteral("Station <A> & \"B\""), true));
    // The second entry has no name and is inactive, so the round trip also covers an empty text
    // and a false flag.
    media.gprs().append(Vtl15CpdGprsItem(QStringLiteral("10.0.0.8"), 6000, QString(), false));
    media.serialPort().add(Vtl15CpdSerialPortItem(QStringLiteral("COM3"), QSP::Baud57600,
                                                  QSP::OddParity, QSP::SoftwareControl,
                                                  QSP::OneAndHalfStop));
    media.serialPort().add(Vtl15CpdSerialPortItem(QStringLiteral("COM4"), QSP::Baud1200,
                                                  QSP::NoParity, QSP::NoFlowControl, QSP::OneStop));
    media.wifi().setActive(true);
    return media;
}

// QCOMPARE and QVERIFY return from the function they stand in. A mismatch here marks the test as
// failed but does not stop the caller, which goes on with its next line.
void compareMedia(const Vtl15Cpd& actual, const Vtl15Cpd& expected)
{
    QCOMPARE(actual.serial().isActive(), expected.serial().isActive());
    QCOMPARE(actual.serial().ports(), expected.serial().ports());
    QCOMPARE(actual.serial().baudRates(), expected.serial().baudRates());
    QCOMPARE(actual.serial().parities(), expected.serial().parities());
    QCOMPARE(actual.serial().stopBits(), expected.serial().stopBits());
    QCOMPARE(actual.serial().flowControls(), expected.serial().flowControls());
    QCOMPARE(actual.serial().tryOthers(), expected.serial().tryOthers());
    QCOMPARE(actual.gprs().isActive(), expected.gprs().isActive());
    QVERIFY(actual.gprs().items() == expected.gprs().items());
    QVERIFY(actual.serialPort().items() == expected.serialPort().items());
    QCOMPARE(actual.wifi().isActive(), expected.wifi().isActive());
}

// Media whose every value differs from sampleMedia, to see what a reading changed.
Vtl15Cpd otherMedia()
{
    Vtl15Cpd media;
    media.serial().setPorts({QStringLiteral("COM9")});
    media.gprs().append(Vtl15CpdGprsItem(QStringLiteral("1.2.3.4"), 1, QStringLiteral("x"), true));
    media.serialPort().add(Vtl15CpdSerialPortItem(
        QStringLiteral("COM9"), QSP::Baud1200, QSP::MarkParity, QSP::NoFlowControl, QSP::TwoStop));
    // Must be true: wifiFlag tells a kept flag from a cleared one by it, since a WiFi element
    // without attributes reads as false.
    media.wifi().setActive(true);
    return media;
}

// The parts go in unescaped and may be any sequence of elements, so a test can leave out the ones
// whose old values it wants to see kept.
QByteArray mediaText(const QByteArray& parts)
{
    return "<Media>" + parts + "</Media>";
}

} // namespace

// Tests the Media serializer in both directions. Most reading tests start from otherMedia, so that
// a value can be seen to come from the text, to fall back to a default or to stay. An element that
// is present replaces its part as a whole, while a part without an element is left alone. Each
// test builds its own models, and slots ending in _data supply the rows of the slot they are named
// after.
class TstVtl15Csxpd : public QObject
{
    Q_OBJECT

private slots:
    // Checks names, order and value texts of the written group. A round trip alone would not
    // notice a change made to the writer and the reader alike, which would still break files
    // already saved.
    void layoutOfTheGroup()
    {
        Vtl15Cpd media = sampleMedia();
        QDomDocument document;
        // Parsing the text first makes the checks independent of attribute order and indentation,
        // and proves that it is well formed.
        QVERIFY(document.setContent(Vtl15Csxpd(&media, nullptr).serialize()));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("Media"));
        QStringList children;
        // Collects the direct children in document order, so an added, missing or moved part
        // changes the list.
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            children << e.tagName();
        QCOMPARE(children, (QStringList{"Serial", "Gprs", "SerialPort", "WiFi"}));

        const QDomElement serial = root.firstChildElement("Serial");
        QCOMPARE(serial.attribute("active"), QStringLiteral("TRUE"));
        QCOMPARE(serial.attribute("port"), QStringLiteral("COM1,/dev/ttyUSB0"));
        // Lists of enumerators go into one attribute, joined by commas without spaces, each with
        // its full name including the class.
        QCOMPARE(serial.attribute("baud"),
                 QStringLiteral("QSerialPort::Baud9600,QSerialPort::Baud115200"));
        QCOMPARE(serial.attribute("parity"),
                 QStringLiteral("QSerialPort::NoParity,QSerialPort::EvenParity"));
        QCOMPARE(serial.attribute("stop"),
                 QStringLiteral("QSerialPort::OneStop,QSerialPort::TwoStop"));
        QCOMPARE(serial.attribute("flow"), QStringLiteral("QSerialPort::HardwareControl"));
        QCOMPARE(serial.attribute("tryOthers"), QStringLiteral("FALSE"));

        // Looks at the first Gprs entry; its port is a plain decimal number, unlike the serial
        // settings, which are written as enumerator names.
        const QDomElement gprsItem = root.firstChildElement("Gprs").firstChildElement("Item");
        QCOMPARE(gprsItem.attribute("IpAddress"), QStringLiteral("10.0.0.7"));
        QCOMPARE(gprsItem.attribute("Port"), QStringLiteral("5001"));
        QCOMPARE(gprsItem.attribute("Active"), QStringLiteral("TRUE"));

        // The lookup takes the full tag name, so "SerialPort" does not hit the "Serial" element
        // that comes before it.
        const QDomElement portItem = root.firstChildElement("SerialPort").firstChildElement("Item");
        QCOMPARE(portItem.attribute("PortName"), QStringLiteral("COM3"));
        QCOMPARE(portItem.attribute("BaudRate"), QStringLiteral("QSerialPort::Baud57600"));
        QCOMPARE(portItem.attribute("Parity"), QStringLiteral("QSerialPort::OddParity"));
        QCOMPARE(portItem.attribute("FlowControl"), QStringLiteral("QSerialPort::SoftwareControl"));
        QCOMPARE(portItem.attribute("StopBits"), QStringLiteral("QSerialPort::OneAndHalfStop"));
        // Moves on to the second entry, which shows that the entries are written as siblings in
        // the order they were added.
        QCOMPARE(portItem.nextSiblingElement("Item").attribute("BaudRate"),
                 QStringLiteral("QSerialPort::Baud1200"));
        QCOMPARE(root.firstChildElement("WiFi").attribute("active"), QStringLiteral("TRUE"));
    }

    void roundTripRestoresEveryValue()
    {
        Vtl15Cpd media = sampleMedia();
        const QByteArray text = Vtl15Csxpd(&media, nullptr).serialize();
        Vtl15Cpd read = otherMedia();
        QCOMPARE(Vtl15Csxpd(&read, nullptr).deserialize(text), Status_Ok);
        compareMedia(read, media);
    }

    // A field that does not read takes the fallback the format gives it, and the element it
    // stands in is read with the rest of the group: the serial line beside it is read too. What
    // was read writes back and reads again as itself.
    void unreadableFieldsTakeTheirFallbacks_data()
    {
        // The first column is the content of the Media element; the other two are the complete
        // lists expected in the model afterwards.
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<QList<Vtl15CpdSerialPortItem>>("ports");
        QTest::addColumn<QList<Vtl15CpdGprsItem>>("gprs");
        // Stands in every row beside the faulty element, and its active flag is checked to show
        // that the rest of the group was read.
        const QByteArray serial = "<Serial active=\"TRUE\"/>";
        // An empty element clears its list. Without it the entry from otherMedia would stay, and
        // the empty list expected by the row would not be met.
        const QByteArray noGprs = "<Gprs/>";
        const QByteArray noPorts = "<SerialPort/>";
        // What com4Item must read as. The element gives the name and the rate alone, so no parity,
        // no flow control and one stop bit come from the fallbacks.
        const Vtl15CpdSerialPortItem com4("COM4", QSP::Baud1200, QSP::NoParity, QSP::NoFlowControl,
                                          QSP::OneStop);
        const QByteArray com4Item = "<Item PortName=\"COM4\" BaudRate=\"QSerialPort::Baud1200\"/>";

        // Only the rate falls back, to 115200. The odd parity in the same item is still taken, and
        // so is the COM4 item after it.
        QTest::newRow("port rate the table does not name: 115200")
            << serial + noGprs
                + "<SerialPort><Item PortName=\"COM3\" BaudRate=\"invalid baud rate: 921600\""
                  " Parity=\"QSerialPort::OddParity\"/>"
                + com4Item + "</SerialPort>"
            << QList<Vtl15CpdSerialPortItem>{Vtl15CpdSerialPortItem(
                                                 "COM3", QSP::Baud115200, QSP::OddParity,
                                                 QSP::NoFlowControl, QSP::OneStop),
                                             com4}
            << QList<Vtl15CpdGprsItem>();
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
        // The port becomes 0, while address, name and flag of that entry are kept and the next
        // entry reads its 502.
        QTest::newRow("GPRS port beyond 32 bits: 0")
            << serial
                + "<Gprs><Item IpAddress=\"10.0.0.1\" Port=\"4294967296\" Name=\"a\""
                  " Active=\"TRUE\"/><Item IpAddress=\"10.0.0.2\" Port=\"502\"/></Gprs>"
                + noPorts
            << QList<Vtl15CpdSerialPortItem>()
            << QList<Vtl15CpdGprsItem>{Vtl15CpdGprsItem("10.0.0.1", 0, "a", true),
                                       Vtl15CpdGprsItem("10.0.0.2", 502, QString(), false)};
        // A sign makes the number unreadable: the result is 0 and not 4294967295, which -1 would
        // become if it were wrapped to unsigned.
        QTest::newRow("GPRS port signed: 0")
            << serial + "<Gprs><Item IpAddress=\"10.0.0.1\" Port=\"-1\"/></Gprs>" + noPorts
            << QList<Vtl15CpdSerialPortItem>()
            << QList<Vtl15CpdGprsItem>{Vtl15CpdGprsItem("10.0.0.1", 0, QString(), false)};
        // The writer cannot carry a control character: the name is read as the file can carry
        // it, so the two items are one port (the later one's settings) on every load, not two
        // that merge at the next.
        QTest::newRow("control character in a port name")
            << serial + noGprs
                + "<SerialPort><Item PortName=\"COM4&#1;\" BaudRate=\"QSerialPort::Baud9600\"/>"
                + com4Item + "<Item PortName=\"CO&#x1f;M5\"/></SerialPort>"
            << QList<Vtl15CpdSerialPortItem>{com4,
                                             Vtl15CpdSerialPortItem(
                                                 "COM5", QSP::Baud115200, QSP::NoParity,
                                                 QSP::NoFlowControl, QSP::OneStop)}
            << QList<Vtl15CpdGprsItem>();
    }

    // Reads the faulty text, then writes the result and reads that again. The first reading may
    // replace values by fallbacks; from then on nothing may change.
    void unreadableFieldsTakeTheirFallbacks()
    {
        QFETCH(QByteArray, parts);
        QFETCH(QList<Vtl15CpdSerialPortItem>, ports);
        QFETCH(QList<Vtl15CpdGprsItem>, gprs);
        Vtl15Cpd media = otherMedia();
        QCOMPARE(Vtl15Csxpd(&media, nullptr).deserialize(mediaText(parts)), Status_Ok);
        QVERIFY(media.serialPort().items() == ports);
        QVERIFY(media.gprs().items() == gprs);
        // Comes from the Serial element next to the faulty one.
        QCOMPARE(media.serial().isActive(), true);

        const QByteArray written = Vtl15Csxpd(&media, nullptr).serialize();
        Vtl15Cpd again = otherMedia();
        QCOMPARE(Vtl15Csxpd(&again, nullptr).deserialize(written), Status_Ok);
        compareMedia(again, media);
        // Comparing the bytes as well shows that the written form is stable: a port read as 0 is
        // written as 0 and stays so in every later save.
        QCOMPARE(Vtl15Csxpd(&again, nullptr).serialize(), written);
    }

    // Each row sets a single attribute on a Serial element. Values are held as int so that one
    // column serves both baud rates and parities; the port row results stand in their own column.
    void serialListsAreRead_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("ports");

        // A piece holding just a space is skipped, and the rates on both sides of it are kept in
        // order.
        QTest::newRow("blank baud piece dropped")
            << "baud"
            << "QSerialPort::Baud9600, ,QSerialPort::Baud115200" << QList<int>{9600, 115200}
            << QStringList();
        // Unlike a port item, where an unknown rate becomes 115200, a list simply loses the piece:
        // 1200 is all that remains.
        QTest::newRow("baud outside the table dropped")
            << "baud"
            << "invalid baud rate: 921600,QSerialPort::Baud1200" << QList<int>{1200}
            << QStringList();
        // A bare "9600" is not accepted, since the text must be the enumerator's name. The last
        // piece is known despite its trailing space, so white space is removed before the lookup.
        QTest::newRow("unknown baud texts dropped")
            << "baud"
            << "9600,invalid baud rate: -5,invalid baud rate: 0,QSerialPort::Baud4800 "
            << QList<int>{4800} << QStringList();
        // The first piece matches once its spaces are gone, the second is empty, and the third is
        // cut short and matches no parity, which leaves MarkParity.
        QTest::newRow("parity pieces simplified") << "parity"
                                                  << " QSerialPort::MarkParity ,,QSerialPort::Even"
                                                  << QList<int>{QSP::MarkParity} << QStringList();
        // The text splits into " COM1 ", "", " COM2   x" and " ". The zero-length piece goes
        // before the spaces are simplified, so the last one, a single space, survives and becomes
        // an empty name. Inner runs of spaces shrink to one.
        QTest::newRow("port pieces simplified, zero-length dropped")
            << "port"
            << " COM1 ,, COM2   x, " << QList<int>() << QStringList{"COM1", "COM2 x", ""};
        // An empty attribute gives no ports at all, and not a list with one empty name.
        QTest::newRow("empty port list") << "port"
                                         << "" << QList<int>() << QStringList();
    }

    void serialListsAreRead()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, ports);

        // Building the element through the DOM leaves the quoting of the attribute value to Qt, so
        // rows can hold the plain text.
        QDomDocument document;
        QDomElement serial = document.createElement("Serial");
        serial.setAttribute(attribute, text);
        document.appendChild(serial);
        Vtl15Cpd media = otherMedia();
        QCOMPARE(Vtl15Csxpd(&media, nullptr).deserialize(mediaText(document.toByteArray())),
                 Status_Ok);

        // Stays empty for the port rows, whose expected values are empty too, so one comparison
        // serves all rows.
        QList<int> read;
        if (attribute == QLatin1String("baud")) {
            for (const QSP::BaudRate rate : media.serial().baudRates())
                read << int(rate);
        } else if (attribute == QLatin1String("parity")) {
            for (const QSP::Parity parity : media.serial().parities())
                read << int(parity);
        }
        QCOMPARE(read, values);
        // In the baud and parity rows the port attribute is absent, and the expected list is
        // empty: COM9 from otherMedia must be gone.
        QCOMPARE(media.serial().ports(), ports);
        // The element is applied as a whole: what it lacks takes the format's defaults.
        QCOMPARE(media.serial().tryOthers(), false);
        QCOMPARE(media.serial().isActive(), false);
    }

    // Port items are keyed by name. A later item with the same name takes over the position of the
    // earlier one but none of its settings.
    void serialPortItemsKeepOnePerPort()
    {
        Vtl15Cpd media = otherMedia();
        // The second COM1 leaves out flow control and stop bits. It must end with no flow control
        // and one stop bit, not with the hardware control and two stop bits of the first. COM5
        // carries unknown texts for rate and parity and gets the same fallbacks as COM2, which has
        // none.
        const QByteArray text = mediaText(
            "<SerialPort>"
            "<Item PortName=\"COM1\" BaudRate=\"QSerialPort::Baud9600\""
            " Parity=\"QSerialPort::EvenParity\" FlowControl=\"QSerialPort::HardwareControl\""
            " StopBits=\"QSerialPort::TwoStop\"/>"
            "<Item BaudRate=\"QSerialPort::Baud1200\"/>"
            "<Item PortName=\"COM2\"/>"
            "<Item PortName=\"COM1\" BaudRate=\"QSerialPort::Baud19200\""
            " Parity=\"QSerialPort::OddParity\"/>"
            "<Item PortName=\"COM5\" BaudRate=\"fast\" Parity=\"odd\"/>"
            "</SerialPort>");
        QCOMPARE(Vtl15Csxpd(&media, nullptr).deserialize(text), Status_Ok);

        // The nameless item is dropped, the second COM1 replaces the first in its place.
        const QList<Vtl15CpdSerialPortItem> expected{
            Vtl15CpdSerialPortItem("COM1", QSP::Baud19200, QSP::OddParity, QSP::NoFlowControl,
                                   QSP::OneStop),
            Vtl15CpdSerialPortItem("COM2", QSP::Baud115200, QSP::NoParity, QSP::NoFlowControl,
                                   QSP::OneStop),
            Vtl15CpdSerialPortItem("COM5", QSP::Baud115200, QSP::NoParity, QSP::NoFlowControl,
                                   QSP::OneStop)};
        // The lists are compared in order, so COM1 has to stay ahead of COM2 although its final
        // settings come from a later element.
        QVERIFY(media.serialPort().items() == expected);
        // Parts without an element keep their values.
        QCOMPARE(media.serial().ports(), QStringList{"COM9"});
        QCOMPARE(media.wifi().isActive(), true);
    }

    // GPRS entries have no key, so entries that are equal in every field stay separate, in
    // contrast to the port items.
    void gprsItemsAreAllKept()
    {
        Vtl15Cpd media = otherMedia();
        // The third entry has no port and says "true" in lower case. The flag is compared with
        // "TRUE" exactly, so the entry is expected to be inactive.
        const QByteArray text =
            mediaText("<Gprs active=\"TRUE\">"
                      "<Item IpAddress=\"10.1.1.1\" Port=\"7000\" Name=\"a\" Active=\"TRUE\"/>"
                      "<Item IpAddress=\"10.1.1.1\" Port=\"7000\" Name=\"a\" Active=\"TRUE\"/>"
                      "<Item IpAddress=\"10.1.1.2\" Name=\"b\" Active=\"true\"/>"
                      "</Gprs>");
        QCOMPARE(Vtl15Csxpd(&media, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(media.gprs().isActive(), true);
        QCOMPARE(media.gprs().count(), 3);
        QVERIFY(media.gprs().item(0) == media.gprs().item(1));
        // Without "Port" the port is 0, not the model's default.
        QVERIFY(media.gprs().item(2) == Vtl15CpdGprsItem("10.1.1.2", 0, "b", false));
    }

    // Separates three cases: no usable element, which keeps the flag, an element without the
    // attribute, and an element that says FALSE. The last two both clear it.
    void wifiFlag_data()
    {
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<bool>("active");
        QTest::newRow("no WiFi element keeps the flag") << QByteArray("<Serial/>") << true;
        // The second WiFi element lies inside Gprs but is counted as well. That makes two, so
        // neither is read, although both say FALSE.
        QTest::newRow("two WiFi elements keep the flag")
            << QByteArray("<WiFi active=\"FALSE\"/><Gprs><WiFi active=\"FALSE\"/></Gprs>") << true;
        QTest::newRow("WiFi without active clears it") << QByteArray("<WiFi/>") << false;
        QTest::newRow("WiFi FALSE") << QByteArray("<WiFi active=\"FALSE\"/>") << false;
    }

    void wifiFlag()
    {
        QFETCH(QByteArray, parts);
        QFETCH(bool, active);
        // The flag starts as true here, so true afterwards means kept and false means that the
        // element was applied.
        Vtl15Cpd media = otherMedia();
        QCOMPARE(Vtl15Csxpd(&media, nullptr).deserialize(mediaText(parts)), Status_Ok);
        QCOMPARE(media.wifi().isActive(), active);
    }

    // Covers text that breaks off, no text at all, and well-formed XML with a different top
    // element; all three give the same status.
    void refusedInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("not XML") << QByteArray("<Media><Serial") << int(Status_ReadError);
        QTest::newRow("empty") << QByteArray() << int(Status_ReadError);
        // The WiFi element inside would clear the flag if it were read, so this row also shows
        // that nothing is taken from under a foreign root.
        QTest::newRow("other root")
            << QByteArray("<LiveMode><WiFi/></LiveMode>") << int(Status_ReadError);
    }

    void refusedInputChangesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        Vtl15Cpd media = otherMedia();
        // The refusal has to be logged: the test fails if no warning containing "status:" appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("status:"));
        QCOMPARE(int(Vtl15Csxpd(&media, nullptr).deserialize(text)), status);
        // Compares with a freshly built copy, so a change to any part, and not just to the one
        // named in the text, is found.
        compareMedia(media, otherMedia());
    }

    void serialPortElementOnItsOwn()
    {
        // The configuration tracker writes the remembered ports without the rest of the group.
        Vtl15Cpd media = sampleMedia();
        const QByteArray text = Vtl15CsxpdSerialPort(&media.serialPort(), nullptr).serialize();
        // The element is itself the root here, and the text begins with it, so no XML declaration
        // and no Media group precede it.
        QVERIFY(text.startsWith("<SerialPort>"));
        // A bare port list is enough as the target; the part serializer works without a Vtl15Cpd
        // around it.
        Vtl15CpdSerialPort read;
        QCOMPARE(Vtl15CsxpdSerialPort(&read, nullptr).deserialize(text), Status_Ok);
        QVERIFY(read.items() == media.serialPort().items());
    }
};

// As the class with Q_OBJECT is defined in this source file, its moc output must be included here,
// after the definition.
VTL_TEST_MAIN_CORE(TstVtl15Csxpd)
#include "tst_vtl15csxpd.moc"
