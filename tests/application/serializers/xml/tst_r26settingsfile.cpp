// ctest-variants: de_DE
// The R26 settings file of the earlier generation (root "OQTR26") and its measurement-point
// element: layout, round trip, the files that must be refused without touching the record, and
// the damaged parts that keep their values while the rest of the file is read.

#include "VtlTest.h"
#include "WarningCollector.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CsxR26msAnalyzer.h"
#include "Vtl15CsxR26msMeasurementPoint.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// Points are counted from 1 to 4, in the order of their elements in the file.
// limitsArePlacedByTheirPosition passes 0 for a point that belongs to no analyzer.
Vtl15CmgMeasurementPointNumber number(int n)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(n);
}

// Direct children only, in document order. Text and comments are skipped, and repeated tags stay
// repeated, so comparing two lists checks the count and the order of the elements at once.
QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The codes used here are 111 and 999. The second sits on the upper edge:
// accessCodeOutOfRangeKeepsOnlyThatCode shows 1000 refused.
Vtl15CmsR26Pin pinOf(int code)
{
    Vtl15CmsR26Pin pin;
    pin.setCode(code);
    return pin;
}

// A point with values away from the defaults in every kind of part.
Vtl15CmsR26MeasurementPoint unusualPoint(int n)
{
    // setDefaults comes first, so that the values set after it are the ones that stay. What is not
    // set below keeps its default, such as the interphase aggregation that pointLayout expects as
    // FALSE.
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(number(n));
    // The angle brackets, the ampersand and the quotes must be escaped in an XML attribute, so the
    // name tests the escaping both ways. The number in it makes the points tell apart:
    // pointsAreTakenByPosition relies on it.
    point.setName(QStringLiteral("Pump <%1> & \"hall\"").arg(n));
    point.setNominalVoltage(115.5f);
    point.setNominalFrequency(Frequency_60Hz);
    point.setMainsType(Mains_Delta);
    // Wire_L2 is the second Clamp element and Wire_N the fourth. pointLayout expects 16 there as
    // "AUTO" and 0 as "None".
    point.setClamp(Wire_L2, Clamps(16));
    point.setClamp(Wire_N, Clamps(0));
    point.setVoltageTransducer(Wire_L3, 20000.0f, 100.0f);
    // 0.1 has no exact float value. The file writes numbers with one digit before the point and
    // ten after it, more than the nine significant digits a float needs to come back unchanged.
    point.setCurrentTransducer(Wire_N, 0.1f, 5.0f);
    point.setScaleFactor(Vtl15CmsR26MeasurementPoint::ScaleFactor_Current, 2.5f);
    point.setAveragingTime(Averaging_1s);
    point.setBorderAvgCurrentTime(Averaging(3));
    point.setUvHysteresis(2.25f);
    // Written as "AccordingTime", see pointLayout.
    point.setStartMode(StartMode(3));
    Vtl15CmtDateTime start;
    // The start has parts below the second as well, the stop has none, so both kinds of time go
    // through the file.
    start.setDateTime(2024, 5, 17, 12, 30, 15, 250, 500);
    Vtl15CmtDateTime stop;
    stop.setDateTime(2024, 6, 1, 0, 0, 0);
    // Period 2 is the second TimeInterval element of the point. Its start flag is on and its end
    // flag off; periodWithoutADateIsReadAsUnset and periodMissingAChildKeepsOnlyThatPart edit this
    // very interval.
    point.setRegistrationPeriod(RegistrationPeriod_2,
                                Vtl15CmsTimeInterval(start, stop, true, false));
    point.setNpeAgregation(true);
    // 0 is written as "Budeanu", and the 1 of the next setting as "TRUE".
    point.setPassivePowerCalculationMode(0);
    point.setThdCalculationRange40(1);
    // The limits are changed in a local copy and set back. Replacing only the range leaves the
    // other parts of the limit, its group among them, at their defaults.
    Vtl15CmsR26MinMax minMax =
        point.parameterMinMax(Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt);
    minMax.setRange(Vtl15CmsR26ValueRange(0.0f, 0.75f));
    point.setParameterMinMax(Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt, minMax);
    minMax = point.energyMinMax(Vtl15CmsR26MeasurementPoint::EnergyType_Apparent);
    // Minimum and maximum are equal here: a range without width must come back as it is.
    minMax.setRange(Vtl15CmsR26ValueRange(9.0f, 9.0f));
    point.setEnergyMinMax(Vtl15CmsR26MeasurementPoint::EnergyType_Apparent, minMax);
    minMax = point.powerMinMax(Vtl15CmsR26MeasurementPoint::PowerType_Q);
    // The group lies inside the limit, so the change needs two steps back: the group into the
    // limit, then the limit into the point. Without either one the point would keep the old value
    // type.
    Vtl15CmsR26Group group = minMax.group();
    group.setValueType(true);
    minMax.setGroup(group);
    minMax.setRange(Vtl15CmsR26ValueRange(-5.0f, 5.0f));
    point.setPowerMinMax(Vtl15CmsR26MeasurementPoint::PowerType_Q, minMax);
    Vtl15CmsR26Harmonics harmonics = point.currentHarmonics();
    // The vector is a copy of its own; writing to it does not reach the harmonics until
    // setThresholds. Index 3 needs at least four thresholds in a point with defaults, and the
    // number of thresholds stays as it was.
    QVector<float> thresholds = harmonics.thresholds();
    thresholds[3] = 7.5f;
    harmonics.setThresholds(thresholds);
    point.setCurrentHarmonics(harmonics);
    // The variable is taken over from the power limit above and is wholly replaced here, so the
    // value type set there does not carry into this group.
    group = point.harmonicsGroup(Vtl15CmsR26MeasurementPoint::HarmonicsGroup_ReactivePower);
    group.setAverages(Vtl15CmsR26Averages(false, true, false, false));
    point.setHarmonicsGroup(Vtl15CmsR26MeasurementPoint::HarmonicsGroup_ReactivePower, group);
    return point;
}

