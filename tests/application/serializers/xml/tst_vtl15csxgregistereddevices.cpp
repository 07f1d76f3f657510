// ctest-links: vtl_models_operations vtl_engines_systems
// ctest-variants: dst de_DE
// The registered-analyzers file "analyzers.sdb": its layout, a round trip of the list, the one
// analyzer per module and serial rule, the fallbacks of fields that do not read, and the files
// refused without touching the list or showing an access code in the log.

#include "VtlTest.h"

#include "Vtl15CsxgRegisteredDevices.h"
#include "Vtl15CsxmgUnit.h"
#include "Vtl15IsxgRegisteredDevices.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// The same digits stand as a literal in the "not XML" row of refusedFilesChangeNothing_data.
// Change both together, or the search of the log there looks for a code that the text never held.
const QString kSecretCode = QStringLiteral("93517");

// A plain list with the duplicate rule of the application's registered-analyzer list.
class FakeDevices final : public Vtl15IsxgRegisteredDevices
{
public:
    int count() const override { return units.size(); }
    // QList::value gives a default unit for an index outside the list instead of stopping the
    // program.
    Vtl15CmgAnalyzerUnit device(int index) const override { return units.value(index); }
    void clear() override
    {
        units.clear();
        // Counted so that a test can tell a list that was never cleared from one that was cleared
        // and filled again with the same entries.
        ++clears;
    }
    Status add(const Vtl15CmgAnalyzerUnit& unit) override
    {
        // Module and serial must both match for a unit to be refused. With ("OQT-R35", "1")
        // listed, ("OQT-R35", "2") and ("OQT-R26", "1") are still added. The unit listed first
        // stays as it is.
        for (const Vtl15CmgAnalyzerUnit& listed : units) {
            if (listed.medium().module() == unit.medium().module()
                && listed.medium().serial() == unit.medium().serial())
                return Status_AlreadyExists;
        }
        units << unit;
        return Status_Ok;
    }

    // Open to the tests, which append units directly and so bypass the duplicate check in add().
    QList<Vtl15CmgAnalyzerUnit> units;
    int clears = 0;
};

Vtl15CmgAnalyzerUnit makeUnit(const QString& module, const QString& serial, const QString& notes)
{
    Vtl15CmgAnalyzerAdditionalInfo info;
    info.setItem(QStringLiteral("ip"), QStringLiteral("192.168.1.20"), false);
    info.setItem(QStringLiteral("port"), QStringLiteral("4002"), false);
    // The last argument flags this entry. Flagged entries stay out of the file, so of the three
    // set here only "ip" and "port" are expected after a round trip.
    info.setItem(QStringLiteral("gsmModemState"), QStringLiteral("busy"), true);
    // The bare values true, 2 and false are autopin, simactive and remind, as layoutOfOneAnalyzer
    // shows. The reminder is off here although a new unit starts with it on, so a reader that left
    // the default would be found out.
    return Vtl15CmgAnalyzerUnit(
        Vtl15Imd(QStringLiteral("Analyzer & <Co>"), serial, QStringLiteral("board"),
                 QStringLiteral("1.02"), module, QStringLiteral("COM3"), Vtl15Imd::Medium_Usb),
        QVariant(kSecretCode), Vtl15CmtDateTime::fromDate(2024, 2, 29, 1234), true, 2, false, notes,
        info);
}

// The order of the arguments matters: the checks for fields that the file leaves out apply to the
// unit read. A failed QCOMPARE leaves only this helper, so a calling loop goes on to the next unit
// although the test is already marked as failed.
void compareUnit(const Vtl15CmgAnalyzerUnit& read, const Vtl15CmgAnalyzerUnit& written)
{
    QCOMPARE(read.medium().name(), written.medium().name());
    QCOMPARE(read.medium().serial(), written.medium().serial());
    QCOMPARE(read.medium().module(), written.medium().module());
    // What the file does not store.
    QCOMPARE(read.medium().medium(), Vtl15Imd::Medium_Undefined);
    // makeUnit fills board, firmware and path, so empty texts here show that the file dropped
    // them, not that they were empty to begin with.
    QVERIFY(read.medium().board().isEmpty());
    QVERIFY(read.medium().firmware().isEmpty());
    QVERIFY(read.medium().path().isEmpty());
    QCOMPARE(read.code(), written.code());
    // The calibration keeps its date; the time of day is not stored.
    QCOMPARE(read.calibration().date(), written.calibration().date());
    QCOMPARE(read.calibration().hour(), 0);
    QCOMPARE(read.autopin(), written.autopin());
    QCOMPARE(read.simactive(), written.simactive());
    QCOMPARE(read.remind(), written.remind());
    QCOMPARE(read.notes(), written.notes());
}

