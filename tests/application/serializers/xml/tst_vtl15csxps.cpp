// ctest-variants: dst de_DE
// The analyzer configuration file: its layout, a full round trip of a settings document, the
// files that must be refused without touching the document, the damaged parts that keep their
// values while the rest of the file is read, and the values that do not read, which take their
// fallbacks.

#include "VtlTest.h"

#include "FakeAnalyzerModels.h"
#include "FakeRecordingAnalyzer.h"

#include "Vtl15Csxps.h"
#include "Vtl15CsxpsMeasurementPoint.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using FakeModels = FakeAnalyzerModels;

// The name each written point carries in its "analyzer" attribute and by which the reader finds
// the model again.
const QString kModelName = FakeAnalyzerModels::modelName();

// Turns a 0-based index into the number type the document asks for. The reference is writable, so
// the tests both set up and inspect points through it.
Vtl15CpsMeasurementPoint& pointOf(Vtl15Cps& document, int index)
{
    return document.measurementPoint(Vtl15CmgMeasurementPointNumber(index));
}

// Without an analyzer name a file is refused with Status_NotFound, so each document to be written
// needs this or fillDocument first. The points hold a pointer to the model; the models object has
// to outlive their use.
void useModel(Vtl15Cps& document, const FakeModels& models)
{
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
        pointOf(document, index).general().setAnalyzer(models.model());
}

// A document whose every written value differs from a new document's.
void fillDocument(Vtl15Cps& document, const FakeModels& models)
{
    // The largest card size that reads back: one more, 4294967296, reads as 0 in
    // valuesThatDoNotReadTakeTheirFallbacks.
    document.memory().setDiskSize(4294967295LL);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
        document.memory().setSize(Vtl15CmgMeasurementPointNumber(index), 10.0 * (index + 1));
    document.gps().setResynchronisationFactor(2.5);
    document.gps().setResynchronisationThreshold(600);

    // One mains type and one voltage per point, so that points read into the wrong place are
    // noticed.
    const quint8 mains[] = {1, 4, 5, 3};
    const int voltages[] = {120, 400, 240, 127};
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        Vtl15CpsMeasurementPoint& point = pointOf(document, index);
        Vtl15CpsGeneral& general = point.general();
        general.setAnalyzer(models.model());
        general.setMainsType(mains[index]);
        general.setNominalFrequency(1);
        general.setNominalVoltage(voltages[index]);
        // Several tests depend on clamp type 2: the file stores the minimum current of the
        // selected type only, and the value set for type 2 below is the one they look for.
        general.setClampsType(2);
        general.setAveragingTime(quint8(4 + index));
        general.setAdditionalAveragingTime(6);
        general.setNormName(QStringLiteral("norm_%1.xml").arg(index));
        general.setNpeVoltageEnabled(true);
        general.setNCurrentEnabled(true);
        general.setNCurrentCalculationEnabled(true);
        // Method 0 is the Budeanu one, as the rows of passivePowerEventsFollowMethod show; a new
        // file therefore marks the Budeanu elements.
        general.setPassivePowerMethod(0);
        general.setVoltageAveragingTime(2);
        general.setCurrentAveragingTime(3);
        general.setControlSignalUR1Enabled(true);
        general.setControlSignalUR2Enabled(true);
        general.voltageTransducer().setChecked(true);
        // Adding the index to one value of each transducer keeps the four points apart: the
        // primaries are 15000 to 15003 and the secondaries 5 to 8.
        general.voltageTransducer().setPrimary(15000.0 + index);
        general.voltageTransducer().setSecondary(100.0);
        general.currentTransducer().setChecked(true);
        general.currentTransducer().setPrimary(500.0);
        general.currentTransducer().setSecondary(5.0 + index);
        general.minimumCurrent().setChecked(true);
        // The first argument is the clamp type and has to match the type set above, or the value
        // would not reach the file. Point 0 gets 0.05 and point 3 gets 3.05.
        general.minimumCurrent().setValue(2, 0.05 + index);

        Vtl15CpsAggregate& aggregate = point.aggregate();
        // Each listed measure gets source 130 on every point and one source that moves with the
        // index: point 0 has 128 and 130, point 1 has 129 and 130, point 2 only 130, point 3 has
        // 131 and 130.
        for (const int measure : {0, 1, 4, 5, 15, 27, 51, 114, 115, 209, 45}) {
            aggregate.setStoredChecked(MeasureType(measure), 128 + index % 4, true);
            aggregate.setStoredChecked(MeasureType(measure), 130, true);
        }

        Vtl15CpsEvent& event = point.event();
        for (const int measure : {0, 1, 4, 22, 15, 29, 37, 49, 45})
            event.setEventCheckedStored(measure, true);
        // Only this threshold depends on the index; the others are the same on all four points.
        event.setEventThreshold(0, 0, 0, 0.05 + index);
        event.setEventThreshold(0, 1, 0, 0.85);
        event.setEventThreshold(0, 2, 0, 1.1);
        event.setEventThreshold(0, 2, 3, 0.2);
        event.setEventThreshold(1, 1, 7, 0.1);
        event.setEventThreshold(1, 2, 10, 0.9);
        event.setEventThreshold(4, 1, 254, 0.98);
        event.setEventThreshold(4, 2, 254, 1.02);
        event.setEventThreshold(37, 4, 254, 0.5);
        event.setEventThreshold(49, 3, 254, 0.25);
        event.setEventThreshold(14, 2, 254, 3.5);
        // Orders 2 to 50 are 49 values, the length of the voltage harmonics list in the file. The
        // value grows by 0.01 per order and reaches exactly 1.0 at order 50, which roundTrip
        // checks.
        for (int order = 2; order <= 50; ++order)
            event.setEventThresholdValue(15, 2, 254, order, 0.5 + order / 100.0);
        // Here the orders start at 0, which makes 51 values, from 1.0 up to 2.0.
        for (int order = 0; order <= 50; ++order)
            event.setEventThresholdValue(30, 2, 254, order, 1.0 + order / 50.0);

        Vtl15CpsAdditional& additional = point.additional();
        additional.setThdCalculation(0);
        additional.setStartMode(2);
        // The name contains characters that XML has to escape and a letter outside ASCII, so both
        // the escaping and the encoding are exercised in every round trip.
        additional.setPointName(QStringLiteral("Punkt <%1> & \"Ł\"").arg(index));
        additional.setHysteresis(2.5);
        additional.setTransientsSamplingFrequency(3);
        additional.setTransientsDetectionMethod(1);
        additional.setControlSignalUR1Frequency(216.67);
        // A different frequency per point, 250 to 253, which roundTrip reads back one by one.
        additional.setControlSignalUR2Frequency(250.0 + index);

        point.oscillogram().setCheckedStored(0, 0, true);
        point.oscillogram().setCheckedStored(1, 37, true);
        point.oscillogram().setCheckedStored(1, 49, true);

        // Periods are numbered from 1, unlike the points, whose indexes start at 0.
        for (int number = 1; number <= 4; ++number) {
            Vtl15CpsSinglePeriod& period = point.periods().period(number);
            period.setStartEnabled(true);
            // Periods 2 and 4 stop, 1 and 3 do not, while the start is on in all four; a start
            // flag stored as the stop flag is therefore seen.
            period.setStopEnabled(number % 2 == 0);
            // The times are given in UTC, so the expected values do not move with the time zone or
            // the daylight saving of the machine.
            period.startDateTime().setValue(
                QDateTime(QDate(2010, 1, number), QTime(0, 0), Qt::UTC));
            period.stopDateTime().setValue(
                QDateTime(QDate(2011, 2, number), QTime(12, 30, 15), Qt::UTC));
        }

        point.eventPeriod().setEventPeriod(0, 0, 1.0);
        point.eventPeriod().setEventPeriod(0, 1, 0.2);
        point.eventPeriod().setEventPeriod(1, 0, 2.0);
        // A very short time next to whole seconds checks that the text form keeps small fractions.
        point.eventPeriod().setEventPeriod(2, 0, 0.002);
        point.eventPeriod().setEventPeriod(3, 0, 3.0);
    }
}

// Gives every part that the damaged-file rows keep other values than fillDocument gave it,
// leaving the general sections as they are.
void alterDocument(Vtl15Cps& document)
{
    // Only values that the damaged-file rows look at are changed. The test itself verifies that
    // each of those parts now differs from the valid file.
    document.memory().setDiskSize(77);
    document.gps().setResynchronisationThreshold(7);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        Vtl15CpsMeasurementPoint& point = pointOf(document, index);
        point.general().voltageTransducer().setPrimary(99.0);
        point.general().currentTransducer().setPrimary(77.0);
        // Leaves only source 131 set. fillDocument never sets 131 alone, since its measures also
        // have 130, so the flags differ on every point.
        for (const int source : {128, 129, 130, 131}) {
            point.aggregate().setStoredChecked(MTVoltage, source, source == 131);
            point.aggregate().setStoredChecked(MTCurrent, source, source == 131);
        }
        point.event().setEventThreshold(0, 0, 0, 0.5);
        point.event().setEventThreshold(MTRVC, 4, 254, 0.75);
        point.additional().setPointName(QStringLiteral("other %1").arg(index));
        for (int number = 1; number <= 4; ++number)
            point.periods().period(number).setStartEnabled(false);
        // Far from the 1.0 that fillDocument gives the same period.
        point.eventPeriod().setEventPeriod(0, 0, 500.0);
    }
}