Vtl15CmsR26Analyzer unusualAnalyzer()
{
    // This record is the content of the file that writtenFile gives, and the tests take it as the
    // expected result. A change of a value here reaches each test that looks for that value in the
    // text, such as the searches for the codes 111 and 999.
    Vtl15CmsR26Analyzer analyzer;
    for (int n = 1; n <= 4; ++n)
        analyzer.setPoint(number(n), unusualPoint(n));
    // Reading a point with EN 50160 enabled forces its averaging time to 10 min. The point
    // therefore gets that time here too; with the 1 s from unusualPoint it would differ after a
    // round trip.
    Vtl15CmsR26MeasurementPoint en50160 = analyzer.point(number(3));
    en50160.setEn50160Enabled(true);
    en50160.setAveragingTime(Averaging_10min);
    analyzer.setPoint(number(3), en50160);
    Vtl15CmsR26RegistrationProtection protection;
    protection.setKeyboardLock(true);
    protection.setKeyboardCode(pinOf(111));
    protection.setAnalyzerCode(pinOf(999));
    analyzer.setRegistrationProtection(protection);
    Vtl15CmsR26MemoryAllocation allocation;
    // Four different shares that add up to 100, so that two shares read in the wrong order would
    // show in the comparison.
    allocation.setShares({10.0f, 20.0f, 30.0f, 40.0f});
    analyzer.setMemoryAllocation(allocation);
    return analyzer;
}

// The Qt Test macros return from the function they stand in. A failure here ends this helper and
// marks the test as failed, but the calling test goes on with its next line.
void compareAnalyzers(const Vtl15CmsR26Analyzer& actual, const Vtl15CmsR26Analyzer& expected)
{
    // Point by point, with the number as the message, so that a failure tells which of the four
    // differs.
    for (int n = 1; n <= 4; ++n)
        QVERIFY2(actual.point(number(n)) == expected.point(number(n)),
                 qPrintable(QString::number(n)));
    QCOMPARE(actual.registrationProtection(), expected.registrationProtection());
    QCOMPARE(actual.memoryAllocation(), expected.memoryAllocation());
}

// Each call builds the record and its text anew, so a test can edit the result freely. The
// serializer takes a pointer to a record that may be changed, hence the local variable.
QByteArray writtenFile()
{
    Vtl15CmsR26Analyzer analyzer = unusualAnalyzer();
    return Vtl15CsxR26msAnalyzer(&analyzer).serialize();
}

// The file with the first match of from replaced by to.
QByteArray edited(const QByteArray& from, const QByteArray& to)
{
    // An attribute that stands in every point is changed in point 1, as that is the first match.
    // When from does not occur, the text comes back unedited and would read as a valid file; a
    // test that could pass on such a file has to check the edit itself.
    QByteArray text = writtenFile();
    const int at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
    return text;
}

// The file without its first element named tag (with its subtree), or the one at index.
QByteArray withoutFirst(const QString& tag, int index = 0)
{
    QDomDocument document;
    document.setContent(writtenFile());
    // The index counts through the whole file and at any depth, not within one point. With four
    // CurrentTransducer elements in each point, index 4 is the first one of point 2; with one
    // Voltage in each, index 2 belongs to point 3.
    QDomElement element = document.documentElement().elementsByTagName(tag).at(index).toElement();
    element.parentNode().removeChild(element);
    // An indentation of one space, the same as in the written file.
    return document.toByteArray(1);
}

// The file with its first element named tag repeated right after it.
QByteArray withRepeated(const QString& tag)
{
    QDomDocument document;
    document.setContent(writtenFile());
    QDomElement element = document.documentElement().elementsByTagName(tag).at(0).toElement();
    // The clone is needed: inserting the element itself would move it, not repeat it. A deep clone
    // brings the children along, so the repeated part is complete and nothing but the count is
    // wrong.
    element.parentNode().insertAfter(element.cloneNode(true), element);
    return document.toByteArray(1);
}

} // namespace

