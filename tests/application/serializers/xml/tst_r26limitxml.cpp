// ctest-variants: de_DE
// The R26 XML elements of limits and thresholds: value ranges, voltage thresholds, tolerances,
// access codes, registration protection and memory allocation.

#include "VtlTest.h"

#include "Vtl15CsxR26msMemoryAllocation.h"
#include "Vtl15CsxR26msPin.h"
#include "Vtl15CsxR26msRegistrationProtection.h"
#include "Vtl15CsxR26msTolerance_Entire.h"
#include "Vtl15CsxR26msTolerance_LimitPlus.h"
#include "Vtl15CsxR26msTolerance_PlusMinus.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15CsxR26msValueRange_Max.h"
#include "Vtl15CsxR26msVoltageThreshold.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// The caller provides the document, which so lives as long as the element is in use. A text that
// does not parse gives a null element with an empty tag name, and the first comparison of the
// caller fails.
QDomElement parsed(const QByteArray& text, QDomDocument& document)
{
    document.setContent(text);
    return document.documentElement();
}

// Sorted because QDom gives attributes in no dependable order; expected lists have to be
// alphabetical.
QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    for (int i = 0; i < element.attributes().count(); ++i)
        names << element.attributes().item(i).nodeName();
    names.sort();
    return names;
}

// Every message logged while it lives.
class LogCapture
{
public:
    // qInstallMessageHandler takes a plain function with no pointer to an object, so the messages
    // and the former handler are static. For that reason one capture at most may live at a time: a
    // second one would store handle() as the former handler. The list is emptied here so that it
    // holds no messages of an earlier capture.
    LogCapture()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts the former handler back, also when a failed check leaves the test slot early. Until
    // then QTest gets no messages, so QTest::ignoreMessage has no effect while a capture lives.
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    // Takes messages of every type and does not pass them on to the former handler.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_messages << message;
    }
    static QStringList s_messages;
    static QtMessageHandler s_previous;
};

QStringList LogCapture::s_messages;
QtMessageHandler LogCapture::s_previous = nullptr;

Vtl15CmsR26Pin pinOf(int code)
{
    Vtl15CmsR26Pin pin;
    pin.setCode(code);
    return pin;
}

// The codes are given in the order in which their Pin elements stand in the XML: keyboard first,
// analyzer second.
Vtl15CmsR26RegistrationProtection protection(bool sleep, bool lock, int keyboard, int analyzer)
{
    Vtl15CmsR26RegistrationProtection record;
    record.setSleepMode(sleep);
    record.setKeyboardLock(lock);
    record.setKeyboardCode(pinOf(keyboard));
    record.setAnalyzerCode(pinOf(analyzer));
    return record;
}

} // namespace

class TstR26LimitXml : public QObject
{
    Q_OBJECT

private slots:
    // The minimum is above the maximum on purpose of the check: neither the record nor the codec
    // sorts or refuses the two limits. They are written with ten decimals and an exponent, -230 as
    // -2.3000000000e+02, with a point in every locale.
    void valueRange()
    {
        Vtl15CmsR26ValueRange range(1.5f, -230.0f);
        QDomDocument document;
        const QDomElement element = parsed(Vtl15CsxR26msValueRange(&range).serialize(), document);
        QCOMPARE(element.tagName(), QStringLiteral("ValueRange"));
        QCOMPARE(element.attribute("Minimum"), QStringLiteral("1.5000000000e+00"));
        QCOMPARE(element.attribute("Maximum"), QStringLiteral("-2.3000000000e+02"));

        // Starts with other limits, so that values which are not read show up.
        Vtl15CmsR26ValueRange read(7.0f, 8.0f);
        QCOMPARE(
            Vtl15CsxR26msValueRange(&read).deserialize(Vtl15CsxR26msValueRange(&range).serialize()),
            Status_Ok);
        QCOMPARE(read, range);
        // Absent limits read as 0, not as the record's defaults.
        QCOMPARE(Vtl15CsxR26msValueRange(&read).deserialize("<ValueRange/>"), Status_Ok);
        QCOMPARE(read, Vtl15CmsR26ValueRange(0.0f, 0.0f));
    }