// The element at a path of a written file, rendered: tags from below the root, each optionally
// with the 0-based position among same-named siblings ("MeasurementPoint[3]/Event/MTRVC").
QString partOf(const QByteArray& file, const QString& path)
{
    QDomDocument parsed;
    parsed.setContent(file);
    QDomElement element = parsed.documentElement();
    // The first group is the tag and the second the position in brackets. "MeasurementPoint[3]"
    // gives the tag and 3; a step without brackets leaves the second group empty.
    const QRegularExpression step(QStringLiteral("^(\\w+)(?:\\[(\\d+)\\])?$"));
    for (const QString& part : path.split(QLatin1Char('/'))) {
        const QRegularExpressionMatch match = step.match(part);
        element = element.firstChildElement(match.captured(1));
        // An empty position converts to 0, so the loop does nothing and the first element with
        // that tag stays selected. Position 3 moves on three times, to the fourth point.
        for (int i = 0; i < match.captured(2).toInt(); ++i)
            element = element.nextSiblingElement(match.captured(1));
    }
    return QString::fromUtf8(renderElement(element));
}

// The common yardstick of the tests: two documents count as equal when they write the same bytes.
// Models passed here should be the ones the document's points were given.
QByteArray writeFile(Vtl15Cps& document, const FakeModels& models)
{
    return Vtl15Csxps(&document, &models, nullptr).serialize();
}

// Looks at direct children only and keeps document order, so a comparison checks names, order and
// number at once.
QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    return names;
}

// Searches the whole document, so "General" gives that of the first point. A measure such as
// "MTVoltage" appears in several sections; for those the section is looked up first and the
// measure among its children.
QDomElement firstNamed(const QDomDocument& document, const QString& tag)
{
    return document.elementsByTagName(tag).at(0).toElement();
}

// The ways a valid file is spoiled for the refusal cases.
enum class Spoil {
    // These first four are refused because the text cannot be taken as a configuration at all.
    NotXml,
    Empty,
    Truncated,
    OtherRoot,
    LaterVersion,
    LaterMinorVersion,
    ThreePoints,
    FivePoints,
    // A second "Memory" placed inside a point, not beside the first one, to show that the tag is
    // counted at any depth.
    NestedMemory,
    NoGeneral,
    // Although only one point is concerned, the absent or unknown model makes the reader refuse
    // the whole file.
    NoAnalyzer,
    UnknownAnalyzer,
    // The repeated elements are exact copies, so it is the repetition that counts and not a
    // contradiction between values.
    RepeatedAggregateMeasure,
    RepeatedEventMeasure,
    RepeatedTransducer,
    FivePeriods,
    ThreePeriods,
    NoGps,
    NoEventPeriod,
    DocumentType,
};

// Returns a damaged copy of the valid file. Where a point is damaged it is the last one, so the
// three before it stay whole and can be checked as read.
QByteArray spoiled(const QByteArray& valid, Spoil spoil)
{
    // Done on the text and not on the parsed tree, because setting an attribute through the tree
    // would escape the ampersand and no entity reference would be left.
    if (spoil == Spoil::DocumentType) {
        // An internal entity that a reader expanding it would put into the point's name.
        QByteArray text = valid;
        // The replacement applies to every point name in the file.
        text.replace("pointName=\"", "pointName=\"&name;");
        // The document type has to stand before the root element, so it is put in front of the
        // text.
        return "<!DOCTYPE AnalyzerConfiguration [<!ENTITY name \"changed \">]>\n" + text;
    }
    QDomDocument document;
    document.setContent(valid);
    QDomElement root = document.documentElement();
    // An element handle refers to the node in the tree; the changes made through lastPoint below
    // are changes to the document that is rendered at the end.
    QDomElement lastPoint = root.lastChildElement(QStringLiteral("MeasurementPoint"));
    switch (spoil) {
    case Spoil::NotXml: return "this is not a settings file";
    case Spoil::Empty: return QByteArray();
    // Half of the file ends with the root element still open, which no XML parser accepts.
    case Spoil::Truncated: return valid.left(valid.size() / 2);
    case Spoil::OtherRoot: root.setTagName(QStringLiteral("AnalyzerSettings")); break;
    case Spoil::LaterVersion:
        root.setAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
        break;
    case Spoil::LaterMinorVersion:
        root.setAttribute(QStringLiteral("version"), QStringLiteral("3.10"));
        break;
    case Spoil::ThreePoints: root.removeChild(lastPoint); break;
    // A deep copy brings the point's sections along, so the fifth point is complete and only the
    // number of points is wrong.
    case Spoil::FivePoints: root.appendChild(lastPoint.cloneNode(true)); break;
    case Spoil::NestedMemory:
        lastPoint.appendChild(root.firstChildElement(QStringLiteral("Memory")).cloneNode(true));
        break;
    case Spoil::NoGeneral:
        lastPoint.removeChild(lastPoint.firstChildElement(QStringLiteral("General")));
        break;
    // Removes the section that holds the analyzer as well. This counts as a damaged part and only
    // this point keeps its values, whereas a General section without the attribute refuses the
    // file.
    case Spoil::NoAnalyzer:
        lastPoint.firstChildElement(QStringLiteral("General"))
            .removeAttribute(QStringLiteral("analyzer"));
        break;
    case Spoil::UnknownAnalyzer:
        // A well-formed name that the fake models do not offer.
        lastPoint.firstChildElement(QStringLiteral("General"))
            .setAttribute(QStringLiteral("analyzer"), QStringLiteral("OQT-R99"));
        break;
    case Spoil::RepeatedAggregateMeasure: {
        QDomElement aggregate = lastPoint.firstChildElement(QStringLiteral("Aggregate"));
        // Appended after the other measures, so the two copies are not neighbours and the
        // repetition has to be found across the section.
        aggregate.appendChild(aggregate.firstChildElement(QStringLiteral("MTVoltage")).cloneNode());
        break;
    }
    case Spoil::RepeatedEventMeasure: {
        QDomElement event = lastPoint.firstChildElement(QStringLiteral("Event"));
        event.appendChild(event.firstChildElement(QStringLiteral("MTRVC")).cloneNode());
        break;
    }
    case Spoil::RepeatedTransducer: {
        QDomElement general = lastPoint.firstChildElement(QStringLiteral("General"));
        general.appendChild(
            general.firstChildElement(QStringLiteral("VoltageTransducer")).cloneNode());
        break;
    }
    case Spoil::FivePeriods: {
        QDomElement periods = lastPoint.firstChildElement(QStringLiteral("Periods"));
        // Copies the first period behind the last, which makes five.
        periods.appendChild(periods.firstChildElement().cloneNode());
        break;
    }
    case Spoil::ThreePeriods: {
        QDomElement periods = lastPoint.firstChildElement(QStringLiteral("Periods"));
        // Takes away the first period, which leaves three.
        periods.removeChild(periods.firstChildElement());
        break;
    }
    case Spoil::NoGps: root.removeChild(root.firstChildElement(QStringLiteral("Gps"))); break;
    case Spoil::NoEventPeriod:
        lastPoint.removeChild(lastPoint.firstChildElement(QStringLiteral("EventPeriod")));
        break;
    // Already handled at the top of the function; listed so that the switch names every
    // enumerator.
    case Spoil::DocumentType: break;
    }
    return document.toByteArray(1);
}

} // namespace

// Needed to use the enumeration as a test data column. The macro specialises a template of Qt's
// global scope, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spoil)

class TstVtl15Csxps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so m_validFile is ready when their data slots
    // run.
    void initTestCase();
    void fileLayout_data();
    void fileLayout();
    void roundTrip();
    void refusedFiles_data();
    void refusedFiles();
    void damagedPartsKeepTheirValues_data();
    void damagedPartsKeepTheirValues();
    void valuesThatDoNotReadTakeTheirFallbacks_data();
    void valuesThatDoNotReadTakeTheirFallbacks();
    void acceptedVariants();
    void pointsFollowElementOrder();
    void powerDirectionFallback();
    void aggregateChildrenInRecordingOrder();
    void aggregateFlagsWriteBySource();
    void aggregateFlagsRead_data();
    void aggregateFlagsRead();
    void minimumCurrentOfOtherClampsStartsAgain();
    void unknownClampsTakeTheMinimumCurrent();
    void transientsDisabledStaysDisabled();
    void shortHarmonicList();
    void singlePointCodec();
    void eventPeriodsInModelUnits();
    void passivePowerEventsFollowMethod_data();
    void passivePowerEventsFollowMethod();
    void aronMainsFollowsTheFileClamps_data();
    void aronMainsFollowsTheFileClamps();

private:
    // A filled four-point document written for a model with both capabilities.
    QByteArray m_validFile;
};

// Only the bytes are kept; the models and the document end with this function. Tests that read the
// file bring models of their own, and the analyzer is found again by its name.
void TstVtl15Csxps::initTestCase()
{
    // With both capabilities the file holds each measure the writer knows how to add, so every
    // damaged-file row finds the element it needs.
    const FakeModels models(true, true);
    Vtl15Cps source;
    fillDocument(source, models);
    m_validFile = writeFile(source, models);
}

