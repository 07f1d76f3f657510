// ctest-variants: de_DE
// Norm-file XML: a definition reads back equal to what was written, in any locale, and every
// kind of damaged or hostile file is refused with its status, a warning, and the target data
// left as they were.

#include "VtlTest.h"

#include "NormData.h"
#include "NormSerializer.h"

#include <QtCore/QRegularExpression>

using Norms::NormData;
using Norms::NormParameters;
using Norms::NormSerializer;

// Round trips over NormSerializer: a NormData is written to XML, the text is optionally damaged,
// and it is read into other data, whose status and content are checked. richData() supplies values
// far from the defaults, so a field lost on the way shows up as an inequality. The refusal rows
// start from a written default NormData, because their replacements search for its literal
// attribute texts. A serializer works on the data it was constructed with, so the tests inspect
// that variable after read().
class TstNormSerializer : public QObject
{
    Q_OBJECT

private slots:
    void writtenDefinitionReadsBackEqual();
    void numbersDoNotFollowTheLocale();
    void refused_data();
    void refused();
    void laterAdditionsAreSkipped();
    void readOnlyDataAreNotRead();

private:
    static NormData richData();
};

// A definition with every table filled and values that need more than a few digits.
NormData TstNormSerializer::richData()
{
    // Starts from the defaults rather than from empty(), so tables not touched below still hold
    // values to write.
    NormData data;
    data.setRevision(7);
    data.availability().setAvailable(NormParameters::IEEE519, true);
    data.availability().setAvailable(NormParameters::Microinstallations, true);
    data.timeIntervals().setTimeInterval(NormParameters::OddHarmonics, 33.33);
    data.events().setThreshold(0, 12.3);
    data.events().setInterruptionTypeDuration(2, 3600.5);
    // As a double this is 0.30000000000000004, which takes 17 significant digits to read back
    // unchanged; with 15 digits it would come back as 0.3.
    data.events().setInterruptionThreshold(0.1 + 0.2);
    data.tolerances().setTolerance(NormParameters::VoltagePercentile, 1, 0.1);
    data.tolerances().setHarmonicMaxNumber(2);
    // Limits such as 1/27 = 0.037037... have no short decimal form, so they depend on the writer's
    // precision.
    for (int order = 26; order <= 50; ++order)
        data.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsPartial, 1.0 / order);
    // Order 40 now has 0.025 in the partial table and 0.75 in the week table, so swapping the two
    // tables would be noticed.
    data.tolerances().setHarmonicLimit(40, NormParameters::HarmonicsWeek, 0.75);
    data.tolerances().setCurrentHarmonicLimit(5, NormParameters::CurrentHarmonicsWeek, 4.5);
    data.tolerances().setInterharmonicLimit(1, 0.2);
    data.tolerances().setOddHarmonicLimit(47, 1000);
    data.tolerances().setEvenHarmonicLimit(1, 0.25);
    data.tolerances().setTangentLimit(3, 0.05);
    data.setTanPhi(0.48);
    data.setPowerFactor(0.9);
    data.setFifteenMinutesPowerRegistration(true);
    data.setFifteenMinutesTanPhiRegistration(true);
    return data;
}

void TstNormSerializer::writtenDefinitionReadsBackEqual()
{
    const NormData original = richData();
    // Proves that the setters took effect; with data equal to the defaults, a value replaced by
    // its default would go unnoticed.
    QVERIFY(original != NormData());
    const QByteArray xml = NormSerializer(original).write();
    QVERIFY(xml.contains("<Norm50160 version=\"1\" revision=\"7\">"));

    // Begins with empty(), not a copy of the original, so equal values must have come from the
    // XML.
    NormData read = NormData::empty();
    QCOMPARE(NormSerializer(read).read(xml), Vtl15::Status_Ok);
    QVERIFY(read == original);
    // Writing again gives the same bytes.
    QCOMPARE(NormSerializer(read).write(), xml);
}

void TstNormSerializer::numbersDoNotFollowTheLocale()
{
    const QByteArray xml = NormSerializer(richData()).write();
    // 99.5 is a default that richData() leaves alone and 33.33 is one it sets; a conversion
    // following de_DE would write a comma in both.
    QVERIFY(xml.contains("value=\"99.5\""));
    QVERIFY(xml.contains("value=\"33.33\""));
    QVERIFY(!xml.contains("99,5"));
    NormData read = NormData::empty();
    QCOMPARE(NormSerializer(read).read(xml), Vtl15::Status_Ok);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so this tells whether the
    // decimal point was understood, not whether the last digit survived.
    QCOMPARE(read.events().interruptionThreshold(), 0.1 + 0.2);
}