    void valueRangeWrittenOnOneLine()
    {
        Vtl15CmsR26ValueRange range(1.5f, 2.0f);
        // trimmed() takes off a line break at the end; a line break inside the element would still
        // be found.
        const QByteArray text = Vtl15CsxR26msValueRange(&range).serialize().trimmed();
        QVERIFY(text.startsWith("<ValueRange "));
        QVERIFY(text.endsWith("/>"));
        QVERIFY(!text.contains('\n'));
    }

    // In none of these texts is ValueRange the top element. The last one has it one level down,
    // which shows that the codec does not search below the top.
    void textsWithoutTheElementLeaveTheRange_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("<<ValueRange Minimum=\"1\"");
        QTest::newRow("another top element") << QByteArray("<Other Minimum=\"1\" Maximum=\"2\"/>");
        QTest::newRow("only below another top element")
            << QByteArray("<Other><ValueRange Minimum=\"1\" Maximum=\"2\"/></Other>");
    }

    void textsWithoutTheElementLeaveTheRange()
    {
        QFETCH(QByteArray, text);
        Vtl15CmsR26ValueRange read(7.0f, 8.0f);
        // The returned status is not looked at; what counts here is that the record keeps (7, 8).
        Vtl15CsxR26msValueRange(&read).deserialize(text);
        QCOMPARE(read, Vtl15CmsR26ValueRange(7.0f, 8.0f));
    }

    // The empty Minimum becomes 0 and does not leave the 7 of the record. The unknown attribute
    // and the unknown child do not disturb the reading of Maximum.
    void emptyAttributeReadsAsAbsent()
    {
        Vtl15CmsR26ValueRange read(7.0f, 8.0f);
        Vtl15CsxR26msValueRange(&read).deserialize(
            "<ValueRange Minimum=\"\" Maximum=\"5\" Surplus=\"1\"><Unknown/></ValueRange>");
        QCOMPARE(read, Vtl15CmsR26ValueRange(0.0f, 5.0f));
    }

    // Unlike ValueRange, where a missing Minimum reads as 0, this element has no Minimum at all
    // and the codec leaves that limit alone: -4 stays. 0.1f has no exact decimal form of this
    // length, but eleven significant digits are enough to get the same float back.
    void valueRangeMaxKeepsMinimum()
    {
        Vtl15CmsR26ValueRange range(3.0f, 0.1f);
        const QByteArray text = Vtl15CsxR26msValueRange_Max(&range).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("ValueRange_Max"));
        QCOMPARE(attributeNames(element), QStringList{"Maximum"});

        Vtl15CmsR26ValueRange read(-4.0f, 9.0f);
        QCOMPARE(Vtl15CsxR26msValueRange_Max(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, Vtl15CmsR26ValueRange(-4.0f, 0.1f));
    }

    void voltageThreshold()
    {
        Vtl15CmsR26VoltageThreshold threshold;
        threshold.setSupertension(12.5f);
        threshold.setFall(-80.25f);
        threshold.setPowerFailure(-95.0f);
        const QByteArray text = Vtl15CsxR26msVoltageThreshold(&threshold).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("VoltageThreshold"));
        // The extra parentheses are needed: without them the macro would split its arguments at
        // the commas inside the braces.
        QCOMPARE(attributeNames(element), (QStringList{"Fall", "PowerFailure", "Supertension"}));
        QCOMPARE(element.attribute("Fall"), QStringLiteral("-8.0250000000e+01"));

        Vtl15CmsR26VoltageThreshold read;
        QCOMPARE(Vtl15CsxR26msVoltageThreshold(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, threshold);
    }

    // The codec column is the number that the switch in tolerances() uses: 0 entire, 1 limit plus,
    // any other plus minus. A new kind needs a row here and a case there.
    void tolerances_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<Vtl15CmsR26Tolerance>("expected");
        // Written from (1, 2, 3) and read into (7, 8, 9): the field a codec does not name stays.
        QTest::newRow("entire") << 0 << "Tolerance_Entire"
                                << QStringList{"Negative", "Positive", "Time"}
                                << Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f);
        // Positive and Time are read and 9 stays, so the third value of the record is the negative
        // one. In the plus minus row 7 stays, so the first is the time: (1, 2, 3) means time 1,
        // positive 2, negative 3.
        QTest::newRow("limit plus") << 1 << "Tolerance_LimitPlus" << QStringList{"Positive", "Time"}
                                    << Vtl15CmsR26Tolerance(1.0f, 2.0f, 9.0f);
        QTest::newRow("plus minus")
            << 2 << "Tolerance_PlusMinus" << QStringList{"Negative", "Positive"}
            << Vtl15CmsR26Tolerance(7.0f, 2.0f, 3.0f);
    }

    // The same codec class writes one record and reads the text into another with different
    // values, so the result mixes what the element carries with what the record held.
    void tolerances()
    {
        QFETCH(int, codec);
        QFETCH(QString, tag);
        QFETCH(QStringList, attributes);
        QFETCH(Vtl15CmsR26Tolerance, expected);
        Vtl15CmsR26Tolerance written(1.0f, 2.0f, 3.0f);
        Vtl15CmsR26Tolerance read(7.0f, 8.0f, 9.0f);
        QByteArray text;
        Status status = Status_Undefined;
        switch (codec) {
        case 0:
            text = Vtl15CsxR26msTolerance_Entire(&written).serialize();
            status = Vtl15CsxR26msTolerance_Entire(&read).deserialize(text);
            break;
        case 1:
            text = Vtl15CsxR26msTolerance_LimitPlus(&written).serialize();
            status = Vtl15CsxR26msTolerance_LimitPlus(&read).deserialize(text);
            break;
        default:
            text = Vtl15CsxR26msTolerance_PlusMinus(&written).serialize();
            status = Vtl15CsxR26msTolerance_PlusMinus(&read).deserialize(text);
            break;
        }
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), tag);
        QCOMPARE(attributeNames(element), attributes);
        QCOMPARE(status, Status_Ok);
        QCOMPARE(read, expected);
    }

    // The record holds 123 before reading. A row that ends with 123 was therefore refused with the
    // old code kept, and one that ends with 0 was read as 0.
    void pinRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("largest code") << QByteArray("<Pin Value=\"999\"/>") << Status_Ok << 999;
        QTest::newRow("zero") << QByteArray("<Pin Value=\"0\"/>") << Status_Ok << 0;
        QTest::newRow("one past the largest code")
            << QByteArray("<Pin Value=\"1000\"/>") << Status_ArgumentInvalid << 123;
        QTest::newRow("above 999")
            << QByteArray("<Pin Value=\"1200\"/>") << Status_ArgumentInvalid << 123;
        // Its low 16 bits would be the valid code 5.
        QTest::newRow("above 16 bits")
            << QByteArray("<Pin Value=\"65541\"/>") << Status_ArgumentInvalid << 123;
        // This is 10 * 2^64 + 5, so its low 64 bits would be 5 as well. A number too large to
        // convert has to be refused and must not pass for a text that is no number, which reads as
        // 0.
        QTest::newRow("above 64 bits") << QByteArray("<Pin Value=\"184467440737095516165\"/>")
                                       << Status_ArgumentInvalid << 123;
        // Text that is no number is not refused: it reads as 0 with Status_Ok, just like a missing
        // value. The leading 12 is not used.
        QTest::newRow("not a number") << QByteArray("<Pin Value=\"12a\"/>") << Status_Ok << 0;
        QTest::newRow("absent") << QByteArray("<Pin/>") << Status_Ok << 0;
    }

    void pinRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        QFETCH(int, code);
        Vtl15CmsR26Pin pin = pinOf(123);
        // Has to exist before deserialize runs, and has to live until the messages have been
        // searched below.
        LogCapture log;
        QCOMPARE(Vtl15CsxR26msPin(&pin).deserialize(text), status);
        QCOMPARE(int(pin.code()), code);
        // A refusal has to leave a message, since the code itself keeps its old value.
        if (status != Status_Ok)
            QVERIFY(!log.messages().isEmpty());
        // The code, read or refused, never reaches the log.
        for (const QString& message : log.messages()) {
            // Searches for two of the refused codes and for 123, the code the record held. The
            // check is on plain digits, so a message with any of these digit runs, whatever they
            // mean there, fails as well.
            QVERIFY2(!message.contains("1200") && !message.contains("65541")
                         && !message.contains("123"),
                     qPrintable(message));
        }
    }

    // The code is written without leading zeros, 42 and not 042.
    void pinWrite()
    {
        Vtl15CmsR26Pin pin = pinOf(42);
        QDomDocument document;
        const QDomElement element = parsed(Vtl15CsxR26msPin(&pin).serialize(), document);
        QCOMPARE(element.tagName(), QStringLiteral("Pin"));
        QCOMPARE(element.attribute("Value"), QStringLiteral("42"));
    }

    void registrationProtectionRoundTrip()
    {
        Vtl15CmsR26RegistrationProtection written = protection(true, false, 12, 345);
        const QByteArray text = Vtl15CsxR26msRegistrationProtection(&written).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("RegistrationProtection"));
        QCOMPARE(element.attribute("SleepMode"), QStringLiteral("ENABLED"));
        QCOMPARE(element.attribute("KeyboardLock"), QStringLiteral("DISABLED"));
        // The two Pin elements carry nothing that tells them apart; their order does. Swapping
        // them in the codec would exchange the keyboard and analyzer codes.
        const QDomElement first = element.firstChildElement("Pin");
        QCOMPARE(first.attribute("Value"), QStringLiteral("12"));
        QCOMPARE(first.nextSiblingElement("Pin").attribute("Value"), QStringLiteral("345"));

        // Both flags are the opposite of the written ones and both codes differ, so the comparison
        // can hold only if all four fields are read.
        Vtl15CmsR26RegistrationProtection read = protection(false, true, 1, 2);
        QCOMPARE(Vtl15CsxR26msRegistrationProtection(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, written);
    }

    // The record starts as (true, true, 7, 8). An expected 7 or 8 is a code that was kept; an
    // expected false is a flag that was read as off, because the text is missing or is not exactly
    // ENABLED.
    void registrationProtectionRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Vtl15CmsR26RegistrationProtection>("expected");
        QTest::newRow("lower-case flag is off")
            << QByteArray("<RegistrationProtection SleepMode=\"enabled\" KeyboardLock=\"ENABLED\">"
                          "<Pin Value=\"1\"/><Pin Value=\"2\"/></RegistrationProtection>")
            << Status_Ok << protection(false, true, 1, 2);
        // Without exactly two codes both codes stay, and the two flags are still read.
        QTest::newRow("one pin") << QByteArray("<RegistrationProtection SleepMode=\"DISABLED\">"
                                               "<Pin Value=\"1\"/></RegistrationProtection>")
                                 << Status_PartiallyRead << protection(false, false, 7, 8);
        // With three codes not even the first two are used. KeyboardLock is missing here and reads
        // as off, so the true of the record does not survive.
        QTest::newRow("three pins")
            << QByteArray("<RegistrationProtection SleepMode=\"ENABLED\"><Pin Value=\"1\"/>"
                          "<Pin Value=\"2\"/><Pin Value=\"3\"/></RegistrationProtection>")
            << Status_PartiallyRead << protection(true, false, 7, 8);
        // A code out of range keeps the code the record held; the other code and the flags are
        // read, so that the file around it is read too.
        QTest::newRow("analyzer code out of range")
            << QByteArray("<RegistrationProtection><Pin Value=\"1\"/><Pin Value=\"65541\"/>"
                          "</RegistrationProtection>")
            << Status_PartiallyRead << protection(false, false, 1, 8);
        // The refused first code does not end the reading: 7 stays for the keyboard, and the
        // analyzer still gets its 2.
        QTest::newRow("keyboard code above 999")
            << QByteArray("<RegistrationProtection KeyboardLock=\"ENABLED\"><Pin Value=\"1200\"/>"
                          "<Pin Value=\"2\"/></RegistrationProtection>")
            << Status_PartiallyRead << protection(false, true, 7, 2);
    }

    void registrationProtectionRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        QFETCH(Vtl15CmsR26RegistrationProtection, expected);
        Vtl15CmsR26RegistrationProtection read = protection(true, true, 7, 8);
        // A partial reading has to warn, either about the number of Pin elements or about a code
        // out of range. The pattern accepts both, and the test fails if no such warning comes.
        if (status == Status_PartiallyRead)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("^(invalid nodes count: \"Pin\"|bad argument:)"));
        QCOMPARE(Vtl15CsxR26msRegistrationProtection(&read).deserialize(text), status);
        QCOMPARE(read, expected);
    }

    // The shares are in a Vector child with one Item for each share, and the outer element has no
    // attributes. The second part reads 50 + 50 + 50 + 1 = 151 and gets these values back without
    // scaling.
    void memoryAllocation()
    {
        Vtl15CmsR26MemoryAllocation written;
        QVERIFY(written.setShares({10.0f, 20.0f, 30.0f, 40.0f}));
        const QByteArray text = Vtl15CsxR26msMemoryAllocation(&written).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("MemoryAllocation"));
        QCOMPARE(element.attributes().count(), 0);
        QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("Vector"));
        QCOMPARE(element.elementsByTagName("Item").count(), 4);

        Vtl15CmsR26MemoryAllocation read;
        QCOMPARE(Vtl15CsxR26msMemoryAllocation(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, written);

        // Shares that do not add up to 100 are read as they are.
        const QByteArray uneven("<MemoryAllocation><Vector><Item value=\"50\"/><Item value=\"50\"/>"
                                "<Item value=\"50\"/><Item value=\"1\"/></Vector>"
                                "</MemoryAllocation>");
        QCOMPARE(Vtl15CsxR26msMemoryAllocation(&read).deserialize(uneven), Status_Ok);
        QCOMPARE(read.shares(), (QVector<float>{50.0f, 50.0f, 50.0f, 1.0f}));
    }

    void memoryAllocationRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("warning");
        // The three shares add up to 100, so it is their number alone that is refused. It has its
        // own status, Status_SizeInvalid, while a missing or doubled Vector gives
        // Status_ReadError.
        QTest::newRow("three items")
            << QByteArray("<MemoryAllocation><Vector><Item value=\"50\"/><Item value=\"25\"/>"
                          "<Item value=\"25\"/></Vector></MemoryAllocation>")
            << Status_SizeInvalid << "incorrect vector size";
        QTest::newRow("no vector") << QByteArray("<MemoryAllocation/>") << Status_ReadError
                                   << "invalid nodes count: \"Vector\" 0";
        // The number at the end of the warning is the count that was found, 2 here and 0 in the
        // row above.
        QTest::newRow("two vectors")
            << QByteArray("<MemoryAllocation><Vector/><Vector/></MemoryAllocation>")
            << Status_ReadError << "invalid nodes count: \"Vector\" 2";
    }

    void memoryAllocationRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        QFETCH(QString, warning);
        Vtl15CmsR26MemoryAllocation read;
        QVERIFY(read.setShares({10.0f, 20.0f, 30.0f, 40.0f}));
        // Taken before reading, to show that a refused text leaves the record as a whole
        // unchanged: in the row with three items none of the shares may have been stored.
        const Vtl15CmsR26MemoryAllocation before = read;
        // The text is escaped so that it is matched literally. It is tied to the start of the
        // message and not to its end, so the message may go on after it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(Vtl15CsxR26msMemoryAllocation(&read).deserialize(text), status);
        QCOMPARE(read, before);
    }
};

VTL_TEST_MAIN_CORE(TstR26LimitXml)
#include "tst_r26limitxml.moc"