void TstVtl15Csxps::fileLayout_data()
{
    QTest::addColumn<bool>("quadrant");
    QTest::addColumn<bool>("powerDirection");
    QTest::addColumn<int>("aggregateChildren");
    QTest::addColumn<QString>("lastAggregate");
    QTest::addColumn<int>("eventChildren");
    // The quadrant capability adds 22 measures to the 55 basic ones (77) and 8 events to the 48;
    // power direction adds two more measures (79) and no event.
    QTest::newRow("basic model") << false << false << 55 << "MTTDD" << 48;
    QTest::newRow("quadrant only") << true << false << 77 << "MTPowerTanPhiCPositive" << 56;
    QTest::newRow("both capabilities") << true << true << 79 << "MTNegativePowerP" << 56;
}

// Fixes names, order and counts in the written file. A round trip cannot do that, since writer and
// reader could change together and still agree.
void TstVtl15Csxps::fileLayout()
{
    QFETCH(bool, quadrant);
    QFETCH(bool, powerDirection);
    QFETCH(int, aggregateChildren);
    QFETCH(QString, lastAggregate);
    QFETCH(int, eventChildren);

    const FakeModels models(quadrant, powerDirection);
    Vtl15Cps document;
    // Apart from the model the document is new, so the layout has to be complete without any
    // setting having been made.
    useModel(document, models);
    const QByteArray text = writeFile(document, models);
    // The file starts directly with the root element, without an XML declaration.
    QVERIFY(!text.startsWith("<?xml"));

    QDomDocument parsed;
    QVERIFY(parsed.setContent(text));
    const QDomElement root = parsed.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("AnalyzerConfiguration"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("3.0"));
    // The points have to be the last children of the root: the loop below walks on to any next
    // sibling, whatever its name.
    QCOMPARE(childNames(root),
             (QStringList{"Memory", "Gps", "MeasurementPoint", "MeasurementPoint",
                          "MeasurementPoint", "MeasurementPoint"}));
    int index = 0;
    for (QDomElement point = root.firstChildElement(QStringLiteral("MeasurementPoint"));
         !point.isNull(); point = point.nextSiblingElement(), ++index) {
        // The index attribute counts from 0, in the order of the elements.
        QCOMPARE(point.attribute(QStringLiteral("index")), QString::number(index));
        QCOMPARE(childNames(point),
                 (QStringList{"General", "Aggregate", "Event", "Additional", "Oscillogram",
                              "Periods", "EventPeriod"}));
    }

    QCOMPARE(childNames(firstNamed(parsed, QStringLiteral("General"))),
             (QStringList{"VoltageTransducer", "CurrentTransducer", "MinimumCurrent"}));
    QCOMPARE(firstNamed(parsed, QStringLiteral("General")).attribute(QStringLiteral("analyzer")),
             kModelName);
    // Checking the first and last name and the number is enough here;
    // aggregateChildrenInRecordingOrder compares the full list.
    const QStringList aggregate = childNames(firstNamed(parsed, QStringLiteral("Aggregate")));
    QCOMPARE(aggregate.size(), aggregateChildren);
    QCOMPARE(aggregate.first(), QStringLiteral("MTVoltageFreq10Sec"));
    QCOMPARE(aggregate.last(), lastAggregate);
    const QDomElement voltageFlags = firstNamed(parsed, QStringLiteral("Aggregate"))
                                         .firstChildElement(QStringLiteral("MTVoltage"));
    // All four flags have to be written, also the ones that are off. An absent attribute gives an
    // empty text, which is neither word, and the message then names the flag.
    for (const char* flag : {"max", "min", "avg", "inst"}) {
        const QString value = voltageFlags.attribute(QString::fromLatin1(flag));
        QVERIFY2(value == QLatin1String("TRUE") || value == QLatin1String("FALSE"), flag);
    }

    const QDomElement event = firstNamed(parsed, QStringLiteral("Event"));
    const QStringList events = childNames(event);
    QCOMPARE(events.size(), eventChildren);
    // The last seven events keep this order with or without the quadrant events, because those
    // come before them.
    QCOMPARE(
        events.mid(events.size() - 7),
        (QStringList{"MTWaveShape", "MTPhaseJump", "MTRVC", "MTVoltageHarmonics",
                     "MTCurrentHarmonics", "MTVoltageInterharmonics", "MTCurrentInterharmonics"}));
    // An event writes only the thresholds it has: this one has a minimum and a hysteresis but no
    // time, while an energy has just a maximum.
    const QDomElement rvc = event.firstChildElement(QStringLiteral("MTRVC"));
    QVERIFY(rvc.hasAttribute(QStringLiteral("thresholdMin")));
    QVERIFY(rvc.hasAttribute(QStringLiteral("thresholdHysteresis")));
    QVERIFY(!rvc.hasAttribute(QStringLiteral("thresholdTime")));
    const QDomElement energy = event.firstChildElement(QStringLiteral("MTEnergyS"));
    QCOMPARE(energy.attributes().count(), 2); // "checked" and "thresholdMax"
    QVERIFY(energy.hasAttribute(QStringLiteral("thresholdMax")));
    // Harmonic orders run from 2 to 50, which makes 49 comma-separated values in one attribute.
    QCOMPARE(event.firstChildElement(QStringLiteral("MTVoltageHarmonics"))
                 .attribute(QStringLiteral("threshold"))
                 .split(QLatin1Char(','))
                 .size(),
             49);
    // Interharmonics also have orders 0 and 1, which makes 51 values.
    QCOMPARE(event.firstChildElement(QStringLiteral("MTCurrentInterharmonics"))
                 .attribute(QStringLiteral("threshold"))
                 .split(QLatin1Char(','))
                 .size(),
             51);

    QCOMPARE(childNames(firstNamed(parsed, QStringLiteral("Oscillogram"))),
             (QStringList{"MTVoltage", "MTVoltageTransient", "MTCurrent", "MTWaveShape",
                          "MTPhaseJump", "MTRVC"}));
    QCOMPARE(childNames(firstNamed(parsed, QStringLiteral("Periods"))).size(), 4);
    const QDomElement eventPeriod = firstNamed(parsed, QStringLiteral("EventPeriod"));
    QCOMPARE(childNames(eventPeriod),
             (QStringList{"DTOscillogram", "DTRms", "DTTransients", "DTControlSignals"}));
    // The last child is the control signal period, whose time before the event is 0 in a new
    // document. Numbers are written in scientific form with a decimal point, under a German locale
    // too.
    QCOMPARE(eventPeriod.lastChildElement().attribute(QStringLiteral("pre")),
             QStringLiteral("0.000000000000000000000000e+00"));
    // The unusual spelling of these names belongs to the file format. A corrected spelling would
    // no longer match the attributes in existing files, so the names are pinned here.
    const QDomElement additional = firstNamed(parsed, QStringLiteral("Additional"));
    for (const char* name : {"thdCalucation", "controlSingalUR1Frequency",
                             "controlSingalUR2Frequency", "transientsSamplingFrequency"})
        QVERIFY2(additional.hasAttribute(QString::fromLatin1(name)), name);
}

// After the comparison of the texts, single values are checked as well, since a value lost by the
// writer would be absent from both texts.
void TstVtl15Csxps::roundTrip()
{
    const FakeModels models(true, true);
    Vtl15Cps original;
    fillDocument(original, models);
    const QByteArray text = writeFile(original, models);

    // The copy starts without any analyzer, so the reader has to set the model from the name in
    // the file before the settings that depend on it.
    Vtl15Cps copy;
    QCOMPARE(Vtl15Csxps(&copy, &models, nullptr).deserialize(text), Status_Ok);
    QVERIFY(copy.isLoaded());
    // Compared as strings, so that a failure prints readable text.
    QCOMPARE(QString::fromUtf8(writeFile(copy, models)), QString::fromUtf8(text));

    QCOMPARE(copy.memory().diskSize(), 4294967295LL);
    QCOMPARE(copy.memory().size(Vtl15CmgMeasurementPointNumber(3)), 40.0);
    QCOMPARE(copy.gps().resynchronisationThreshold(), quint16(600));
    QCOMPARE(copy.gps().resynchronisationFactor(), 2.5);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        const Vtl15CpsMeasurementPoint& point = pointOf(copy, index);
        // Compares pointers: the reader must return the very model object of the given models, not
        // an equal one.
        QCOMPARE(point.general().analyzer(), models.model());
        QCOMPARE(point.additional().pointName(), QStringLiteral("Punkt <%1> & \"Ł\"").arg(index));
        QCOMPARE(point.general().voltageTransducer().primary(), 15000.0 + index);
        QCOMPARE(point.general().minimumCurrent().value(2), 0.05 + index);
        // The file carries the selected clamp type only; the others start from their defaults.
        QCOMPARE(point.general().minimumCurrent().value(16), 0.02);
        QCOMPARE(point.general().minimumCurrent().value(0), 0.0);
        // Order 50 got 0.5 + 50 / 100, which is exactly 1.0; being the last item, it also shows
        // that the list is not cut short.
        QCOMPARE(point.event().eventThresholdValue(15, 2, 254, 50), 1.0);
        QCOMPARE(point.periods().period(3).startDateTime().value(),
                 QDateTime(QDate(2010, 1, 3), QTime(0, 0), Qt::UTC));
        QCOMPARE(point.additional().controlSignalUR2Frequency(), 250.0 + index);
    }
}