// Most tests take the text of unusualAnalyzer, change one spot in it, read it into a new record
// and compare with the values the file should have given. The slots ending in _data supply the
// rows of the slot with the same name. A warning announced with ignoreMessage must really come, or
// the test fails, so these calls check the warnings as well as hide them.
class TstR26SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void fileLayout()
    {
        const QByteArray text = writtenFile();
        // This start fixes three things at once: no declaration or space before the top element,
        // no attributes in it, and children indented by one space.
        QVERIFY(text.startsWith("<OQTR26>\n <MeasurementPoint "));
        QVERIFY(!text.contains("<?xml"));
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement top = document.documentElement();
        QCOMPARE(top.tagName(), QStringLiteral("OQTR26"));
        QCOMPARE(top.attributes().count(), 0);
        // The four points come first, then the protection and the allocation, each of these once.
        // The reader checks these counts, see damagedPartsKeepTheirValues.
        QCOMPARE(childTags(top),
                 (QStringList{"MeasurementPoint", "MeasurementPoint", "MeasurementPoint",
                              "MeasurementPoint", "RegistrationProtection", "MemoryAllocation"}));
        QVERIFY(Vtl15CsxR26msAnalyzer::isDocument(text));
    }

    void pointLayout()
    {
        QDomDocument document;
        QVERIFY(document.setContent(writtenFile()));
        // The first child is point 1, so the values below are those of unusualPoint(1).
        const QDomElement point = document.documentElement().firstChildElement();
        QStringList expected;
        // The order of equal tags matters as much as their count, since an element says nothing of
        // the quantity it holds: limitsArePlacedByTheirPosition shows that the position decides.
        expected << "Clamp"
                 << "Clamp"
                 << "Clamp"
                 << "Clamp"
                 << "VoltageTransducer"
                 << "VoltageTransducer"
                 << "VoltageTransducer"
                 << "VoltageTransducer"
                 << "CurrentTransducer"
                 << "CurrentTransducer"
                 << "CurrentTransducer"
                 << "CurrentTransducer"
                 << "TimeInterval"
                 << "TimeInterval"
                 << "TimeInterval"
                 << "TimeInterval"
                 << "En50160"
                 << "Voltage"
                 << "Current"
                 << "MinMax_EventLoggingEntire"
                 << "MinMax_EventLoggingEntire"
                 << "MinMax_EventAndThresholdLoggingEntire"
                 << "MinMax_EventLoggingEntire"
                 << "MinMax_EventAndThresholdLoggingEntire"
                 << "MinMax_EventAndThresholdLoggingEntire"
                 << "MinMax_EventAndThresholdLoggingEntire"
                 << "MinMax_EventLoggingEntire"
                 << "MinMax_EventLoggingEntire"
                 << "MinMax_EventAndThresholdLoggingEntire"
                 << "MinMax_CurrentAndThresholdLoggingEntire"
                 << "MinMax_CurrentAndThresholdLoggingEntire"
                 << "MinMax_EnergySEntire"
                 << "Harmonics"
                 << "Harmonics"
                 << "Group_Averages"
                 << "Group_Averages"
                 << "Group_Averages"
                 << "MinMax_EventHarmonicsBaseMax"
                 << "MinMax_EventHarmonicsBaseMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax"
                 << "MinMax_EventLoggingMax";
        QCOMPARE(childTags(point), expected);
        QCOMPARE(point.attribute("Name"), QStringLiteral("Pump <1> & \"hall\""));
        // 115.5 with ten digits after the point and an exponent of two digits.
        QCOMPARE(point.attribute("NominalVoltage"), QStringLiteral("1.1550000000e+02"));
        QCOMPARE(point.attribute("NominalFrequency"), QStringLiteral("60Hz"));
        QCOMPARE(point.attribute("MainsType"), QStringLiteral("Delta"));
        QCOMPARE(point.attribute("AveragingTime"), QStringLiteral("1s"));
        QCOMPARE(point.attribute("StartMode"), QStringLiteral("AccordingTime"));
        QCOMPARE(point.attribute("PassivePowerCalculationMode"), QStringLiteral("Budeanu"));
        // Left at its default by unusualPoint, so both the TRUE and the FALSE text occur among the
        // flags checked here.
        QCOMPARE(point.attribute("VoltageInterphaseAgregation"), QStringLiteral("FALSE"));
        QCOMPARE(point.attribute("NPEAgregation"), QStringLiteral("TRUE"));
        QCOMPARE(point.attribute("THDCalculationRange40"), QStringLiteral("TRUE"));
        QCOMPARE(point.attribute("En50160Enabled"), QStringLiteral("FALSE"));
        // Index 1 is Wire_L2 with the clamp 16, index 3 below is Wire_N with the clamp 0.
        QCOMPARE(point.elementsByTagName("Clamp").at(1).toElement().attribute("type"),
                 QStringLiteral("AUTO"));
        QCOMPARE(point.elementsByTagName("Clamp").at(3).toElement().attribute("type"),
                 QStringLiteral("None"));
        // Misspelt names are part of the format.
        const QDomElement group = point.elementsByTagName("Group_VoltageCurrent").at(0).toElement();
        QVERIFY(group.hasAttribute("AverageOscilogramEnable"));
        QVERIFY(group.hasAttribute("EventOscilogramEnabled"));
        // These groups lie deeper than the direct children and are therefore absent from the list
        // above; elementsByTagName finds them at any depth.
        QCOMPARE(point.elementsByTagName("Group_EventHarmonicsBaseTreshold").count(), 2);
    }

    void roundTrip()
    {
        const Vtl15CmsR26Analyzer written = unusualAnalyzer();
        // The serializer needs a record it may change. It gets this copy, and the constant one
        // stays as the reference for the comparison.
        Vtl15CmsR26Analyzer source = written;
        const QByteArray text = Vtl15CsxR26msAnalyzer(&source).serialize();

        Vtl15CmsR26Analyzer read;
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_Ok);
        compareAnalyzers(read, written);
        // Written again, the same bytes.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).serialize(), text);
    }

    void en50160PointRecordsTenMinuteAverages()
    {
        // An analyzer evaluating EN 50160 averages over 10 min; a file saying otherwise for such a
        // point reads as 10 min, as the analyzer's own settings image does.
        Vtl15CmsR26Analyzer analyzer = unusualAnalyzer();
        Vtl15CmsR26MeasurementPoint point = analyzer.point(number(3));
        // Replaces the 10 min that unusualAnalyzer gave point 3, so the file now contradicts the
        // EN 50160 setting of that point.
        point.setAveragingTime(Averaging_10s);
        analyzer.setPoint(number(3), point);
        const QByteArray text = Vtl15CsxR26msAnalyzer(&analyzer).serialize();
        Vtl15CmsR26Analyzer read;
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_Ok);
        QCOMPARE(int(read.point(number(3)).averagingTime()), int(Averaging_10min));
        // The rule holds for each point on its own: point 1 has EN 50160 disabled and keeps its 1
        // s.
        QCOMPARE(int(read.point(number(1)).averagingTime()), int(Averaging_1s));
        // The groups keep what the file says, not the EN 50160 selection.
        QCOMPARE(read.point(number(3)).voltage().group(), point.voltage().group());
    }

    void pointsAreTakenByPosition()
    {
        QDomDocument document;
        QVERIFY(document.setContent(writtenFile()));
        QDomElement top = document.documentElement();
        QDomElement first = top.firstChildElement("MeasurementPoint");
        QDomElement second = first.nextSiblingElement("MeasurementPoint");
        // Inserting a node that is already in the tree moves it, so the order becomes 2, 1, 3, 4
        // with still four points. The names then show that the second element of the written file
        // has landed in point 1 of the record.
        top.insertAfter(first, second);
        Vtl15CmsR26Analyzer read;
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(document.toByteArray(1)), Status_Ok);
        QCOMPARE(read.point(number(1)).name(), QStringLiteral("Pump <2> & \"hall\""));
        QCOMPARE(read.point(number(2)).name(), QStringLiteral("Pump <1> & \"hall\""));
    }

    void pointTexts_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("thdRange40");
        QTest::addColumn<int>("clampL2");
        // An empty search text stands for the unedited file and gives the values that the other
        // rows depart from: 1 for the flag and 16 for the clamp.
        QTest::newRow("as written") << QByteArray() << QByteArray() << 1 << 16;
        // The flag compares its text by case: "true" is not "TRUE" and reads as 0, without a
        // warning being asked for and with the status still Status_Ok.
        QTest::newRow("lower-case true") << QByteArray("THDCalculationRange40=\"TRUE\"")
                                         << QByteArray("THDCalculationRange40=\"true\"") << 0 << 16;
        // The first "AUTO" of the file is the clamp of Wire_L2 in point 1. A text that names no
        // clamp gives clamp 0, not the 16 of a record read before, and does not make the reading
        // partial.
        QTest::newRow("clamp without text")
            << QByteArray("type=\"AUTO\"") << QByteArray("type=\"---\"") << 1 << 0;
    }

    void pointTexts()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, thdRange40);
        QFETCH(int, clampL2);
        Vtl15CmsR26Analyzer read;
        QCOMPARE(
            Vtl15CsxR26msAnalyzer(&read).read(from.isEmpty() ? writtenFile() : edited(from, to)),
            Status_Ok);
        // Both values are checked in each row, so a row also shows that its edit left the other
        // attribute alone.
        QCOMPARE(read.point(number(1)).thdCalculationRange40(), thdRange40);
        QCOMPARE(int(read.point(number(1)).clamp(Wire_L2)), clampL2);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("warning");
        const QByteArray valid = writtenFile();
        // The warning is the beginning of the message, not all of it; refused matches it from the
        // start and leaves the rest open.
        QTest::newRow("empty") << QByteArray() << Status_NotSet << "settings element not found:";
        QTest::newRow("not XML") << QByteArray("\x01\x02garbage<<") << Status_NotSet
                                 << "settings element not found:";
        // Half of the text ends long before the closing tag of the top element, so the document is
        // not well formed although it begins correctly.
        QTest::newRow("truncated")
            << valid.left(valid.size() / 2) << Status_NotSet << "settings element not found:";
        QTest::newRow("other top element") << QByteArray("<AnalyzerConfiguration/>")
                                           << Status_NotSet << "settings element not found:";
        // The inner file is complete and correct. It is refused because the name is looked for in
        // the top element alone, not further down.
        QTest::newRow("nested top element") << QByteArray("<Wrapper>" + valid + "</Wrapper>")
                                            << Status_NotSet << "settings element not found:";
        // The file after the declaration would be read if it stood alone. The document type is
        // enough to refuse it, and it has a warning of its own in place of the one for a missing
        // element.
        QTest::newRow("document type")
            << QByteArray("<!DOCTYPE OQTR26 [<!ENTITY name \"x\">]>\n" + valid) << Status_NotSet
            << "document type declaration refused";
    }

    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        QFETCH(QString, warning);
        // The record starts with the same values as the valid text inside two of the rows.
        // Renaming point 4 to "kept" makes it differ; without that, a file read by mistake would
        // leave the record equal and the comparison below could not notice it.
        Vtl15CmsR26Analyzer read = unusualAnalyzer();
        Vtl15CmsR26MeasurementPoint point = read.point(number(4));
        point.setName(QStringLiteral("kept"));
        read.setPoint(number(4), point);
        const Vtl15CmsR26Analyzer before = read;
        // Must be announced before the call that warns. escape takes the warning as plain text,
        // not as a pattern.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), status);
        compareAnalyzers(read, before);
        // Status_NotSet means the text was not taken as a settings file at all, and isDocument has
        // to give the same answer.
        QCOMPARE(Vtl15CsxR26msAnalyzer::isDocument(text), status != Status_NotSet);
    }

    // isDocument answers without building the document, and read checks the text the same way
    // before it builds one: both must take what the reader's parser takes (control characters
    // in a value among it, which a stricter XML scanner refuses) and refuse the rest.
    void isDocumentAgreesWithTheReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("document");
        QTest::newRow("top element alone") << QByteArray("<OQTR26/>") << true;
        // What may stand before the top element in XML must not hide it: declaration, comment and
        // processing instruction are passed over.
        QTest::newRow("declaration, comment and instruction")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><?pi x?><OQTR26/>")
            << true;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<OQTR26/>") << true;
        // The byte E9 alone is not valid UTF-8. The text can be taken only when the encoding named
        // in the declaration is followed.
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><OQTR26 a=\"\xe9\"/>")
            << true;
        QTest::newRow("control character in a value")
            << QByteArray("<OQTR26><MeasurementPoint Name=\"a\x01b\"/></OQTR26>") << true;
        QTest::newRow("control character in text") << QByteArray("<OQTR26>\x1c</OQTR26>") << true;
        // The top element alone is not enough for a decision. This row and the next have a correct
        // one first and are refused for what follows it, so the check has to go on to the end of
        // the text.
        QTest::newRow("text after the top element") << QByteArray("<OQTR26/>x") << false;
        QTest::newRow("second top element") << QByteArray("<OQTR26/><OQTR26/>") << false;
        // The prefix counts as part of the name, so "a:OQTR26" is another element than "OQTR26".
        QTest::newRow("prefixed name") << QByteArray("<a:OQTR26/>") << false;
        // Refused on two grounds, the name and the tags that do not match; both functions must
        // agree whichever they meet first.
        QTest::newRow("other name, malformed later")
            << QByteArray("<OQTR27><a></b></OQTR27>") << false;
        QTest::newRow("unclosed") << QByteArray("<OQTR26><a></OQTR26>") << false;
        QTest::newRow("malformed before the top element")
            << QByteArray("<?xml?><OQTR26/>") << false;
    }

    void isDocumentAgreesWithTheReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, document);
        QCOMPARE(Vtl15CsxR26msAnalyzer::isDocument(text), document);
        Vtl15CmsR26Analyzer read;
        // Announced for the refused rows alone, since an announced warning that does not come
        // would fail the others.
        if (!document)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found:"));
        const Status status = Vtl15CsxR26msAnalyzer(&read).read(text);
        // Only the difference between refused and taken is compared. A bare top element has none
        // of its parts, so its status need not be Status_Ok although it is a settings file.
        QCOMPARE(status != Status_NotSet, document);
    }

    void damagedPartsKeepTheirValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("keptPoint");
        // Three points are not read as points 1 to 3: with a wrong count the reader could not tell
        // which is missing, and all four points of the record stay as they were.
        QTest::newRow("three points")
            << withoutFirst("MeasurementPoint") << "invalid measurement point nodes count: 3"
            << "OQTR26/MeasurementPoint" << 0;
        QTest::newRow("five points")
            << withRepeated("MeasurementPoint") << "invalid measurement point nodes count: 5"
            << "OQTR26/MeasurementPoint" << 0;
        QTest::newRow("two protections") << withRepeated("RegistrationProtection")
                                         << "invalid registration protection nodes count: 2"
                                         << "OQTR26/RegistrationProtection" << -1;
        // The warnings are compared letter by letter with what the reader writes, spelling
        // included. Changing a text in the reader means changing its row here.
        QTest::newRow("no allocation")
            << withoutFirst("MemoryAllocation") << "invalid memory allocation noides count: 0"
            << "OQTR26/MemoryAllocation" << -1;
    }

    void damagedPartsKeepTheirValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QFETCH(QString, part);
        QFETCH(int, keptPoint);
        // A new record differs from the file in every part: the damaged one stays new, the
        // others are read.
        Vtl15CmsR26Analyzer read;
        // Taken before the reading, as the values that the damaged part has to keep.
        const Vtl15CmsR26Analyzer before = read;
        const Vtl15CmsR26Analyzer file = unusualAnalyzer();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        // The second warning gives the path of the part, from the top element down, and a status.
        // Both messages have to come for one damaged part.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^settings part left unchanged: "
                                                               "\"%1\" status:")
                                                    .arg(QRegularExpression::escape(part))));
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_PartiallyRead);
        const bool points = part.endsWith(QLatin1String("MeasurementPoint"));
        for (int n = 1; n <= 4; ++n) {
            const bool kept = points || n == keptPoint;
            // In the rows with a wrong number of points every point is compared with the new
            // record, in the other rows with the file.
            QVERIFY2(read.point(number(n)) == (kept ? before : file).point(number(n)),
                     qPrintable(QString::number(n)));
        }
        // Chooses the side to compare with by the part that the row damages: the new record for
        // that one, the file for the others. The allocation below goes the same way.
        QCOMPARE(read.registrationProtection(),
                 (part.endsWith(QLatin1String("RegistrationProtection")) ? before : file)
                     .registrationProtection());
        QCOMPARE(
            read.memoryAllocation(),
            (part.endsWith(QLatin1String("MemoryAllocation")) ? before : file).memoryAllocation());
    }

    // A wrong count of one tag in a point keeps only the parts of that tag: they stay as the
    // working point left them (a new point for point 1, the point before for the others), the
    // rest of the point is read, and the file tells it was read in part.
    void pointPartsKeepTheirValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("keptPoint");
        // Clamps, transducers and harmonics groups in a wrong count are kept without a word.
        QTest::newRow("three clamps") << withoutFirst("Clamp") << QString() << "Clamp" << 1;
        QTest::newRow("five voltage transducers")
            << withRepeated("VoltageTransducer") << QString() << "VoltageTransducer" << 1;
        // Index 4 passes over the four transducers of point 1. Point 2 then has three left, and
        // the part it keeps is that of point 1, not that of a new point.
        QTest::newRow("three current transducers in point 2")
            << withoutFirst("CurrentTransducer", 4) << QString() << "CurrentTransducer" << 2;
        QTest::newRow("two harmonics groups")
            << withoutFirst("Group_Averages") << QString() << "Group_Averages" << 1;
        QTest::newRow("three periods")
            << withoutFirst("TimeInterval") << "Wrong registration periods count! : 3"
            << "TimeInterval" << 1;
        // Point 3 is the one with EN 50160 enabled, so this row also covers the averaging applied
        // to the working point before its elements are read.
        QTest::newRow("no voltage in point 3")
            << withoutFirst("Voltage", 2) << "Wrong voltage settings blocks count! : 0"
            << "Voltage" << 3;
        QTest::newRow("two EN 50160")
            << withRepeated("En50160") << "Wrong En50150 settings blocks count! : 2"
            << "En50160" << 1;
        // A point has five elements of this tag, one for each of five quantities. With four left,
        // none of the five is read, as the position no longer tells which is which.
        QTest::newRow("four event groups")
            << withoutFirst("MinMax_EventLoggingEntire") << "Wrong event groups count! : 4"
            << "MinMax_EventLoggingEntire" << 1;
        // The function signature is part of the message text and is matched like the rest. The row
        // holds as long as the reader writes exactly this message.
        QTest::newRow("one harmonics")
            << withoutFirst("Harmonics")
            << "virtual void Vtl15::Vtl15CsxR26msMeasurementPoint::deserialize(const QByteArray&) "
               "Wrong event groups count! : 1 Line 661"
            << "Harmonics" << 1;
    }

    void pointPartsKeepTheirValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QFETCH(QString, tag);
        QFETCH(int, keptPoint);
        Vtl15CmsR26Analyzer read;
        const Vtl15CmsR26Analyzer file = unusualAnalyzer();
        QStringList warnings;
        Status status = Status_Ok;
        // Rows without a text announce nothing; for them the collected list is checked instead.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(warning)));
        {
            // Collects the warnings for as long as it lives. The inner block ends it right after
            // the reading, before the comparisons begin.
            const VtlTest::WarningCollector collector(&warnings);
            status = Vtl15CsxR26msAnalyzer(&read).read(text);
        }
        QCOMPARE(status, Status_PartiallyRead);
        // The status alone reports the damage in these rows: partially read, with no warning.
        if (warning.isEmpty())
            QCOMPARE(warnings, QStringList());

        // Starts as the undamaged point of the file. The branches below then put back the parts of
        // the damaged tag from source, and everything else has to match the file.
        Vtl15CmsR26MeasurementPoint expected = file.point(number(keptPoint));
        // The working point carries what the point before left, with the EN 50160 averaging
        // applied when this point enables it; the elements read replace it in their parts.
        Vtl15CmsR26MeasurementPoint source =
            keptPoint == 1 ? Vtl15CmsR26MeasurementPoint() : file.point(number(keptPoint - 1));
        // For point 3 the source is point 2 with the averaging for EN 50160 applied. The voltage
        // settings it keeps are thus not simply those of point 2.
        if (expected.en50160Enabled())
            source.applyEn50160Averaging();
        const Wire wires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
        const RegistrationPeriod periods[] = {RegistrationPeriod_1, RegistrationPeriod_2,
                                              RegistrationPeriod_3, RegistrationPeriod_4};
        // Each branch has to cover all the parts that are written under its tag. One left out
        // would be expected from the file and fail, one too many would be expected from the
        // working point.
        if (tag == QLatin1String("Clamp")) {
            for (const Wire wire : wires)
                expected.setClamp(wire, source.clamp(wire));
        } else if (tag == QLatin1String("VoltageTransducer")) {
            for (const Wire wire : wires) {
                // The two values of a transducer are read as a pair and set one by one, first then
                // second.
                const QPair<float, float> pair = source.voltageTransducer(wire);
                expected.setVoltageTransducer(wire, pair.first, pair.second);
            }
        } else if (tag == QLatin1String("CurrentTransducer")) {
            for (const Wire wire : wires) {
                const QPair<float, float> pair = source.currentTransducer(wire);
                expected.setCurrentTransducer(wire, pair.first, pair.second);
            }
        } else if (tag == QLatin1String("Group_Averages")) {
            // The groups 1 to 3 are the ones written as the three Group_Averages elements of a
            // point.
            for (int group = 1; group <= 3; ++group)
                expected.setHarmonicsGroup(group, source.harmonicsGroup(group));
        } else if (tag == QLatin1String("TimeInterval")) {
            // A new interval starts at the present time: the kept periods are not the file's.
            for (const RegistrationPeriod period : periods) {
                // The kept value cannot be foretold, so it is taken from the record just read. The
                // check before it is used shows that it is not the period of the file; the
                // comparison of the whole point then covers the other parts.
                const Vtl15CmsTimeInterval kept = read.point(number(1)).registrationPeriod(period);
                QVERIFY(kept != expected.registrationPeriod(period));
                expected.setRegistrationPeriod(period, kept);
            }
        } else if (tag == QLatin1String("Voltage")) {
            expected.setVoltage(source.voltage());
        } else if (tag == QLatin1String("En50160")) {
            expected.setEn50160(source.en50160());
        } else if (tag == QLatin1String("MinMax_EventLoggingEntire")) {
            // Five quantities, as many as the elements of this tag in the list of pointLayout.
            expected.setVoltageCrestFactor(source.voltageCrestFactor());
            expected.setCurrentCrestFactor(source.currentCrestFactor());
            expected.setPowerMinMax(0, source.powerMinMax(0));
            expected.setParameterMinMax(0, source.parameterMinMax(0));
            expected.setParameterMinMax(1, source.parameterMinMax(1));
        } else if (tag == QLatin1String("Harmonics")) {
            expected.setVoltageHarmonics(source.voltageHarmonics());
            expected.setCurrentHarmonics(source.currentHarmonics());
        }
        for (int n = 1; n <= 4; ++n) {
            // The points after the damaged one must equal the file too: they have all their
            // elements, so nothing left in the working point shows in them.
            QVERIFY2(read.point(number(n)) == (n == keptPoint ? expected : file.point(number(n))),
                     qPrintable(QString::number(n)));
        }
        QCOMPARE(read.registrationProtection(), file.registrationProtection());
        QCOMPARE(read.memoryAllocation(), file.memoryAllocation());
    }

    // A protection without exactly two codes still takes its two flags from the file, its codes
    // those of a new record, with the one warning that names the count; every other part is
    // read.
    void protectionWithoutTwoCodesReadsItsFlags_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pins");
        // Removes the 111 and leaves the 999. A single code could be either of the two, so it is
        // given to neither.
        QTest::newRow("one code") << withoutFirst("Pin") << 1;
        // The codes are then 111, 111, 999. The first and the second are not taken either,
        // although two would be enough.
        QTest::newRow("three codes") << withRepeated("Pin") << 3;
    }

    void protectionWithoutTwoCodesReadsItsFlags()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, pins);
        Vtl15CmsR26Analyzer read;
        const Vtl15CmsR26RegistrationProtection before = read.registrationProtection();
        const Vtl15CmsR26Analyzer file = unusualAnalyzer();
        // Given as a string and not as a pattern, so the whole message has to match, with the
        // count at its end.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("invalid nodes count: \"Pin\" %1").arg(pins)));
        // Partially read, although the flags were taken, because the codes were not.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_PartiallyRead);
        Vtl15CmsR26RegistrationProtection expected = file.registrationProtection();
        // Puts back only the two codes; the flags in the expected value remain those of the file.
        expected.setKeyboardCode(before.keyboardCode());
        expected.setAnalyzerCode(before.analyzerCode());
        QCOMPARE(read.registrationProtection(), expected);
        // Names the lock outright: unusualAnalyzer switches it on, and it has to arrive even
        // though the codes beside it are not read.
        QVERIFY(read.registrationProtection().keyboardLock());
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(read.point(number(n)) == file.point(number(n)),
                     qPrintable(QString::number(n)));
        QCOMPARE(read.memoryAllocation(), file.memoryAllocation());
    }

    // An access code above 999, however many digits it has (its low 16 bits would be the code
    // 111), keeps the code of a new record, with the one warning of the code; the flags, the
    // other code and every other part of the file are read.
    void accessCodeOutOfRangeKeepsOnlyThatCode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("keyboard");
        // The search text takes in the whole element, so no other 111 in the file can be changed
        // by mistake.
        QTest::newRow("keyboard code 1200")
            << edited("<Pin Value=\"111\"/>", "<Pin Value=\"1200\"/>") << true;
        // 65647 is 65536 + 111. If the number were cut to 16 bits before the check of its range,
        // it would pass as 111, the code of the file, and the comparison with the code of a new
        // record would fail.
        QTest::newRow("keyboard code above 16 bits")
            << edited("<Pin Value=\"111\"/>", "<Pin Value=\"65647\"/>") << true;
        // The smallest number that is refused, right above the 999 it replaces.
        QTest::newRow("analyzer code 1000")
            << edited("<Pin Value=\"999\"/>", "<Pin Value=\"1000\"/>") << false;
    }

    void accessCodeOutOfRangeKeepsOnlyThatCode()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, keyboard);
        Vtl15CmsR26Analyzer read;
        const Vtl15CmsR26RegistrationProtection before = read.registrationProtection();
        const Vtl15CmsR26Analyzer file = unusualAnalyzer();
        // One warning is announced for the one bad code. Its beginning is enough, since the rest
        // of the message is left open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^bad argument:"));
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_PartiallyRead);
        Vtl15CmsR26RegistrationProtection expected = file.registrationProtection();
        // keyboard tells which of the two codes the row has damaged. The other one is expected
        // from the file.
        if (keyboard)
            expected.setKeyboardCode(before.keyboardCode());
        else
            expected.setAnalyzerCode(before.analyzerCode());
        QCOMPARE(read.registrationProtection(), expected);
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(read.point(number(n)) == file.point(number(n)),
                     qPrintable(QString::number(n)));
        QCOMPARE(read.memoryAllocation(), file.memoryAllocation());
    }

    // The power-failure threshold of a point keeps the low 16 bits of a number wider than its
    // field (65716 is 180 above 16 bits), and the file is read whole.
    void wideThresholdKeepsItsLow16Bits()
    {
        const QByteArray text = edited("LongShortPowerFailureThreshold=\"180\"",
                                       "LongShortPowerFailureThreshold=\"65716\"");
        // Makes sure that the edit took place. Otherwise the unedited file would be read, would
        // give the same 180, and the test would pass without having tested anything.
        QVERIFY(text.contains("\"65716\""));
        Vtl15CmsR26Analyzer read;
        // Unlike an access code out of range, a wide threshold is cut and accepted: no warning is
        // announced and the status is not partial.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(text), Status_Ok);
        // The cut gives 65716 - 65536 = 180, the value the file had before the edit, so the whole
        // record equals the original.
        compareAnalyzers(read, unusualAnalyzer());
    }

    // A registration period whose date-time fields form no date, or hold a field beyond its width
    // (never cut to another date: 67545 would be 2009), reads that boundary as the unset time
    // with the one warning; everything else of the file is read.
    void periodWithoutADateIsReadAsUnset_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("month 13") << "Month"
                                  << "13";
        // Needs February, which periodWithoutADateIsReadAsUnset sets for this row; the file has
        // May, where a day 30 exists.
        QTest::newRow("30 February") << "Day"
                                     << "30";
        QTest::newRow("year above 16 bits") << "Year"
                                            << "67545";
        // 4294969305 is 4294967296 + 2009, so a cut to 32 bits would turn it into the same valid
        // year as in the row before.
        QTest::newRow("year beyond 32 bits") << "Year"
                                             << "4294969305";
    }

    void periodWithoutADateIsReadAsUnset()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // The start of period 2 of point 1 (2024-05-17, a date with a February too).
        QDomDocument document;
        QVERIFY(document.setContent(writtenFile()));
        // Index 1 is period 2, and the first DateTime in it is the start; the stop comes second.
        QDomElement start = document.documentElement()
                                .firstChildElement("MeasurementPoint")
                                .elementsByTagName("TimeInterval")
                                .at(1)
                                .firstChildElement("DateTime");
        // Confirms that the start was found: its month is 5, while the stop has 6.
        QCOMPARE(start.attribute("Month"), QStringLiteral("5"));
        if (attribute == QLatin1String("Day"))
            start.setAttribute("Month", "2");
        start.setAttribute(attribute, value);

        Vtl15CmsR26Analyzer read;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
        // Status_Ok, not partially read: an unset time counts as a value that was read, and the
        // warning alone tells of it.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).read(document.toByteArray(1)), Status_Ok);
        Vtl15CmsR26Analyzer expected = unusualAnalyzer();
        Vtl15CmsR26MeasurementPoint point = expected.point(number(1));
        Vtl15CmsTimeInterval period = point.registrationPeriod(RegistrationPeriod_2);
        // Only the start becomes unset. The stop and both flags, the start flag that is on among
        // them, are still those of the file.
        period.setStart(Vtl15CmtDateTime());
        point.setRegistrationPeriod(RegistrationPeriod_2, period);
        expected.setPoint(number(1), point);
        compareAnalyzers(read, expected);
    }

    // A registration period without one of its own children keeps only what that child carries:
    // the working interval, not reset between the periods, still holds the period before's. The
    // rest of the point and of the file is read, and nothing is told.
    void periodMissingAChildKeepsOnlyThatPart_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("datesKept");
        QTest::addColumn<bool>("startFlagKept");
        // One of two date-times is gone, so the count is wrong and neither is taken: start and
        // stop both stay as period 1 left them.
        QTest::newRow("one date-time") << "DateTime" << true << false;
        // The dates of period 2 are read, and just the flag that this child would have carried
        // comes from period 1.
        QTest::newRow("no start boundary") << "StartTimeBoundary" << false << true;
        // Both periods' end flags are off: the file's point comes back whole.
        QTest::newRow("no end boundary") << "EndTimeBoundary" << false << false;
    }

    void periodMissingAChildKeepsOnlyThatPart()
    {
        QFETCH(QString, child);
        QFETCH(bool, datesKept);
        QFETCH(bool, startFlagKept);
        QDomDocument document;
        QVERIFY(document.setContent(writtenFile()));
        // The second period is edited because it has one before it in the same point, which makes
        // the kept values known: they are those of period 1.
        QDomElement period2 = document.documentElement()
                                  .firstChildElement("MeasurementPoint")
                                  .elementsByTagName("TimeInterval")
                                  .at(1)
                                  .toElement();
        QDomElement removed = period2.firstChildElement(child);
        // Without this check a child that was not found would leave the file whole, and the
        // failure would point at the status instead.
        QVERIFY(!removed.isNull());
        period2.removeChild(removed);

        Vtl15CmsR26Analyzer read;
        QStringList warnings;
        Status status = Status_Ok;
        {
            const VtlTest::WarningCollector collector(&warnings);
            status = Vtl15CsxR26msAnalyzer(&read).read(document.toByteArray(1));
        }
        QCOMPARE(status, Status_PartiallyRead);
        // An empty list is the proof that nothing was told; the status is the sole sign of the
        // missing child.
        QCOMPARE(warnings, QStringList());
        Vtl15CmsR26Analyzer expected = unusualAnalyzer();
        Vtl15CmsR26MeasurementPoint point = expected.point(number(1));
        // Period 1 was read just before and is what the working interval still holds when period 2
        // is read.
        const Vtl15CmsTimeInterval before = point.registrationPeriod(RegistrationPeriod_1);
        Vtl15CmsTimeInterval period = point.registrationPeriod(RegistrationPeriod_2);
        // Start and stop go together, although only one DateTime was removed. When neither flag of
        // the row is set, the point of the file is expected unchanged.
        if (datesKept) {
            period.setStart(before.start());
            period.setStop(before.stop());
        }
        if (startFlagKept)
            period.setStartEnabled(before.startEnabled());
        point.setRegistrationPeriod(RegistrationPeriod_2, period);
        expected.setPoint(number(1), point);
        compareAnalyzers(read, expected);
    }

    void deserializeIsRead()
    {
        Vtl15CmsR26Analyzer read;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found:"));
        // deserialize gives the same warning and status as read for another top element, even one
        // whose name has the same form.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).deserialize("<OQTR35/>"), Status_NotSet);
        // The same record is used again: the refused text has left nothing behind that would
        // disturb the next reading.
        QCOMPARE(Vtl15CsxR26msAnalyzer(&read).deserialize(writtenFile()), Status_Ok);
        compareAnalyzers(read, unusualAnalyzer());
    }

    void limitsArePlacedByTheirPosition_data()
    {
        // The n-th element of a tag carries the limit of one quantity; a point whose maxima
        // differ from each other shows which one each element holds.
        using P = Vtl15CmsR26MeasurementPoint;
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("part"); // 0 power, 1 parameter, 2 energy
        QTest::addColumn<int>("type");
        // The rows count from 0 in the position and from 1 in the name, so "third" is position 2.
        QTest::newRow("active power third of event logging")
            << "MinMax_EventLoggingEntire" << 2 << 0 << int(P::PowerType_P);
        QTest::newRow("power factor last of event logging")
            << "MinMax_EventLoggingEntire" << 4 << 1 << int(P::ParameterType_PowerFactor);
        QTest::newRow("apparent power third of event and threshold")
            << "MinMax_EventAndThresholdLoggingEntire" << 2 << 0 << int(P::PowerType_S);
        QTest::newRow("tan phi last of event and threshold")
            << "MinMax_EventAndThresholdLoggingEntire" << 4 << 1 << int(P::ParameterType_TanPhi);
        QTest::newRow("current THD second of harmonics base")
            << "MinMax_EventHarmonicsBaseMax" << 1 << 1 << int(P::ParameterType_CurrentThd);
        QTest::newRow("current K-factor third of logging max")
            << "MinMax_EventLoggingMax" << 2 << 1 << int(P::ParameterType_CurrentKFactor);
        QTest::newRow("current unbalance fifth of logging max")
            << "MinMax_EventLoggingMax" << 4 << 1 << int(P::ParameterType_CurrentUnbalance);
        QTest::newRow("flicker Pst sixth of logging max")
            << "MinMax_EventLoggingMax" << 5 << 1 << int(P::ParameterType_FlickerPst);
        QTest::newRow("reactive energy second of energy")
            << "MinMax_CurrentAndThresholdLoggingEntire" << 1 << 2 << int(P::EnergyType_Reactive);
    }

    void limitsArePlacedByTheirPosition()
    {
        QFETCH(QString, tag);
        QFETCH(int, position);
        QFETCH(int, part);
        QFETCH(int, type);
        Vtl15CmsR26MeasurementPoint point;
        // The limits are changed one at a time on a point with defaults, so a single element
        // differs from the usual content.
        point.setDefaults(number(0));
        // part chooses the family of limits and type the quantity within it. The same choice is
        // made again below to set the limit back.
        Vtl15CmsR26MinMax minMax = part == 0 ? point.powerMinMax(type)
            : part == 1                      ? point.parameterMinMax(type)
                                             : point.energyMinMax(type);
        // 77 serves as the mark to look for. It must differ from each default maximum under the
        // same tag, or a second element would match.
        minMax.setRange(Vtl15CmsR26ValueRange(0.0f, 77.0f));
        if (part == 0)
            point.setPowerMinMax(type, minMax);
        else if (part == 1)
            point.setParameterMinMax(type, minMax);
        else
            point.setEnergyMinMax(type, minMax);

        QDomDocument document;
        // The point serializer used alone makes the point itself the top element, so the search
        // below finds the elements of this point and no others.
        QVERIFY(document.setContent(Vtl15CsxR26msMeasurementPoint(&point).serialize()));
        const QDomNodeList elements = document.documentElement().elementsByTagName(tag);
        for (int i = 0; i < elements.size(); ++i) {
            // Depending on the tag, the limit lies in a ValueRange or, where a maximum alone is
            // kept, in a ValueRange_Max.
            QDomElement range =
                elements.at(i).toElement().firstChildElement(QStringLiteral("ValueRange"));
            if (range.isNull())
                range =
                    elements.at(i).toElement().firstChildElement(QStringLiteral("ValueRange_Max"));
            // An element without a range would have an empty text, which is not 77 either, and
            // would pass at every position but the marked one. This check rules that out.
            QVERIFY(range.hasAttribute(QStringLiteral("Maximum")));
            // Compares two truth values: the mark has to be in the element at position and must be
            // absent from all others of the tag. Checking one element alone would miss a limit
            // written twice.
            QCOMPARE(range.attribute(QStringLiteral("Maximum"))
                         == QLatin1String("7.7000000000e+01"),
                     i == position);
        }
    }

    void pointElementAlone()
    {
        // Point 2 has EN 50160 disabled, so its averaging time comes back as written and the whole
        // point can be compared directly.
        Vtl15CmsR26MeasurementPoint written = unusualPoint(2);
        const QByteArray text = Vtl15CsxR26msMeasurementPoint(&written).serialize();
        Vtl15CmsR26MeasurementPoint read;
        QCOMPARE(Vtl15CsxR26msMeasurementPoint(&read).deserialize(text), Status_Ok);
        QVERIFY(read == written);
    }
};

// The moc include below must follow the class: a class with Q_OBJECT that is defined in a source
// file needs its generated code in the same file, after the definition.
VTL_TEST_MAIN_CORE(TstR26SettingsFile)
#include "tst_r26settingsfile.moc"