// Kept outside the class because a Qt message handler is a plain function without an object to
// store anything in. The texts stay from one test to the next until someone clears them.
QStringList capturedMessages;

// While this handler is installed it takes every message, whatever its type, and passes none on,
// so nothing reaches the test log.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages << message;
}

} // namespace

class TstVtl15CsxgRegisteredDevices : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfOneAnalyzer()
    {
        // The codec for a single unit works without a list around it, which makes Analyzer the
        // document element here.
        Vtl15CmgAnalyzerUnit unit = makeUnit("OQT-R35", "00123", "first");
        QDomDocument document;
        QVERIFY(document.setContent(Vtl15CsxmgUnit(&unit, nullptr).serialize()));
        const QDomElement analyzer = document.documentElement();
        QCOMPARE(analyzer.tagName(), QStringLiteral("Analyzer"));
        // The parser has already resolved the escapes, so the attribute is compared with the plain
        // name.
        QCOMPARE(analyzer.attribute("name"), QStringLiteral("Analyzer & <Co>"));
        QCOMPARE(analyzer.attribute("serial"), QStringLiteral("00123"));
        QCOMPARE(analyzer.attribute("code"), kSecretCode);
        QCOMPARE(analyzer.attribute("moduleId"), QStringLiteral("OQT-R35"));
        QCOMPARE(analyzer.attribute("calibration"), QStringLiteral("2024-02-29"));
        // Flags are written as the words ENABLED and DISABLED, while the SIM state below is a
        // plain number.
        QCOMPARE(analyzer.attribute("autopin"), QStringLiteral("ENABLED"));
        QCOMPARE(analyzer.attribute("simactive"), QStringLiteral("2"));
        QCOMPARE(analyzer.attribute("remind"), QStringLiteral("DISABLED"));
        QCOMPARE(analyzer.attribute("notes"), QStringLiteral("first"));
        // Only the unflagged entries are written.
        const QDomElement additional = analyzer.firstChildElement();
        QCOMPARE(additional.tagName(), QStringLiteral("Additional"));
        // Two of the three entries of makeUnit: the flagged one is left out.
        QCOMPARE(additional.attributes().count(), 2);
        QCOMPARE(additional.attribute("ip"), QStringLiteral("192.168.1.20"));
        QCOMPARE(additional.attribute("port"), QStringLiteral("4002"));
        QVERIFY(!additional.hasAttribute("gsmModemState"));
    }

    void additionalElement_data()
    {
        QTest::addColumn<bool>("withEntry");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no entries, no element") << false << false << "";
        // The element depends on whether the unit has entries at all, not on whether one may be
        // written. A unit with nothing but a flagged entry gives an empty element, and a unit
        // without entries gives none.
        QTest::newRow("only a flagged entry, empty element") << true << true << "<Additional/>";
        QTest::newRow("a clear entry") << true << false << "<Additional k=\"v\"/>";
    }

    void additionalElement()
    {
        QFETCH(bool, withEntry);
        QFETCH(bool, flagged);
        QFETCH(QString, expected);
        Vtl15CmgAnalyzerUnit unit;
        if (withEntry)
            unit.additionalInfo().setItem("k", "v", flagged);
        const QString text = QString::fromUtf8(Vtl15CsxmgUnit(&unit, nullptr).serialize());
        // Searched without the closing bracket so that both the empty element and the one with
        // attributes count.
        QCOMPARE(text.contains("<Additional"), withEntry);
        if (withEntry)
            QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void emptyListIsOneLine()
    {
        FakeDevices devices;
        const QByteArray text = Vtl15CsxgRegisteredDevices(&devices, nullptr).serialize();
        // One self-closed element; the line ends belong to the shared renderer.
        QCOMPARE(text.trimmed(), QByteArray("<WellKnownAnalyzers/>"));
        // The list gets an entry before the empty file is read, so a count of 0 proves that
        // reading emptied it. An empty root is a valid file and not a refused one.
        devices.units << makeUnit("OQT-R35", "1", "");
        QCOMPARE(Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(devices.count(), 0);
    }

    void roundTripKeepsOrderAndValues()
    {
        FakeDevices devices;
        // The first two share a serial and the first and third share a module, so all of them stay
        // only if both fields are compared. The third note has a line break, which must come back
        // as one although the XML rules turn a raw break in an attribute into a space.
        devices.units << makeUnit("OQT-R35", "00123", "first") << makeUnit("OQT-R26", "00123", "")
                      << makeUnit("OQT-R35", "00124", "third\nline");
        Vtl15CmgAnalyzerUnit bare;
        bare.setMedium(Vtl15Imd("R18p", "7", QString(), QString(), "OQT-R18", QString(),
                                Vtl15Imd::Medium_GSM));
        // As text "-1" would read as 0, as the signed row further down shows. The value can return
        // only in its unsigned form: 4294967295 held in 32 bits is -1 again.
        bare.setSimactive(-1);
        devices.units << bare;
        const QByteArray text = Vtl15CsxgRegisteredDevices(&devices, nullptr).serialize();

        FakeDevices read;
        // An entry that the file does not hold. It has to be gone after reading, so the count
        // below is 4 and not 5.
        read.units << makeUnit("OQT-R99", "x", "stale");
        QCOMPARE(Vtl15CsxgRegisteredDevices(&read, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(read.count(), 4);
        // The bare unit at index 3 is left out of the loop: it has no code, and what comes back is
        // an empty text, which compareUnit would not take as equal.
        for (int i = 0; i < 3; ++i)
            compareUnit(read.device(i), devices.device(i));
        const Vtl15CmgAnalyzerAdditionalInfo info = read.device(0).additionalInfo();
        // The flagged "gsmModemState" is missing here because it was never written.
        QCOMPARE(info.keys(), (QStringList{"ip", "port"}));
        QCOMPARE(info.flag("ip"), false);
        QCOMPARE(info.text("port"), QStringLiteral("4002"));

        // No calibration date and no code: an empty date, the invalid time stamp, an empty code.
        const Vtl15CmgAnalyzerUnit third = read.device(3);
        QVERIFY(text.contains("calibration=\"\""));
        QVERIFY(!third.calibration().isValid());
        QCOMPARE(third.simactive(), -1);
        QCOMPARE(third.code().toString(), QString());
        QVERIFY(third.additionalInfo().keys().isEmpty());
    }

    void controlCharactersDoNotSpoilTheFile()
    {
        // A note pasted with control characters must not make the whole file unreadable.
        FakeDevices devices;
        // The literal is split because a hex escape in C++ takes every hex digit that follows.
        // Joined, "\x01b" would be the single character 0x1b and the letter b would be lost.
        devices.units << makeUnit("OQT-R35", "1",
                                  QString::fromUtf8("a\x01"
                                                    "b\x0b"
                                                    "c\td"));
        const QByteArray text = Vtl15CsxgRegisteredDevices(&devices, nullptr).serialize();
        // Read with Qt's own parser first, so that the file is shown to be well-formed and not
        // merely readable by the codec that wrote it.
        QVERIFY(QDomDocument().setContent(text));
        FakeDevices read;
        QCOMPARE(Vtl15CsxgRegisteredDevices(&read, nullptr).deserialize(text), Status_Ok);
        // Codes 0x01 and 0x0b are not allowed in XML 1.0 and disappear. The tab is allowed and
        // stays.
        QCOMPARE(read.device(0).notes(), QStringLiteral("abc\td"));
        // Character references to such characters are dropped on reading as well.
        QCOMPARE(Vtl15CsxgRegisteredDevices(&read, nullptr)
                     .deserialize("<WellKnownAnalyzers><Analyzer notes=\"x&#1;y\"/>"
                                  "</WellKnownAnalyzers>"),
                 Status_Ok);
        // The second reading went into the same list and replaced its content, so index 0 is now
        // the unit with the character reference.
        QCOMPARE(read.device(0).notes(), QStringLiteral("xy"));
    }

    void absentAttributes()
    {
        FakeDevices devices;
        const QByteArray text = "<WellKnownAnalyzers><Analyzer/></WellKnownAnalyzers>";
        QCOMPARE(Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(text), Status_Ok);
        // An analyzer with neither module nor serial is still taken into the list.
        QCOMPARE(devices.count(), 1);
        const Vtl15CmgAnalyzerUnit unit = devices.device(0);
        // A new record starts with the reminder on; an analyzer of the file without it has it off.
        QCOMPARE(Vtl15CmgAnalyzerUnit().remind(), true);
        // The reader has to set this field itself. Skipping an absent attribute would leave the
        // default of a new unit, which is on.
        QCOMPARE(unit.remind(), false);
        QCOMPARE(unit.autopin(), false);
        QCOMPARE(unit.simactive(), 0);
        QVERIFY(!unit.calibration().isValid());
        // An absent code is the empty text, not "no code".
        QVERIFY(!unit.code().isNull());
        QCOMPARE(unit.code().toString(), QString());
    }

    void oneAnalyzerPerModuleAndSerial_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("notes");

        // The list refuses "b" with Status_AlreadyExists, and reading goes on and still ends with
        // Status_Ok. "c" differs in the serial and "d" in the module, so both are listed.
        QTest::newRow("same module and serial: the first stays")
            << QByteArray("<WellKnownAnalyzers>"
                          "<Analyzer moduleId=\"OQT-R35\" serial=\"1\" notes=\"a\"/>"
                          "<Analyzer moduleId=\"OQT-R35\" serial=\"1\" notes=\"b\" name=\"other\"/>"
                          "<Analyzer moduleId=\"OQT-R35\" serial=\"2\" notes=\"c\"/>"
                          "<Analyzer moduleId=\"OQT-R26\" serial=\"1\" notes=\"d\"/>"
                          "</WellKnownAnalyzers>")
            << QStringList{"a", "c", "d"};
        // The search for analyzers goes below the children of the root, and an outer analyzer
        // comes before the one inside it.
        QTest::newRow("nested analyzer counts of its own")
            << QByteArray("<WellKnownAnalyzers>"
                          "<Analyzer moduleId=\"M\" serial=\"1\" notes=\"outer\">"
                          "<Analyzer moduleId=\"M\" serial=\"2\" notes=\"inner\"/></Analyzer>"
                          "</WellKnownAnalyzers>")
            << QStringList{"outer", "inner"};
        QTest::newRow("root without analyzers empties the list")
            << QByteArray("<WellKnownAnalyzers><Other/></WellKnownAnalyzers>") << QStringList();
    }

    void oneAnalyzerPerModuleAndSerial()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, notes);
        FakeDevices devices;
        // Its note appears in none of the expected lists, so the old content must go in every row,
        // even when the file brings no analyzer.
        devices.units << makeUnit("OQT-R99", "x", "stale");
        QCOMPARE(Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(text), Status_Ok);
        QStringList read;
        // The notes serve as names of the units, so one comparison checks which were kept and in
        // what order.
        for (const Vtl15CmgAnalyzerUnit& unit : devices.units)
            read << unit.notes();
        QCOMPARE(read, notes);
    }

    void nestedAnalyzerBecomesAdditionalEntries()
    {
        // The first child element of an analyzer holds its entries, whatever its name.
        Vtl15CmgAnalyzerUnit unit;
        QCOMPARE(Vtl15CsxmgUnit(&unit, nullptr)
                     .deserialize("<Analyzer><Extra ip=\"1.2.3.4\"/><Additional port=\"1\"/>"
                                  "</Analyzer>"),
                 Status_Ok);
        // Only "ip" from the first child arrives. The second child is ignored although it bears
        // the name that the writer uses.
        QCOMPARE(unit.additionalInfo().keys(), QStringList{"ip"});
    }

    // A field that does not read takes its fallback (a SIM state 0, no calibration date); the
    // analyzer and its neighbours are read all the same, and nothing is logged.
    void unreadableFieldsTakeTheirFallback_data()
    {
        QTest::addColumn<QString>("simactive");
        QTest::addColumn<QString>("calibration");
        // Unsigned so that the column can hold 4294967295, the largest state the file can carry.
        QTest::addColumn<quint32>("state");
        QTest::addColumn<QDate>("date");
        const QDate leap(2024, 2, 29);
        QTest::newRow("both read") << "7"
                                   << "2024-02-29" << 7u << leap;
        QTest::newRow("largest SIM state") << "4294967295"
                                           << "2024-02-29" << 4294967295u << leap;
        // This is 2^32, whose low 32 bits are 0. The expected 0 is the fallback, but a value that
        // simply wrapped round would look the same.
        QTest::newRow("SIM state beyond 32 bits") << "4294967296"
                                                  << "2024-02-29" << 0u << leap;
        // This row tells the fallback from wrapping: 99999999999 less 23 times 2^32 leaves
        // 1215752191, so a wrapped value would not be 0.
        QTest::newRow("SIM state far beyond") << "99999999999"
                                              << "2024-02-29" << 0u << leap;
        QTest::newRow("signed SIM state") << "-1"
                                          << "2024-02-29" << 0u << leap;
        QTest::newRow("SIM state with a plus") << "+7"
                                               << "2024-02-29" << 0u << leap;
        QTest::newRow("SIM state not a number") << "on"
                                                << "2024-02-29" << 0u << leap;
        // 2023 is not a leap year, so the text has the right form but names no day. The SIM state
        // beside it is still read as 7.
        QTest::newRow("no such day") << "7"
                                     << "2023-02-29" << 7u << QDate();
        QTest::newRow("another date form") << "7"
                                           << "29.02.2024" << 7u << QDate();
    }

    void unreadableFieldsTakeTheirFallback()
    {
        QFETCH(QString, simactive);
        QFETCH(QString, calibration);
        QFETCH(quint32, state);
        QFETCH(QDate, date);
        const QByteArray text =
            "<WellKnownAnalyzers>"
            "<Analyzer moduleId=\"OQT-R35\" serial=\"1\" notes=\"before\"/>"
            "<Analyzer moduleId=\"OQT-R35\" serial=\"2\" notes=\"this\" simactive=\""
            + simactive.toLatin1() + "\" calibration=\"" + calibration.toLatin1()
            + "\" autopin=\"ENABLED\"/>"
              "<Analyzer moduleId=\"OQT-R35\" serial=\"3\" notes=\"after\"/>"
              "</WellKnownAnalyzers>";
        FakeDevices devices;
        capturedMessages.clear();
        // The status is stored and the old handler put back before anything is checked. A failing
        // QCOMPARE returns at once and would leave the capturing handler in place for the tests
        // that follow.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const Status status = Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(text);
        qInstallMessageHandler(previous);
        QCOMPARE(status, Status_Ok);
        // A fallback is taken silently, so not even a warning may arrive.
        QCOMPARE(capturedMessages, QStringList());
        // All three analyzers must be there: a damaged field costs neither its own unit nor the
        // one after it.
        QCOMPARE(devices.count(), 3);
        QCOMPARE(devices.device(0).notes(), QStringLiteral("before"));
        QCOMPARE(devices.device(2).notes(), QStringLiteral("after"));
        const Vtl15CmgAnalyzerUnit unit = devices.device(1);
        QCOMPARE(unit.notes(), QStringLiteral("this"));
        // In the text autopin follows the two damaged attributes, so this shows that they did not
        // end the reading of the element.
        QCOMPARE(unit.autopin(), true);
        // The unit holds the largest state as a negative number, so it is converted before the
        // comparison: -1 becomes 4294967295.
        QCOMPARE(quint32(unit.simactive()), state);
        // Validity is compared first, and the date only where one is expected, since the fallback
        // has no date to compare.
        QCOMPARE(unit.calibration().isValid(), date.isValid());
        if (date.isValid())
            QCOMPARE(unit.calibration().date(), date);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        // The broken text contains the access code, so a message that quoted its input would show
        // it.
        QTest::newRow("not XML") << QByteArray("<WellKnownAnalyzers><Analyzer code=\"93517\"")
                                 << int(Status_ReadError);
        QTest::newRow("other root")
            << QByteArray("<Analyzers><Analyzer/></Analyzers>") << int(Status_ReadError);
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        FakeDevices devices;
        devices.units << makeUnit("OQT-R35", "00123", "kept");
        // Emptied here because the list still holds whatever an earlier test or row captured,
        // which would pass for messages of this call.
        capturedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const Status read = Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(text);
        qInstallMessageHandler(previous);

        QCOMPARE(int(read), status);
        // Looks at the order of steps: the list may be cleared only after the text has been
        // accepted. The count alone would not show a list that was cleared and refilled.
        QCOMPARE(devices.clears, 0);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(devices.device(0).notes(), QStringLiteral("kept"));
        // A refusal has to be logged. Without this check the loop below could run over an empty
        // list and prove nothing.
        QVERIFY(!capturedMessages.isEmpty());
        for (const QString& message : capturedMessages)
            QVERIFY2(!message.contains(kSecretCode), qPrintable(message));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CsxgRegisteredDevices)
#include "tst_vtl15csxgregistereddevices.moc"