// Status_ReadError stands for a text that is no acceptable configuration, Status_NotFound for a
// readable one whose analyzer is absent or unknown.
void TstVtl15Csxps::refusedFiles_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<int>("status");
    QTest::newRow("not XML") << Spoil::NotXml << int(Status_ReadError);
    QTest::newRow("empty") << Spoil::Empty << int(Status_ReadError);
    QTest::newRow("truncated") << Spoil::Truncated << int(Status_ReadError);
    QTest::newRow("other root") << Spoil::OtherRoot << int(Status_ReadError);
    QTest::newRow("no analyzer") << Spoil::NoAnalyzer << int(Status_NotFound);
    QTest::newRow("model not installed") << Spoil::UnknownAnalyzer << int(Status_NotFound);
    // The file is otherwise valid; the document type alone is enough for the refusal.
    QTest::newRow("document type") << Spoil::DocumentType << int(Status_ReadError);
}

void TstVtl15Csxps::refusedFiles()
{
    QFETCH(Spoil, spoil);
    QFETCH(int, status);

    const FakeModels models(true, true);
    const QByteArray text = spoiled(m_validFile, spoil);

    // The target holds values of its own, which the refused file must not touch.
    Vtl15Cps target;
    useModel(target, models);
    pointOf(target, 0).additional().setPointName(QStringLiteral("kept"));
    // The valid file holds 600 here, so a partly applied file would show in the comparison at the
    // end.
    target.gps().setResynchronisationThreshold(7);
    const QByteArray before = writeFile(target, models);

    // The refusal has to be reported; without a message matching the pattern the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("status:")));
    QCOMPARE(int(Vtl15Csxps(&target, &models, nullptr).deserialize(text)), status);
    // After the refusal the document still counts as loaded and can go on being used.
    QVERIFY(target.isLoaded());
    // The whole document is compared, so a value taken over before the problem was found, for
    // example from an earlier point, would be noticed.
    QCOMPARE(QString::fromUtf8(writeFile(target, models)), QString::fromUtf8(before));
}

void TstVtl15Csxps::damagedPartsKeepTheirValues_data()
{
    // The part the spoil damages and one it leaves whole, as paths into the written file (a
    // number picks that one of the same-named children), and the path the warning names.
    QTest::addColumn<Spoil>("spoil");
    // Paths for partOf count positions from 0, while the warning counts from 1:
    // "MeasurementPoint[3]" in the first is "MeasurementPoint[4]" in the second, both the last
    // point.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("named");
    const QString last = QStringLiteral("MeasurementPoint[3]/");
    QTest::newRow("no GPS") << Spoil::NoGps << "Gps"
                            << "Memory"
                            << "AnalyzerConfiguration/Gps";
    // With two elements of that name neither is used, so the correct one below the root is passed
    // over as well.
    QTest::newRow("memory twice") << Spoil::NestedMemory << "Memory"
                                  << "Gps"
                                  << "AnalyzerConfiguration/Memory";
    // The number of points is checked as a whole: with three of them not even the first, which is
    // complete, is read.
    QTest::newRow("three points") << Spoil::ThreePoints << "MeasurementPoint[0]"
                                  << "Memory"
                                  << "AnalyzerConfiguration/MeasurementPoint";
    // The surplus point does not lead to four being read and one dropped; the last of the regular
    // points keeps its values too.
    QTest::newRow("five points") << Spoil::FivePoints << "MeasurementPoint[3]"
                                 << "Gps"
                                 << "AnalyzerConfiguration/MeasurementPoint";
    // The other sections of a point depend on its general settings, so without them the whole
    // point is kept, while the point before it is read.
    QTest::newRow("no general") << Spoil::NoGeneral << "MeasurementPoint[3]"
                                << "MeasurementPoint[2]"
                                << "AnalyzerConfiguration/MeasurementPoint[4]/General";
    // Here the General section is present, and only the absent section is kept; its neighbour in
    // the same point is read.
    QTest::newRow("no event period")
        << Spoil::NoEventPeriod << last + "EventPeriod" << last + "Periods"
        << "AnalyzerConfiguration/MeasurementPoint[4]/EventPeriod";
    // Three periods are not read into the first three places: the whole group keeps its values.
    QTest::newRow("three periods")
        << Spoil::ThreePeriods << last + "Periods" << last + "EventPeriod"
        << "AnalyzerConfiguration/MeasurementPoint[4]/Periods";
    QTest::newRow("five periods") << Spoil::FivePeriods << last + "Periods" << last + "Additional"
                                  << "AnalyzerConfiguration/MeasurementPoint[4]/Periods";
    // The damage stays inside General, and only the repeated transducer is kept. The other
    // transducer is read from the file.
    QTest::newRow("transducer twice")
        << Spoil::RepeatedTransducer << last + "General/VoltageTransducer"
        << last + "General/CurrentTransducer"
        << "AnalyzerConfiguration/MeasurementPoint[4]/General/VoltageTransducer";
    // In the lists of measures the unit is a single measure, so the other measures of the section
    // are still read.
    QTest::newRow("aggregate measure twice")
        << Spoil::RepeatedAggregateMeasure << last + "Aggregate/MTVoltage"
        << last + "Aggregate/MTCurrent"
        << "AnalyzerConfiguration/MeasurementPoint[4]/Aggregate/MTVoltage";
    QTest::newRow("event measure twice")
        << Spoil::RepeatedEventMeasure << last + "Event/MTRVC" << last + "Event/MTVoltage"
        << "AnalyzerConfiguration/MeasurementPoint[4]/Event/MTRVC";
}

void TstVtl15Csxps::damagedPartsKeepTheirValues()
{
    QFETCH(Spoil, spoil);
    QFETCH(QString, kept);
    QFETCH(QString, read);
    QFETCH(QString, named);

    // The target holds the file's general settings (on which the rest depends) and other values
    // in every part the rows look at.
    const FakeModels models(true, true);
    // The altered values first go through a file into the target, so that the target is a document
    // that has itself been read.
    Vtl15Cps other;
    fillDocument(other, models);
    alterDocument(other);
    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(writeFile(other, models)),
             Status_Ok);
    const QByteArray before = writeFile(target, models);
    // Without these differences the comparisons at the end would prove nothing: a kept part and a
    // read part would look the same.
    QVERIFY(partOf(before, kept) != partOf(m_validFile, kept));
    QVERIFY(partOf(before, read) != partOf(m_validFile, read));

    // The path contains square brackets, which a regular expression would take as a character
    // class; escaping makes them match literally.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("left unchanged: \"%1\" status: "
                                                           "\"Status_PartiallyRead\"")
                                                .arg(QRegularExpression::escape(named))));
    // Status_PartiallyRead tells the caller that something was left out, unlike Status_Ok and
    // unlike the refusals, which change nothing.
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(spoiled(m_validFile, spoil)),
             Status_PartiallyRead);
    QVERIFY(target.isLoaded());
    const QByteArray after = writeFile(target, models);
    // Both directions matter: the damaged part has to show the old text and the undamaged one the
    // text of the valid file.
    QCOMPARE(partOf(after, kept), partOf(before, kept));
    QCOMPARE(partOf(after, read), partOf(m_validFile, read));
}

// A value that does not read takes the fallback its text form gives (a number that cannot be read
// is 0, an item of a list too) and the file is read with it, every other value as written; the
// GPS threshold keeps the low 16 bits of what it reads, and a version text that is no number
// reads as the program's own.
void TstVtl15Csxps::valuesThatDoNotReadTakeTheirFallbacks_data()
{
    // The element by its path from the root (first match at each step), its attribute, the text
    // the file holds and the text the document writes back after reading it.
    QTest::addColumn<QString>("path");
    // In most rows the text read differs from the text written back, because the document stores
    // the fallback and not the faulty text.
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // The text of 0 in the form in which the file writes floating-point numbers; whole numbers
    // such as the card size are written as a plain "0".
    const QString zero = QStringLiteral("0.000000000000000000000000e+00");
    // 2 to the power of 32, one more than the value in the valid file. It becomes 0 and is not
    // limited to the largest value.
    QTest::newRow("card size beyond 32 bits") << "Memory"
                                              << "diskSize"
                                              << "4294967296"
                                              << "0";
    QTest::newRow("negative card size") << "Memory"
                                        << "diskSize"
                                        << "-5"
                                        << "0";
    // The file uses a decimal point under every locale. The number is not cut at the comma either:
    // the result is 0, not 12.
    QTest::newRow("share with a decimal comma") << "Memory"
                                                << "size2"
                                                << "12,5" << zero;
    QTest::newRow("factor with a decimal comma") << "Gps"
                                                 << "resynchronisationFactor"
                                                 << "12,5" << zero;
    // Even a plus sign makes a whole number unreadable, although 600 itself would fit.
    QTest::newRow("threshold with a sign") << "Gps"
                                           << "resynchronisationThreshold"
                                           << "+600"
                                           << "0";
    // 65537 is 65536 + 1, so the low 16 bits are 1. This is the one row whose number is cut down
    // and does not turn into 0.
    QTest::newRow("threshold 65537 keeps its low 16 bits") << "Gps"
                                                           << "resynchronisationThreshold"
                                                           << "65537"
                                                           << "1";
    // A group separator is not skipped: the result is neither 15000 nor 15 but 0.
    QTest::newRow("primary with a group separator") << "MeasurementPoint/General/VoltageTransducer"
                                                    << "primary"
                                                    << "15,000" << zero;
    QTest::newRow("minimum current") << "MeasurementPoint/General/MinimumCurrent"
                                     << "value"
                                     << "0,05" << zero;
    QTest::newRow("voltage threshold") << "MeasurementPoint/Event/MTVoltage"
                                       << "thresholdMinL1N"
                                       << "0,85" << zero;
    // A number followed by a unit is not read up to the unit; the entire text has to be a number.
    QTest::newRow("power threshold") << "MeasurementPoint/Event/MTPowerS"
                                     << "thresholdMax"
                                     << "1 kVA" << zero;
    // The expected list is taken from the valid file, because only one of its items is to change.
    QDomDocument valid;
    valid.setContent(m_validFile);
    QStringList harmonics = valid.documentElement()
                                .firstChildElement("MeasurementPoint")
                                .firstChildElement("Event")
                                .firstChildElement("MTVoltageHarmonics")
                                .attribute("threshold")
                                .split(QLatin1Char(','));
    QVERIFY(harmonics.size() > 2);
    // One item becomes "x" in the text that is read and 0 in the text expected back. The other
    // items stay equal, which shows that a faulty item does not spoil the list.
    QStringList damagedHarmonics = harmonics;
    damagedHarmonics[1] = QStringLiteral("x");
    harmonics[1] = zero;
    QTest::newRow("harmonic threshold item")
        << "MeasurementPoint/Event/MTVoltageHarmonics"
        << "threshold" << damagedHarmonics.join(',') << harmonics.join(',');
    QTest::newRow("hysteresis") << "MeasurementPoint/Additional"
                                << "hysteresis"
                                << "2,5" << zero;
    // Event periods follow the same rule as the settings above, so a decimal comma gives 0 and not
    // 1.
    QTest::newRow("event period") << "MeasurementPoint/EventPeriod/DTRms"
                                  << "time"
                                  << "1,5" << zero;
    // The index chooses no point and is written from the point's place.
    QTest::newRow("point index signed") << "MeasurementPoint"
                                        << "index"
                                        << "-1"
                                        << "0";
    // This is 2 to the power of 32 plus 3: a reader that kept only the low 32 bits would take it
    // for point 3, but the point stays in place 0.
    QTest::newRow("point index beyond 32 bits") << "MeasurementPoint"
                                                << "index"
                                                << "4294967299"
                                                << "0";
    // An empty path stands for the root element itself.
    QTest::newRow("version that is no number") << QString() << "version"
                                               << "three"
                                               << "3.0";
}