void TstNormSerializer::refused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("status");

    const QByteArray valid = NormSerializer(NormData()).write();
    // Changes the first occurrence in a copy of the valid file. A pattern that no longer occurs
    // stops the run, since the row would otherwise feed an undamaged definition.
    const auto replaced = [&valid](const char* from, const char* to) {
        QByteArray xml = valid;
        const int position = xml.indexOf(from);
        if (position < 0)
            qFatal("pattern not in the written definition: %s", from);
        return xml.replace(position, int(qstrlen(from)), to);
    };

    // The statuses follow the kind of damage: ReadError where the text cannot be taken as one
    // document, NotFound where something required is absent, ArgumentInvalid where a value or key
    // is not acceptable.
    QTest::newRow("empty") << QByteArray() << int(Vtl15::Status_ReadError);
    QTest::newRow("not xml") << QByteArray("norm") << int(Vtl15::Status_ReadError);
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << int(Vtl15::Status_ReadError);
    // The values have all been passed by the time the error is met, so refused() can tell whether
    // they reached the target too early.
    QTest::newRow("truncated before the end tag")
        << valid.left(valid.lastIndexOf("</Norm50160>")) << int(Vtl15::Status_ReadError);
    // XML allows one root element, so the reader has to go on past the first end tag to notice the
    // second.
    QTest::newRow("trailing garbage") << valid + "<Norm50160/>" << int(Vtl15::Status_ReadError);
    QTest::newRow("other root") << QByteArray("<Tariffs version=\"1\"/>")
                                << int(Vtl15::Status_NotFound);
    // Well-formed, as the entity is declared before use, so this ReadError comes from refusing the
    // declaration or its use; in the next row the undeclared x is an XML error in itself.
    QTest::newRow("entity declaration")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Norm50160 [<!ENTITY a \"aaaa\">]>"
                      "<Norm50160 version=\"1\" revision=\"1\">&a;</Norm50160>")
        << int(Vtl15::Status_ReadError);
    QTest::newRow("undeclared entity")
        << replaced("<Parameters>", "<Parameters>&x;") << int(Vtl15::Status_ReadError);
    // The closing quote in the pattern keeps it from matching version="1.0" of an XML declaration.
    QTest::newRow("no version") << replaced(" version=\"1\"", "") << int(Vtl15::Status_NotFound);
    QTest::newRow("later version")
        << replaced("version=\"1\"", "version=\"2\"") << int(Vtl15::Status_NotSupported);
    QTest::newRow("version text") << replaced("version=\"1\"", "version=\"1.0\"")
                                  << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("negative revision")
        << replaced("revision=\"1\"", "revision=\"-1\"") << int(Vtl15::Status_ArgumentInvalid);
    // Both tags are renamed, because a mismatched pair would give ReadError instead of an absent
    // section.
    QTest::newRow("no events")
        << replaced("<Events ", "<Ignored ").replace("</Events>", "</Ignored>")
        << int(Vtl15::Status_NotFound);
    QTest::newRow("repeated section")
        << replaced("<Parameters>", "<Parameters></Parameters><Parameters>")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("no threshold of rvc")
        << replaced("<Threshold type=\"3\"", "<Ignored type=\"3\"") << int(Vtl15::Status_NotFound);
    QTest::newRow("swell above 20")
        << replaced("<Threshold type=\"0\" value=\"10\"", "<Threshold type=\"0\" value=\"25\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("dip below interruption")
        << replaced("<Threshold type=\"1\" value=\"-10\"", "<Threshold type=\"1\" value=\"-96\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("not a number") << replaced("<Threshold type=\"0\" value=\"10\"",
                                              "<Threshold type=\"0\" value=\"nan\"")
                                  << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("infinite") << replaced("duration=\"604800\"", "duration=\"inf\"")
                              << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("classes out of order")
        << replaced("duration=\"180\"", "duration=\"50000\"") << int(Vtl15::Status_ArgumentInvalid);
    // Exceeds 2147483647, the largest 32-bit int, so the key must be refused rather than wrapped
    // to some other type.
    QTest::newRow("huge key") << replaced("<Threshold type=\"0\"",
                                          "<Threshold type=\"99999999999\"")
                              << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("unknown parameter")
        << replaced("name=\"RVC\"", "name=\"rvc\"") << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("repeated parameter") << replaced(
        "<Parameter name=\"RVC\"/>", "<Parameter name=\"RVC\"/><Parameter name=\"RVC\"/>")
                                        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("interval of a week check")
        << replaced("<TimeInterval type=\"1\"", "<TimeInterval type=\"0\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("repeated tolerance")
        << replaced("<Tolerance type=\"0\" sign=\"0\" value=\"4\"/>",
                    "<Tolerance type=\"0\" sign=\"0\" value=\"4\"/>"
                    "<Tolerance type=\"0\" sign=\"0\" value=\"5\"/>")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("minus tolerance above 0")
        << replaced("sign=\"1\" value=\"-6\"", "sign=\"1\" value=\"6\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("frequency intervals out of order")
        << replaced("<FrequencyInterval type=\"1\" value=\"49.5\"",
                    "<FrequencyInterval type=\"1\" value=\"51\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("no partial harmonic 25")
        << replaced("<Harmonic table=\"12\" order=\"25\"", "<Ignored table=\"12\" order=\"25\"")
        << int(Vtl15::Status_NotFound);
    // Renumbering also takes away order 25, which alone gives NotFound in the row above; the bad
    // key is what gets reported. 51 is one past the last order richData() fills.
    QTest::newRow("harmonic order 51")
        << replaced("order=\"25\"", "order=\"51\"") << int(Vtl15::Status_ArgumentInvalid);
    // richData() reads back with 2, so 3 is the first value above one known to be accepted.
    QTest::newRow("harmonic max number 3")
        << replaced("harmonicMaxNumber=\"0\"", "harmonicMaxNumber=\"3\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("control signal index 5")
        << replaced("<ControlSignal index=\"4\"", "<ControlSignal index=\"5\"")
        << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("power factor above 1") << replaced("powerFactor=\"0.93\"", "powerFactor=\"1.5\"")
                                          << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("registration flag text") << replaced("fifteenMinutesPowerRegistration=\"false\"",
                                                        "fifteenMinutesPowerRegistration=\"no\"")
                                            << int(Vtl15::Status_ArgumentInvalid);
    QTest::newRow("no tan phi") << replaced("tanPhi=\"0.4\"", "") << int(Vtl15::Status_NotFound);

    // The padding is an XML comment before the root, which leaves the definition intact and
    // well-formed. The x's alone reach the bound and the rest exceeds it, so size is the sole
    // reason to refuse.
    QByteArray huge = valid;
    huge.insert(huge.indexOf("<Norm50160"),
                "<!--" + QByteArray(NormSerializer::kMaxDefinitionSizeBytes, 'x') + "-->");
    QTest::newRow("above the size bound") << huge << int(Vtl15::Status_SizeInvalid);
}

void TstNormSerializer::refused()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, status);

    // The damaged files derive from the default definition, so even a partly applied read would
    // overwrite some of these values and be seen.
    const NormData before = richData();
    NormData data = before;
    // Has to be registered before read(). QtTest fails the test if the message does not come, so
    // the warning is required, not just tolerated.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^(couldn't read norm definition|norm definition too large)"));
    QCOMPARE(int(NormSerializer(data).read(xml)), status);
    QVERIFY(data == before);
}

void TstNormSerializer::laterAdditionsAreSkipped()
{
    QByteArray xml = NormSerializer(richData()).write();
    // The nested children check that a whole unknown subtree is skipped, not just its outer tag.
    xml.replace("<Parameters>",
                "<Comment lang=\"en\"><Nested><Deeper/></Nested></Comment><Parameters>");
    // The extra attribute stands before type, so attributes must be found by name, not by
    // position.
    xml.replace("<Threshold type=\"0\"", "<Future a=\"1\"/><Threshold extra=\"x\" type=\"0\"");
    NormData data = NormData::empty();
    QCOMPARE(NormSerializer(data).read(xml), Vtl15::Status_Ok);
    QVERIFY(data == richData());
}

void TstNormSerializer::readOnlyDataAreNotRead()
{
    // Being const, this selects a serializer that may write but not read; the XML is valid, so the
    // refusal is due to the data alone.
    const NormData data;
    const QByteArray xml = NormSerializer(richData()).write();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^norm serializer over read-only data"));
    QCOMPARE(NormSerializer(data).read(xml), Vtl15::Status_OperationInvalid);
    QVERIFY(data == NormData());
}

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below for the class to
// link.
VTL_TEST_MAIN_CORE(TstNormSerializer)
#include "tst_normserializer.moc"