void TstVtl15Csxps::valuesThatDoNotReadTakeTheirFallbacks()
{
    QFETCH(QString, path);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QString, written);

    const FakeModels models(true, true);
    // Walks to the first element of each tag. Empty parts are skipped because splitting an empty
    // path would otherwise give one empty step and leave the root.
    const auto elementAt = [&path](QDomDocument& parsed) {
        QDomElement element = parsed.documentElement();
        for (const QString& tag : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            element = element.firstChildElement(tag);
        return element;
    };
    QDomDocument parsed;
    parsed.setContent(m_validFile);
    QDomElement element = elementAt(parsed);
    // setAttribute would add an attribute that does not exist, so a mistyped name in a row has to
    // fail here.
    QVERIFY(element.hasAttribute(attribute));
    element.setAttribute(attribute, text);
    QDomDocument expected;
    expected.setContent(m_validFile);
    // The returned element is a handle to the node inside "expected", so setting the attribute
    // changes that document.
    elementAt(expected).setAttribute(attribute, written);

    Vtl15Cps target;
    useModel(target, models);
    // Neither the 600 of the file nor one of the fallbacks, so each threshold result has to come
    // from the reading.
    target.gps().setResynchronisationThreshold(7);
    // A value that takes its fallback is no damaged part, so the status is Status_Ok and not
    // Status_PartiallyRead.
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    const QByteArray after = writeFile(target, models);
    // All sections are compared, not only the changed one, to show that the values around the
    // faulty one are read as written.
    const QStringList parts{"Memory",
                            "Gps",
                            "MeasurementPoint[0]",
                            "MeasurementPoint[1]",
                            "MeasurementPoint[2]",
                            "MeasurementPoint[3]"};
    for (const QString& part : parts)
        QCOMPARE(partOf(after, part), partOf(expected.toByteArray(1), part));
}

void TstVtl15Csxps::acceptedVariants()
{
    // Without either capability the file has the basic measures only.
    const FakeModels models(false, false);
    Vtl15Cps source;
    fillDocument(source, models);
    const QByteArray valid = writeFile(source, models);
    // The source has the setting on, so finding it off later can only come from the absent
    // attribute.
    QVERIFY(pointOf(source, 0).general().nCurrentCalculation());

    // Earlier and later versions alike: a later one is read by the names this program knows.
    for (const char* version : {"2.0", "3.0.0", "", "4.0", "3.10"}) {
        QDomDocument parsed;
        parsed.setContent(valid);
        // The empty text in the list stands for a file without any version attribute.
        if (*version == '\0')
            parsed.documentElement().removeAttribute(QStringLiteral("version"));
        else
            parsed.documentElement().setAttribute(QStringLiteral("version"),
                                                  QString::fromLatin1(version));
        // A file of an earlier program: no "nCurrentCalculation", no phase-jump events.
        QDomElement general = parsed.elementsByTagName(QStringLiteral("General")).at(0).toElement();
        // Only the first point is changed, so the second can serve as the comparison that still
        // has the attribute.
        general.removeAttribute(QStringLiteral("nCurrentCalculation"));
        QDomElement event = parsed.elementsByTagName(QStringLiteral("Event")).at(0).toElement();
        event.removeChild(event.firstChildElement(QStringLiteral("MTPhaseJump")));

        Vtl15Cps target;
        // A value the target holds before reading, for the event that is taken out of the file
        // below.
        pointOf(target, 0).event().setEventThreshold(50, 2, 254, 12.5);
        // An absent attribute and an absent event are both accepted with Status_Ok, whereas an
        // event that occurs twice gives Status_PartiallyRead.
        QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)),
                 Status_Ok);
        // The absent attribute reads as false, but the absent event leaves the target's own
        // threshold of 12.5 alone.
        QVERIFY2(!pointOf(target, 0).general().nCurrentCalculation(), version);
        QCOMPARE(pointOf(target, 0).event().eventThreshold(50, 2, 254), 12.5);
        QCOMPARE(pointOf(target, 1).general().nCurrentCalculation(),
                 pointOf(source, 1).general().nCurrentCalculation());
        QCOMPARE(pointOf(target, 3).additional().pointName(),
                 pointOf(source, 3).additional().pointName());
    }
}

// The place of the element decides which point it fills; the index attribute is not used for that,
// even when it says otherwise.
void TstVtl15Csxps::pointsFollowElementOrder()
{
    const FakeModels models(false, false);
    Vtl15Cps source;
    fillDocument(source, models);
    QDomDocument parsed;
    parsed.setContent(writeFile(source, models));
    QDomElement root = parsed.documentElement();
    // Reverse the points and their indexes: "3" comes first and fills point 1.
    QList<QDomElement> points;
    // The points are collected first and moved afterwards, since moving them during the walk would
    // change the siblings being walked over.
    for (QDomElement point = root.firstChildElement(QStringLiteral("MeasurementPoint"));
         !point.isNull(); point = point.nextSiblingElement())
        points.prepend(point);
    // Appending a node that is already in the tree moves it. Point 3 is appended first and point 0
    // last, which reverses the order.
    for (QDomElement& point : points)
        root.appendChild(point);
    // Confirms the reversal before it is relied on.
    QCOMPARE(root.firstChildElement(QStringLiteral("MeasurementPoint"))
                 .attribute(QStringLiteral("index")),
             QStringLiteral("3"));

    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        // Element 0 is the former point 3, so target 0 has to carry the name of source 3, target 1
        // that of source 2, and so on.
        QCOMPARE(pointOf(target, index).additional().pointName(),
                 pointOf(source, 3 - index).additional().pointName());
    }
}

// When the file has no positive active power, its flags are taken from the active power. Negative
// power that is present keeps its own flags.
void TstVtl15Csxps::powerDirectionFallback()
{
    const FakeModels models(false, true);
    Vtl15Cps source;
    useModel(source, models);
    Vtl15CpsAggregate& sourceAggregate = pointOf(source, 0).aggregate();
    // Active power gets 129 and 130 but negative power only 128, so it can be told afterwards
    // where each flag came from.
    sourceAggregate.setStoredChecked(MTPowerP, 129, true);
    sourceAggregate.setStoredChecked(MTPowerP, 130, true);
    sourceAggregate.setStoredChecked(MTNegativePowerP, 128, true);
    QDomDocument parsed;
    parsed.setContent(writeFile(source, models));
    QDomElement aggregate = parsed.elementsByTagName(QStringLiteral("Aggregate")).at(0).toElement();
    aggregate.removeChild(aggregate.firstChildElement(QStringLiteral("MTPositivePowerP")));

    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    const Vtl15CpsAggregate& read = pointOf(target, 0).aggregate();
    for (const int source : {128, 129, 130, 131}) {
        QCOMPARE(read.storedChecked(MTPositivePowerP, source),
                 read.isCheckedForSource(MTPowerP, source));
    }
    // Makes sure that the equality above was not one of flags that are all off.
    QVERIFY(read.storedChecked(MTPositivePowerP, 129));
    QVERIFY(read.storedChecked(MTNegativePowerP, 128));
    // Source 129 is set for the active power, so finding it off here shows that the fallback was
    // not applied to the negative power.
    QVERIFY(!read.storedChecked(MTNegativePowerP, 129));
}

// The complete lists, since the first and last names in fileLayout would not show two measures
// swapped in the middle.
void TstVtl15Csxps::aggregateChildrenInRecordingOrder()
{
    // The 55 measures written for each model, whatever its capabilities.
    const QStringList always{"MTVoltageFreq10Sec",
                             "MTVoltageFreq",
                             "MTVoltage",
                             "MTVoltagePhaseToPhase",
                             "MTCurrent",
                             "MTVoltageCF",
                             "MTCurrentCF",
                             "MTPowerP",
                             "MTPowerP15Min",
                             "MTPowerQBudeanu",
                             "MTPowerQIEEE1459",
                             "MTPowerQ15Min",
                             "MTPowerS",
                             "MTPowerS15Min",
                             "MTPowerDBudeanu",
                             "MTPowerDIEEE1459",
                             "MTPowerDPF",
                             "MTPowerPF",
                             "MTPowerTanPhi",
                             "MTPowerTanPhi15Min",
                             "MTEnergyPPositive",
                             "MTEnergyPNegative",
                             "MTEnergyQPositive",
                             "MTEnergyQNegative",
                             "MTEnergyS",
                             "MTVoltageHarmonics",
                             "MTCurrentHarmonics",
                             "MTAngleBetweenHarmonics",
                             "MTPHarmonics",
                             "MTQHarmonics",
                             "MTVoltageDC",
                             "MTCurrentDC",
                             "MTVoltageTHD",
                             "MTCurrentTHD",
                             "MTCurrentKFactor",
                             "MTVoltageSequenceComponentZero",
                             "MTVoltageSequenceComponentPositive",
                             "MTVoltageSequenceComponentNegative",
                             "MTVoltageUnbalanceZero",
                             "MTVoltageUnbalanceNegative",
                             "MTCurrentSequenceComponentZero",
                             "MTCurrentSequenceComponentPositive",
                             "MTCurrentSequenceComponentNegative",
                             "MTCurrentUnbalanceZero",
                             "MTCurrentUnbalanceNegative",
                             "MTVoltagePst",
                             "MTVoltagePlt",
                             "MTVoltageInterharmonics",
                             "MTCurrentInterharmonics",
                             "MTVoltageTID",
                             "MTCurrentTID",
                             "MTTemperature",
                             "MTVoltageUR1",
                             "MTVoltageUR2",
                             "MTTDD"};
    // The 22 measures that the quadrant capability adds, in file order. Their spelling, such as
    // "15min" beside "15Min", is part of the format.
    const QStringList quadrant{
        "MTPowerTanPhiLPositive10Min", "MTPowerTanPhiCNegative10Min", "MTPowerTanPhiLNegative10Min",
        "MTPowerTanPhiCPositive10Min", "MTPowerTanPhiLPositive15Min", "MTPowerTanPhiCNegative15Min",
        "MTPowerTanPhiLNegative15Min", "MTPowerTanPhiCPositive15Min", "MTEnergyPPositive15min",
        "MTEnergyPNegative15min",      "MTEnergyQLPositive",          "MTEnergyQCNegative",
        "MTEnergyQLNegative",          "MTEnergyQCPositive",          "MTEnergyOLPositive15min",
        "MTEnergyOCNegative15min",     "MTEnergyOLNegative15min",     "MTEnergyOCPositive15min",
        "MTPowerTanPhiLPositive",      "MTPowerTanPhiCNegative",      "MTPowerTanPhiLNegative",
        "MTPowerTanPhiCPositive"};
    // Written last, after the quadrant measures when there are any.
    const QStringList powerDirection{"MTPositivePowerP", "MTNegativePowerP"};

    const FakeModels models(true, true);
    Vtl15Cps document;
    useModel(document, models);
    QDomDocument parsed;
    QVERIFY(parsed.setContent(writeFile(document, models)));
    QCOMPARE(childNames(firstNamed(parsed, QStringLiteral("Aggregate"))),
             always + quadrant + powerDirection);

    // Each capability adds its own measures: power direction without the quadrant ones.
    const FakeModels directionOnly(false, true);
    Vtl15Cps other;
    useModel(other, directionOnly);
    QDomDocument otherParsed;
    QVERIFY(otherParsed.setContent(writeFile(other, directionOnly)));
    QCOMPARE(childNames(firstNamed(otherParsed, QStringLiteral("Aggregate"))),
             always + powerDirection);
}

// Sets one source at a time, because with several set at once two swapped attributes could look
// right.
void TstVtl15Csxps::aggregateFlagsWriteBySource()
{
    // Each source goes to its own attribute: 129 "max", 128 "min", 130 "avg", 131 "inst".
    const FakeModels models(false, false);
    const QList<QPair<int, QString>> sources{
        {129, "max"}, {128, "min"}, {130, "avg"}, {131, "inst"}};
    for (const auto& only : sources) {
        Vtl15Cps document;
        useModel(document, models);
        Vtl15CpsAggregate& aggregate = pointOf(document, 0).aggregate();
        // The other three are switched off explicitly, so the test does not depend on what a new
        // document has set.
        for (const auto& source : sources)
            aggregate.setStoredChecked(MTCurrent, source.first, source == only);
        QDomDocument parsed;
        QVERIFY(parsed.setContent(writeFile(document, models)));
        // Looked up inside the Aggregate section, since events and oscillogram contain an element
        // of the same name.
        const QDomElement current = firstNamed(parsed, QStringLiteral("Aggregate"))
                                        .firstChildElement(QStringLiteral("MTCurrent"));
        for (const auto& source : sources) {
            QCOMPARE(current.attribute(source.second),
                     QString::fromLatin1(source == only ? "TRUE" : "FALSE"));
        }
    }
}

// Most rows check one measure of the first point, with and without the capability that the measure
// needs.
void TstVtl15Csxps::aggregateFlagsRead_data()
{
    // The "Aggregate" element of the first point is replaced by the given children; the
    // expected flags are max, min, avg, inst of the measure checked, "-" for unchanged
    // (every flag of the measure is set before reading).
    QTest::addColumn<bool>("quadrant");
    QTest::addColumn<bool>("powerDirection");
    QTest::addColumn<QString>("children");
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each attribute to its source")
        << false << false << R"(<MTCurrent max="TRUE" min="FALSE" avg="FALSE" inst="TRUE"/>)"
        << int(MTCurrent) << "TFFT";
    // The absent flag reads as false although it was set before, so within a present measure
    // nothing is kept.
    QTest::newRow("absent minimum reads false")
        << false << false << R"(<MTVoltage max="TRUE" avg="TRUE" inst="TRUE"/>)" << int(MTVoltage)
        << "TFTT";
    // Measures are found at any depth below the section, not only as direct children.
    QTest::newRow("child found below a nested element")
        << false << false
        << R"(<x><MTCurrent max="FALSE" min="TRUE" avg="FALSE" inst="FALSE"/></x>)"
        << int(MTCurrent) << "FTFF";
    // The model decides: the element is in the file, but without the quadrant capability it is not
    // read and its flags stay set.
    QTest::newRow("quadrant child ignored without the capability")
        << false << true
        << R"(<MTEnergyQLPositive max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
        << int(MTEnergyQLPositive) << "-";
    QTest::newRow("quadrant child read with the capability")
        << true << false
        << R"(<MTEnergyQLPositive max="FALSE" min="TRUE" avg="FALSE" inst="FALSE"/>)"
        << int(MTEnergyQLPositive) << "FTFF";
    // Neither copy is used, although both say the same; otherwise all flags would be off.
    QTest::newRow("repeated measure keeps its flags")
        << false << false
        << R"(<MTVoltage max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
           R"(<MTVoltage max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
        << int(MTVoltage) << "-";
    // The positive power is present with all flags off, so the expected pattern can only come from
    // the active power.
    QTest::newRow("missing negative power takes active power")
        << false << true
        << R"(<MTPowerP max="TRUE" min="FALSE" avg="TRUE" inst="FALSE"/>)"
           R"(<MTPositivePowerP max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
        << int(MTNegativePowerP) << "TFTF";
    QTest::newRow("missing positive power takes active power")
        << false << true << R"(<MTPowerP max="FALSE" min="TRUE" avg="FALSE" inst="TRUE"/>)"
        << int(MTPositivePowerP) << "FTFT";
    // An element with all flags off is still present and does not trigger the fallback.
    QTest::newRow("present positive power kept as read")
        << false << true
        << R"(<MTPowerP max="TRUE" min="TRUE" avg="TRUE" inst="TRUE"/>)"
           R"(<MTPositivePowerP max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
        << int(MTPositivePowerP) << "FFFF";
    // The active power is off throughout, so a fallback applied without the capability would clear
    // the flags that are expected to stay.
    QTest::newRow("power direction ignored without the capability")
        << false << false << R"(<MTPowerP max="FALSE" min="FALSE" avg="FALSE" inst="FALSE"/>)"
        << int(MTPositivePowerP) << "-";
}

void TstVtl15Csxps::aggregateFlagsRead()
{
    QFETCH(bool, quadrant);
    QFETCH(bool, powerDirection);
    QFETCH(QString, children);
    QFETCH(int, measure);
    QFETCH(QString, expected);

    const FakeModels models(quadrant, powerDirection);
    Vtl15Cps source;
    useModel(source, models);
    QDomDocument parsed;
    QVERIFY(parsed.setContent(writeFile(source, models)));
    QDomElement aggregate = firstNamed(parsed, QStringLiteral("Aggregate"));
    // The section is parsed separately and imported, because a node can only be inserted into the
    // document it belongs to.
    QDomDocument replacement;
    QVERIFY(replacement.setContent(QStringLiteral("<Aggregate>%1</Aggregate>").arg(children)));
    aggregate.parentNode().replaceChild(parsed.importNode(replacement.documentElement(), true),
                                        aggregate);

    // The order matches the letters of the expected text: maximum, minimum, average,
    // instantaneous.
    const QList<int> sources{129, 128, 130, 131};
    Vtl15Cps target;
    useModel(target, models);
    Vtl15CpsAggregate& before = pointOf(target, 0).aggregate();
    // With every flag set beforehand, an unchanged measure shows four set flags and a false can
    // only come from the file.
    for (const int each : sources)
        before.setStoredChecked(MeasureType(measure), each, true);
    // The status is not compared, because it is not the same for all rows: a repeated measure
    // gives Status_PartiallyRead.
    Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1));

    const Vtl15CpsAggregate& read = pointOf(target, 0).aggregate();
    for (int i = 0; i < sources.size(); ++i) {
        // The first condition has to come first: "-" is one character long, and looking up the
        // second letter would go past its end.
        const bool want = expected == QLatin1String("-") || expected.at(i) == QLatin1Char('T');
        QCOMPARE(read.storedChecked(MeasureType(measure), sources.at(i)), want);
    }
}

void TstVtl15Csxps::minimumCurrentOfOtherClampsStartsAgain()
{
    // The file holds the value of the selected clamps (type 2) only; reading it sets 0.0 for no
    // clamps and 0.02 for every clamp type the analyzer knows, whatever they held before.
    const FakeModels models(true, true);
    Vtl15Cps target;
    useModel(target, models);
    Vtl15CpsMinimumCurrent& before = pointOf(target, 0).general().minimumCurrent();
    // 0.7 is neither the value in the file nor a default, so any type the reader passes over would
    // show it.
    for (const quint8 clamps : {0, 1, 2, 3, 4, 5, 8, 9, 16})
        before.setValue(clamps, 0.7);
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(m_validFile), Status_Ok);

    const Vtl15CpsMinimumCurrent& read = pointOf(target, 0).general().minimumCurrent();
    // The file's value for point 0, 0.05 + 0, goes to the selected type; only the others fall back
    // to the defaults.
    QCOMPARE(read.value(2), 0.05);
    QCOMPARE(read.value(0), 0.0);
    for (const quint8 clamps : {1, 3, 4, 5, 8, 9, 16})
        QCOMPARE(read.value(clamps), 0.02);
}

void TstVtl15Csxps::unknownClampsTakeTheMinimumCurrent()
{
    // A clamps text outside the table reads as no clamps (type 0), and the file's minimum current
    // is then the value of type 0; the other types start again from their defaults.
    const FakeModels models(true, true);
    QDomDocument parsed;
    QVERIFY(parsed.setContent(m_validFile));
    QDomElement general = firstNamed(parsed, QStringLiteral("General"));
    // The valid file had type 2 selected, and the target is new, so type 0 is the result of the
    // unknown text.
    general.setAttribute(QStringLiteral("clamps"), QStringLiteral("no such clamps"));
    general.firstChildElement(QStringLiteral("MinimumCurrent"))
        .setAttribute(QStringLiteral("value"), QStringLiteral("0.07"));
    Vtl15Cps target;
    useModel(target, models);
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    const Vtl15CpsGeneral& read = pointOf(target, 0).general();
    QCOMPARE(int(read.clampsType()), 0);
    // Type 0 would have 0.0 by default, so 0.07 shows that the file's value follows the type
    // actually read. Type 2 lost its selection and has its default again.
    QCOMPARE(read.minimumCurrent().value(0), 0.07);
    QCOMPARE(read.minimumCurrent().value(2), 0.02);
}

void TstVtl15Csxps::transientsDisabledStaysDisabled()
{
    // The model offers only real rates; a point with transient recording off stays off.
    class RatesOnly final : public Vtl15IpsRecordingCapabilities
    {
    public:
        // Only the sampling frequencies matter to this test; the other functions return simple
        // values because the interface requires them.
        QList<int> thdCalculations() const override { return {0, 1}; }
        // 0, which means that transient recording is off, is deliberately not offered.
        QList<int> transientsSamplingFrequencies() const override { return {1, 2, 3, 4, 5}; }
        QString aggregationFirmwareVersionA() const override { return QString(); }
        QString aggregationFirmwareVersionB() const override { return QString(); }
        QString additionalCurrentFirmwareVersion() const override { return QString(); }
        QString additionalPowerFirmwareVersion() const override { return QString(); }
        QList<int> periodNumbers() const override { return {1, 2, 3, 4}; }
        QList<quint8> mainsTypes(bool, bool) const override { return {}; }
        QList<quint8> averagingTimes() const override { return {}; }
        QList<quint8> additionalAveragingTimes() const override { return {}; }
        QList<quint8> startModes() const override { return {}; }
        QList<int> normFamilies() const override { return {}; }
        bool isPagePermittedWithNorm(int) const override { return true; }
        bool areEventPeriodsConfigurable() const override { return true; }
        int fixedEventLength(int) const override { return 0; }
        int fixedEventPretrigger(int) const override { return 0; }
        QPair<int, int> eventLengthLimits(int, bool) const override { return {0, 0}; }
        QPair<int, int> rmsPretriggerLimits(int, bool) const override { return {0, 0}; }
        double transientSamplePeriod(int) const override { return 1.0; }
        double controlSignalStep() const override { return 1.0; }
        bool isPeriodicWaveformSupported() const override { return true; }
    } rates;

    const FakeModels models(false, false);
    Vtl15Cps source;
    useModel(source, models);
    // The capabilities are set before the frequency, so the setter already knows that 0 is not
    // among the offered rates. The object is declared before the documents and outlives them.
    pointOf(source, 0).additional().setRecordingCapabilities(&rates);
    pointOf(source, 0).additional().setTransientsSamplingFrequency(0);
    // The second point is the comparison: a rate that is offered, 2, written as "5MHz".
    pointOf(source, 1).additional().setRecordingCapabilities(&rates);
    pointOf(source, 1).additional().setTransientsSamplingFrequency(2);
    const QByteArray text = writeFile(source, models);
    QDomDocument parsed;
    parsed.setContent(text);
    const QDomNodeList additional = parsed.elementsByTagName(QStringLiteral("Additional"));
    QCOMPARE(additional.at(0).toElement().attribute(QStringLiteral("transientsSamplingFrequency")),
             QStringLiteral("Disabled"));
    QCOMPARE(additional.at(1).toElement().attribute(QStringLiteral("transientsSamplingFrequency")),
             QStringLiteral("5MHz"));

    Vtl15Cps target;
    // Another value in the target shows that the 0 afterwards was read and is not simply the start
    // value.
    pointOf(target, 0).additional().setTransientsSamplingFrequency(4);
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(text), Status_Ok);
    // The stored value is asked for, the one that was read from the file.
    QCOMPARE(pointOf(target, 0).additional().transientsSamplingFrequencyStored(), 0);
    QCOMPARE(pointOf(target, 1).additional().transientsSamplingFrequencyStored(), 2);
}

// A list with too few values is passed over as a whole, but the rest of the event is read and the
// status stays Status_Ok.
void TstVtl15Csxps::shortHarmonicList()
{
    const FakeModels models(false, false);
    Vtl15Cps source;
    useModel(source, models);
    // Set in the file and cleared in the target below, so reading the element shows in the flag
    // even though the list is ignored.
    pointOf(source, 0).event().setEventCheckedStored(15, true);
    QDomDocument parsed;
    const QByteArray valid = writeFile(source, models);
    parsed.setContent(valid);
    QDomElement harmonics = firstNamed(parsed, QStringLiteral("Event"))
                                .firstChildElement(QStringLiteral("MTVoltageHarmonics"));
    QVERIFY(harmonics.hasAttribute(QStringLiteral("threshold")));
    QStringList values = harmonics.attribute(QStringLiteral("threshold")).split(QLatin1Char(','));
    // 48 values remain of the 49 for orders 2 to 50.
    values.removeLast();
    harmonics.setAttribute(QStringLiteral("threshold"), values.join(QLatin1Char(',')));

    // The target already holds the file's general settings, so only the list can change it.
    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(valid), Status_Ok);
    pointOf(target, 0).event().setEventCheckedStored(15, false);
    // Order 7 is well inside the shortened list, so a reader that filled in as many values as it
    // found would overwrite it.
    pointOf(target, 0).event().setEventThresholdValue(15, 2, 254, 7, 0.75);
    // Confirms that the setter accepted the value; otherwise the last check would compare with
    // something never stored.
    QCOMPARE(pointOf(target, 0).event().eventThresholdValue(15, 2, 254, 7), 0.75);
    // Although the status is Status_Ok, the wrong length has to be reported as a warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("incorrect vector size")));
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    QVERIFY(pointOf(target, 0).event().isEventCheckedStored(15));
    QCOMPARE(pointOf(target, 0).event().eventThresholdValue(15, 2, 254, 7), 0.75);
}

// A point can also be written and read by itself, without the document around it.
void TstVtl15Csxps::singlePointCodec()
{
    const FakeModels models(false, false);
    Vtl15Cps source;
    fillDocument(source, models);
    Vtl15CsxpsMeasurementPoint writer(&pointOf(source, 2), &models, nullptr);
    // The point does not know its place in a document, so the caller gives the index that is to be
    // written.
    writer.setIndex(2);
    const QByteArray text = writer.serialize();
    QVERIFY(text.startsWith("<MeasurementPoint index=\"2\">"));

    Vtl15CpsMeasurementPoint point;
    Vtl15CsxpsMeasurementPoint reader(&point, &models, nullptr);
    QCOMPARE(reader.deserialize(text), Status_Ok);
    // The index from the text is handed back to the caller; the reader here was never told it.
    QCOMPARE(reader.index(), 2);
    QCOMPARE(point.additional().pointName(), pointOf(source, 2).additional().pointName());

    // A point whose model is not installed is refused as a whole.
    Vtl15CpsMeasurementPoint untouched;
    untouched.additional().setPointName(QStringLiteral("kept"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not installed")));
    // Without models no analyzer name can be found, so the result is Status_NotFound and the point
    // keeps both its name and its empty analyzer.
    QCOMPARE(Vtl15CsxpsMeasurementPoint(&untouched, nullptr, nullptr).deserialize(text),
             Status_NotFound);
    QCOMPARE(untouched.additional().pointName(), QStringLiteral("kept"));
    QCOMPARE(untouched.general().analyzer(), nullptr);
}

void TstVtl15Csxps::eventPeriodsInModelUnits()
{
    // Transients and control signals are counted in the model's own units, which only the
    // recording capabilities know: the document read into must judge them as the target does.
    const FakeModels models(false, false);
    FakeRecordingAnalyzer recording;
    // Gives every point of a document the same recording capabilities.
    const auto wire = [&recording](Vtl15Cps& document) {
        for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
            pointOf(document, index).eventPeriod().setRecordingCapabilities(&recording);
    };
    Vtl15Cps source;
    useModel(source, models);
    // Has to come before the periods are set, because the setter converts them with the model's
    // units.
    wire(source);
    Vtl15CpsEventPeriod& written = pointOf(source, 1).eventPeriod();
    written.setEventPeriod(Vtl15CpsEventPeriod::DataType_ControlSignals, 0, 1400.0);
    written.setEventPeriod(Vtl15CpsEventPeriod::DataType_Transients, 0, 3000.0);
    written.setEventPeriod(Vtl15CpsEventPeriod::DataType_Transients, 1, 1000.0);
    // 1400.0 is stored as 7 units, so one unit of this fake model is 200. Without the capabilities
    // the count would have no such meaning.
    QCOMPARE(written.eventPeriodValue(Vtl15CpsEventPeriod::DataType_ControlSignals, 0), 7);
    const QByteArray text = writeFile(source, models);

    Vtl15Cps target;
    // The target gets the capabilities before it is read, as the conversion takes place during the
    // reading.
    wire(target);
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(text), Status_Ok);
    // The same point is also read on its own, since that is a second way into the same conversion.
    Vtl15CpsMeasurementPoint point;
    point.eventPeriod().setRecordingCapabilities(&recording);
    Vtl15CsxpsMeasurementPoint writer(&pointOf(source, 1), &models, nullptr);
    QCOMPARE(Vtl15CsxpsMeasurementPoint(&point, &models, nullptr).deserialize(writer.serialize()),
             Status_Ok);
    // Both readers have to give back the exact times, not rounded to another unit.
    for (const Vtl15CpsEventPeriod* read :
         {&pointOf(target, 1).eventPeriod(), &point.eventPeriod()}) {
        QCOMPARE(read->eventPeriod(Vtl15CpsEventPeriod::DataType_ControlSignals, 0), 1400.0);
        QCOMPARE(read->eventPeriod(Vtl15CpsEventPeriod::DataType_Transients, 0), 3000.0);
        QCOMPARE(read->eventPeriod(Vtl15CpsEventPeriod::DataType_Transients, 1), 1000.0);
    }
}

// The two string lists are matched by position: reactive power first, distortion power second.
void TstVtl15Csxps::passivePowerEventsFollowMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("applying");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QList<int>>("measures");
    QTest::newRow("Budeanu") << 0 << QStringList{"MTPowerQBudeanu", "MTPowerDBudeanu"}
                             << QStringList{"MTPowerQIEEE1459", "MTPowerDIEEE1459"}
                             << QList<int>{MTPowerQBudeanu, MTPowerDBudeanu};
    // The measures are those of the method itself, as these are asked for after the reading.
    QTest::newRow("IEEE 1459") << 1 << QStringList{"MTPowerQIEEE1459", "MTPowerDIEEE1459"}
                               << QStringList{"MTPowerQBudeanu", "MTPowerDBudeanu"}
                               << QList<int>{MTPowerQIEEE1459, MTPowerDIEEE1459};
}

void TstVtl15Csxps::passivePowerEventsFollowMethod()
{
    QFETCH(int, method);
    QFETCH(QStringList, applying);
    QFETCH(QStringList, other);
    QFETCH(QList<int>, measures);

    // Both methods' reactive and distortion powers share one stored event each; the file holds
    // both elements, of which only the method's own says whether the event is on.
    const FakeModels models(false, false);
    Vtl15Cps source;
    useModel(source, models);
    Vtl15CpsMeasurementPoint& written = pointOf(source, 2);
    written.general().setClampsType(2);
    written.general().setPassivePowerMethod(method);
    // The Budeanu measures are used for both rows: the stored event is shared, so this also
    // switches on the IEEE 1459 event.
    written.event().setEventCheckedStored(MTPowerQBudeanu, true);
    written.event().setEventCheckedStored(MTPowerDBudeanu, true);
    const QByteArray text = writeFile(source, models);
    QDomDocument parsed;
    parsed.setContent(text);
    // Position 2 is the point that was changed above.
    const QDomElement event = parsed.elementsByTagName(QStringLiteral("Event")).at(2).toElement();
    for (int i = 0; i < applying.size(); ++i) {
        // The element of the other method says FALSE although the shared event is on. A reader
        // that let it decide would switch the event off again.
        QCOMPARE(event.firstChildElement(applying.at(i)).attribute(QStringLiteral("checked")),
                 QStringLiteral("TRUE"));
        QCOMPARE(event.firstChildElement(other.at(i)).attribute(QStringLiteral("checked")),
                 QStringLiteral("FALSE"));
    }

    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(text), Status_Ok);
    // Asks through the selected method, so the flag and the method both have to have been read.
    for (const int measure : measures)
        QVERIFY2(pointOf(target, 2).event().isEventChecked(measure),
                 qPrintable(QString::number(measure)));
    // Writing the target again has to give the same two pairs of elements.
    QCOMPARE(QString::fromUtf8(writeFile(target, models)), QString::fromUtf8(text));
}

void TstVtl15Csxps::aronMainsFollowsTheFileClamps_data()
{
    QTest::addColumn<bool>("fileClampsAllowAron");
    QTest::addColumn<QString>("mains");
    QTest::newRow("clamps of the file allow Aron") << true << "DeltaAron";
    QTest::newRow("clamps of the file do not") << false << "Delta";
}

void TstVtl15Csxps::aronMainsFollowsTheFileClamps()
{
    QFETCH(bool, fileClampsAllowAron);
    QFETCH(QString, mains);

    // Aron connections need clamps; this model offers only clamp type 2, so the clamps of a new
    // document (none) do not allow them, and only the file's clamps decide.
    FakeModels models(false, false);
    // The restriction is entered for each of the three frequency settings, so the file's frequency
    // makes no difference to the clamps that are offered.
    for (quint8 frequency = 0; frequency < 3; ++frequency)
        models.analyzer().clamps[frequency] = {2};
    Vtl15Cps source;
    useModel(source, models);
    Vtl15CpsGeneral& general = pointOf(source, 0).general();
    // The clamps come before the mains type, since the Aron connection is allowed only once clamps
    // are selected.
    general.setClampsType(2);
    general.setMainsType(6);
    general.setNominalFrequency(0);
    QDomDocument parsed;
    parsed.setContent(writeFile(source, models));
    QDomElement element = parsed.elementsByTagName(QStringLiteral("General")).at(0).toElement();
    // Confirms that the source really has the Aron connection; both rows start from this text.
    QCOMPARE(element.attribute(QStringLiteral("mains")), QStringLiteral("DeltaAron"));
    // Only the clamps are changed; the file still says "DeltaAron" and thereby contradicts itself.
    if (!fileClampsAllowAron)
        element.setAttribute(QStringLiteral("clamps"), QStringLiteral("None"));

    // The target has no clamps. A reader that judged the mains type by the target's old clamps
    // would give "Delta" in the first row too, so the file's clamps have to take effect first.
    Vtl15Cps target;
    QCOMPARE(Vtl15Csxps(&target, &models, nullptr).deserialize(parsed.toByteArray(1)), Status_Ok);
    // Without clamps the connection falls back to the plain "Delta", and the status remains
    // Status_Ok.
    QCOMPARE(mainsToText(pointOf(target, 0).general().mainsType()), mains);
}

VTL_TEST_MAIN_CORE(TstVtl15Csxps)
#include "tst_vtl15csxps.moc"
