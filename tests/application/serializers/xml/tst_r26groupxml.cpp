// ctest-variants: de_DE
// The R26 XML group elements and the min/max elements that pair a group with a value range.

#include "VtlTest.h"
#include "WarningCollector.h"

#include "Vtl15CsxR26msGroup_Averages.h"
#include "Vtl15CsxR26msGroup_CurrentAndThresholdLogging.h"
#include "Vtl15CsxR26msGroup_EventAndThresholdLogging.h"
#include "Vtl15CsxR26msGroup_EventLogging.h"
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"
#include "Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EnergySEntire.h"
#include "Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EventHarmonicsBaseMax.h"
#include "Vtl15CsxR26msMinMax_EventLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EventLoggingMax.h"

#include <QtXml/QDomDocument>

#include <memory>

using namespace Vtl15;

namespace {

// Goes through the test table as an int, so the enum needs no registration as a Qt meta type.
enum GroupCodec {
    Group_Averages,
    Group_CurrentAndThresholdLogging,
    Group_EventAndThresholdLogging,
    Group_EventLogging,
    Group_VoltageCurrent
};

// Both directions of a test get their codec here. The codec works on the group behind the pointer,
// so the group has to outlive it. The default branch stands for Group_VoltageCurrent: a new
// enumerator without its own case would quietly be tested with that codec.
std::unique_ptr<Vtl15IsxR26Serializer> groupCodec(int which, Vtl15CmsR26Group* group)
{
    switch (which) {
    case Group_Averages: return std::make_unique<Vtl15CsxR26msGroup_Averages>(group);
    case Group_CurrentAndThresholdLogging:
        return std::make_unique<Vtl15CsxR26msGroup_CurrentAndThresholdLogging>(group);
    case Group_EventAndThresholdLogging:
        return std::make_unique<Vtl15CsxR26msGroup_EventAndThresholdLogging>(group);
    case Group_EventLogging: return std::make_unique<Vtl15CsxR26msGroup_EventLogging>(group);
    default: return std::make_unique<Vtl15CsxR26msGroup_VoltageCurrent>(group);
    }
}

// Each name is also the tag of the element that the codec writes, as the rows of minMax_data()
// show. Like GroupCodec, it is stored in the table as an int.
enum MinMaxCodec {
    MinMax_CurrentAndThresholdLoggingEntire,
    MinMax_EnergySEntire,
    MinMax_EventAndThresholdLoggingEntire,
    MinMax_EventHarmonicsBaseMax,
    MinMax_EventLoggingEntire,
    MinMax_EventLoggingMax
};

// Works like groupCodec(), with Vtl15CmsR26MinMax as the record. Here the default branch stands
// for MinMax_EventLoggingMax.
std::unique_ptr<Vtl15IsxR26Serializer> minMaxCodec(int which, Vtl15CmsR26MinMax* minMax)
{
    switch (which) {
    case MinMax_CurrentAndThresholdLoggingEntire:
        return std::make_unique<Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire>(minMax);
    case MinMax_EnergySEntire: return std::make_unique<Vtl15CsxR26msMinMax_EnergySEntire>(minMax);
    case MinMax_EventAndThresholdLoggingEntire:
        return std::make_unique<Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire>(minMax);
    case MinMax_EventHarmonicsBaseMax:
        return std::make_unique<Vtl15CsxR26msMinMax_EventHarmonicsBaseMax>(minMax);
    case MinMax_EventLoggingEntire:
        return std::make_unique<Vtl15CsxR26msMinMax_EventLoggingEntire>(minMax);
    default: return std::make_unique<Vtl15CsxR26msMinMax_EventLoggingMax>(minMax);
    }
}

// QDom keeps attributes in no dependable order, so the names are sorted. The lists they are
// compared with must be in alphabetical order too.
QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    for (int i = 0; i < element.attributes().count(); ++i)
        names << element.attributes().item(i).nodeName();
    names.sort();
    return names;
}

// Lists the direct child elements in document order and leaves them unsorted, so a comparison also
// checks which child comes first. Text nodes and deeper elements are left out.
QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// Every field away from its default.
Vtl15CmsR26Group unusualGroup()
{
    // A new group has the two oscillogram flags and logging on, the value type off and the
    // harmonics base at Rms. With each of these turned round, a field that a codec carries can be
    // told from one that it leaves out.
    Vtl15CmsR26Group group;
    group.setAverages(Vtl15CmsR26Averages(true, false, true, true));
    group.setValueType(true);
    group.setAverageOscillogramEnabled(false);
    group.setEventOscillogramEnabled(false);
    group.setLoggingEnabled(false);
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    return group;
}

// Builds the expected record for a row from its two parts, which the codecs read independently of
// each other.
Vtl15CmsR26MinMax minMaxOf(const Vtl15CmsR26Group& group, const Vtl15CmsR26ValueRange& range)
{
    Vtl15CmsR26MinMax minMax;
    minMax.setGroup(group);
    minMax.setRange(range);
    return minMax;
}

} // namespace

class TstR26GroupXml : public QObject
{
    Q_OBJECT

private slots:
    void groups_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QString>("child");
        QTest::addColumn<Vtl15CmsR26Group>("readBack");

        // Written from unusualGroup(), read into a new group: only the named fields move.
        Vtl15CmsR26Group averagesOnly;
        // Also the starting point of the two event rows below, which copy this group; a change
        // here moves their expected values as well.
        averagesOnly.setAverages(unusualGroup().averages());
        QTest::newRow("averages") << int(Group_Averages) << "Group_Averages" << QStringList()
                                  << "Averages" << averagesOnly;

        Vtl15CmsR26Group currentOnly;
        // unusualGroup() has the averages (true, false, true, true). Averages_Current carries just
        // the fourth flag, so the first and third come back as false.
        currentOnly.setAverages(Vtl15CmsR26Averages(false, false, false, true));
        currentOnly.setLoggingEnabled(false);
        QTest::newRow("current and threshold logging")
            << int(Group_CurrentAndThresholdLogging) << "Group_CurrentAndThresholdLogging"
            << QStringList{"LoggingEnabled"} << "Averages_Current" << currentOnly;

        // This element adds two attributes to the averages. The oscillogram flags and the
        // harmonics base are not in it, so they keep the values of a new group.
        Vtl15CmsR26Group eventThreshold = averagesOnly;
        eventThreshold.setValueType(true);
        eventThreshold.setLoggingEnabled(false);
        QTest::newRow("event and threshold logging")
            << int(Group_EventAndThresholdLogging) << "Group_EventAndThresholdLogging"
            << QStringList{"LoggingEnabled", "ValueType"} << "Averages" << eventThreshold;

        Vtl15CmsR26Group event = averagesOnly;
        event.setLoggingEnabled(false);
        QTest::newRow("event logging") << int(Group_EventLogging) << "Group_EventLogging"
                                       << QStringList{"LoggingEnabled"} << "Averages" << event;

        // Works the other way round: this element carries everything except the harmonics base, so
        // the expected group starts as the written one and that single field goes back to Rms.
        Vtl15CmsR26Group voltageCurrent = unusualGroup();
        voltageCurrent.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);
        // The attribute names are the text in the XML, letter for letter, and differ from the
        // spelling of the C++ setters. Changing one in the codec changes the file format.
        QTest::newRow("voltage and current")
            << int(Group_VoltageCurrent) << "Group_VoltageCurrent"
            << QStringList{"AverageOscilogramEnable", "EventOscilogramEnabled", "LoggingEnabled",
                           "ValueType"}
            << "Averages" << voltageCurrent;
    }

    // One round trip: unusualGroup() is written, the XML is checked by tag, attributes and child,
    // and the same text is then read with a second codec of the same kind.
    void groups()
    {
        QFETCH(int, codec);
        QFETCH(QString, tag);
        QFETCH(QStringList, attributes);
        QFETCH(QString, child);
        QFETCH(Vtl15CmsR26Group, readBack);
        Vtl15CmsR26Group written = unusualGroup();
        const QByteArray text = groupCodec(codec, &written)->serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        QCOMPARE(element.tagName(), tag);
        QCOMPARE(attributeNames(element), attributes);
        QCOMPARE(childTags(element), QStringList{child});
        // The value type is a bool in the record but a word in the XML: true is written as
        // Percentage.
        if (attributes.contains("ValueType"))
            QCOMPARE(element.attribute("ValueType"), QStringLiteral("Percentage"));

        // Read into a new group and not into a copy of the written one: there, a field that the
        // codec loses would still hold the right value and the loss would go unseen.
        Vtl15CmsR26Group read;
        QCOMPARE(groupCodec(codec, &read)->deserialize(text), Status_Ok);
        QCOMPARE(read, readBack);
    }

    // The codec wants exactly one Averages element. The rows give it none, two side by side, and
    // one beside another that is nested deeper.
    void groupKeepsAveragesOnWrongCount_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("none") << QByteArray("<Group_EventLogging LoggingEnabled=\"FALSE\"/>");
        // The first Averages sets a flag and the second is empty, so taking either of them would
        // change the averages of the record and show in the comparison.
        QTest::newRow("two") << QByteArray("<Group_EventLogging LoggingEnabled=\"FALSE\">"
                                           "<Averages Minimum=\"TRUE\"/><Averages/>"
                                           "</Group_EventLogging>");
        // Just one Averages is a direct child here, yet the group counts as partly read: the one
        // inside Wrapper is counted too.
        QTest::newRow("second one nested")
            << QByteArray("<Group_EventLogging LoggingEnabled=\"FALSE\"><Averages/>"
                          "<Wrapper><Averages/></Wrapper></Group_EventLogging>");
    }

    void groupKeepsAveragesOnWrongCount()
    {
        QFETCH(QByteArray, text);
        Vtl15CmsR26Group read = unusualGroup();
        // Logging is turned on first because the texts turn it off. If it were off already,
        // nothing would show that the attributes are read although the averages are refused.
        read.setLoggingEnabled(true);
        Vtl15CmsR26Group expected = read;
        expected.setLoggingEnabled(false);
        QStringList warnings;
        Status status = Status_Ok;
        {
            // The collector lives in its own block, so that it covers the deserialize call alone
            // and is gone before the list is compared. That is why status is declared outside.
            const VtlTest::WarningCollector collector(&warnings);
            status = Vtl15CsxR26msGroup_EventLogging(&read).deserialize(text);
        }
        // The attributes are read, the averages stay, and nothing is told.
        QCOMPARE(status, Status_PartiallyRead);
        QCOMPARE(read, expected);
        QCOMPARE(warnings, QStringList());
    }

    // The text has no ValueType. The codec warns and sets the field to false although the record
    // held true, so a missing value is not kept, and the status is still Status_Ok.
    void groupValueTypeTexts()
    {
        Vtl15CmsR26Group read = unusualGroup();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value not handled:"));
        QCOMPARE(Vtl15CsxR26msGroup_EventAndThresholdLogging(&read).deserialize(
                     "<Group_EventAndThresholdLogging LoggingEnabled=\"TRUE\"><Averages/>"
                     "</Group_EventAndThresholdLogging>"),
                 Status_Ok);
        QCOMPARE(read.valueType(), false);
        QCOMPARE(read.loggingEnabled(), true);
    }

    // The range written is the same for every row, so a difference in rangeRead comes from the
    // codec: some elements carry both limits, others just the maximum.
    void minMax_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("rangeAttributes");
        QTest::addColumn<Vtl15CmsR26ValueRange>("rangeRead");
        // Written from the range (2, 5).
        QTest::newRow("current and threshold logging")
            << int(MinMax_CurrentAndThresholdLoggingEntire)
            << "MinMax_CurrentAndThresholdLoggingEntire"
            << QStringList{"Group_CurrentAndThresholdLogging", "ValueRange"}
            << QStringList{"Maximum", "Minimum"} << Vtl15CmsR26ValueRange(2.0f, 5.0f);
        // Only the maximum is in the XML, and reading puts it into both limits: (2, 5) is written
        // and (5, 5) comes back.
        QTest::newRow("apparent energy")
            << int(MinMax_EnergySEntire) << "MinMax_EnergySEntire"
            << QStringList{"Group_CurrentAndThresholdLogging", "ValueRange_Max"}
            << QStringList{"Maximum"} << Vtl15CmsR26ValueRange(5.0f, 5.0f);
        QTest::newRow("event and threshold logging")
            << int(MinMax_EventAndThresholdLoggingEntire) << "MinMax_EventAndThresholdLoggingEntire"
            << QStringList{"Group_EventAndThresholdLogging", "ValueRange"}
            << QStringList{"Maximum", "Minimum"} << Vtl15CmsR26ValueRange(2.0f, 5.0f);
        // In spite of the Max in its tag, this element holds a ValueRange with both limits, so (2,
        // 5) comes back unchanged.
        QTest::newRow("harmonics base, both limits")
            << int(MinMax_EventHarmonicsBaseMax) << "MinMax_EventHarmonicsBaseMax"
            << QStringList{"Group_EventHarmonicsBase", "ValueRange"}
            << QStringList{"Maximum", "Minimum"} << Vtl15CmsR26ValueRange(2.0f, 5.0f);
        QTest::newRow("event logging")
            << int(MinMax_EventLoggingEntire) << "MinMax_EventLoggingEntire"
            << QStringList{"Group_EventLogging", "ValueRange"} << QStringList{"Maximum", "Minimum"}
            << Vtl15CmsR26ValueRange(2.0f, 5.0f);
        // Here too the minimum is not written, but it comes back as 0: neither the 2 of the
        // written record nor the -1 that the reading record held before. Compare the apparent
        // energy row, where the maximum fills both.
        QTest::newRow("event logging, maximum only")
            << int(MinMax_EventLoggingMax) << "MinMax_EventLoggingMax"
            << QStringList{"Group_EventLogging", "ValueRange_Max"} << QStringList{"Maximum"}
            << Vtl15CmsR26ValueRange(0.0f, 5.0f);
    }

    // Writes one record, checks the element and its two children, and reads the text over a record
    // with other content. The element itself has no attributes; all values are in the children.
    void minMax()
    {
        QFETCH(int, codec);
        QFETCH(QString, tag);
        QFETCH(QStringList, children);
        QFETCH(QStringList, rangeAttributes);
        QFETCH(Vtl15CmsR26ValueRange, rangeRead);
        Vtl15CmsR26MinMax written;
        written.setGroup(unusualGroup());
        written.setRange(Vtl15CmsR26ValueRange(2.0f, 5.0f));
        const QByteArray text = minMaxCodec(codec, &written)->serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        QCOMPARE(element.tagName(), tag);
        QCOMPARE(element.attributes().count(), 0);
        QCOMPARE(childTags(element), children);
        // The range is the last child, as the order of the tags compared just above has shown.
        QCOMPARE(attributeNames(element.lastChildElement()), rangeAttributes);

        // Read over a record with other values: the group comes back through a new group
        // record, so the fields its element lacks take their defaults.
        Vtl15CmsR26MinMax read;
        Vtl15CmsR26Group other;
        other.setValueType(true);
        other.setEventOscillogramEnabled(false);
        read.setGroup(other);
        // Neither limit occurs in any rangeRead, so a limit that the codec leaves untouched makes
        // the comparison fail.
        read.setRange(Vtl15CmsR26ValueRange(-1.0f, -2.0f));
        QCOMPARE(minMaxCodec(codec, &read)->deserialize(text), Status_Ok);
        QCOMPARE(read.range(), rangeRead);
        // What should come back depends on the kind of group element, so the expected values
        // follow from the tag of the first child and need no further columns.
        const bool thresholdGroup =
            children.first() == QLatin1String("Group_EventAndThresholdLogging");
        const bool harmonicsGroup = children.first() == QLatin1String("Group_EventHarmonicsBase");
        const bool currentGroup =
            children.first() == QLatin1String("Group_CurrentAndThresholdLogging");
        // The value type was written as true, but just the event and threshold group has an
        // attribute for it; with the other groups it comes back as false, even though the record
        // held true before.
        QCOMPARE(read.group().valueType(), thresholdGroup);
        // In the same way H01 survives in the harmonics base group alone. The other groups give
        // Rms.
        QCOMPARE(read.group().harmonicsBase() == OqtCommunication::HarmonicsBase_H01,
                 harmonicsGroup);
        // None of the group elements in this table carries the oscillogram flags, so both come
        // back as true, the value of a new group, and not as the false that was written.
        QCOMPARE(read.group().eventOscillogramEnabled(), true);
        QCOMPARE(read.group().averageOscillogramEnabled(), true);
        QCOMPARE(read.group().loggingEnabled(), false);
        // The current group brings back just the fourth averages flag; the others bring back all
        // four.
        QCOMPARE(read.group().averages(),
                 currentGroup ? Vtl15CmsR26Averages(false, false, false, true)
                              : unusualGroup().averages());
    }

    // The reading record starts as unusualGroup() with the range (3, 4), so each row tells which
    // part was replaced and which was kept. In the harmonics base row the status is partial
    // because of the missing averages, yet the rest of that group is stored; its attributes equal
    // the values of a new group, hence the plain group expected there.
    void minMaxReadsGroupAndRangeApart_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Vtl15CmsR26MinMax>("expected");
        // Has to equal the range that minMaxReadsGroupAndRangeApart() gives its record before
        // reading.
        const Vtl15CmsR26ValueRange kept(3.0f, 4.0f);
        Vtl15CmsR26Group loggingOff;
        loggingOff.setLoggingEnabled(false);
        // The group is complete and replaces the old one, averages included, while the range stays
        // at (3, 4).
        QTest::newRow("no range") << QByteArray(
            "<MinMax_EventLoggingEntire><Group_EventLogging LoggingEnabled=\"FALSE\">"
            "<Averages/></Group_EventLogging></MinMax_EventLoggingEntire>")
                                  << minMaxOf(loggingOff, kept);
        // The reverse case: the range is read although there is no group, and the whole old group
        // stays.
        QTest::newRow("no group") << QByteArray(
            "<MinMax_EventLoggingEntire><ValueRange Minimum=\"1\" Maximum=\"2\"/>"
            "</MinMax_EventLoggingEntire>")
                                  << minMaxOf(unusualGroup(), Vtl15CmsR26ValueRange(1.0f, 2.0f));
        // Read into a new group: without an averages child its averages are a new group's.
        QTest::newRow("harmonics base group without averages")
            << QByteArray("<MinMax_EventHarmonicsBaseMax><Group_EventHarmonicsBase "
                          "LoggingEnabled=\"TRUE\" HarmonicsBase=\"RMS\"/>"
                          "<ValueRange Minimum=\"5\" Maximum=\"6\"/>"
                          "</MinMax_EventHarmonicsBaseMax>")
            << minMaxOf(Vtl15CmsR26Group(), Vtl15CmsR26ValueRange(5.0f, 6.0f));
        // Two empty ranges would each read as (0, 0); the expected (3, 4) shows that neither is
        // taken. The group has no LoggingEnabled, and a missing flag reads as off even though a
        // new group has it on, hence loggingOff.
        QTest::newRow("two ranges")
            << QByteArray("<MinMax_EventLoggingEntire><Group_EventLogging><Averages/>"
                          "</Group_EventLogging><ValueRange/><ValueRange/>"
                          "</MinMax_EventLoggingEntire>")
            << minMaxOf(loggingOff, kept);
        // With two groups neither is taken, not even the first, and the range after them is still
        // read.
        QTest::newRow("two groups")
            << QByteArray("<MinMax_EventLoggingEntire><Group_EventLogging><Averages/>"
                          "</Group_EventLogging><Group_EventLogging><Averages/>"
                          "</Group_EventLogging><ValueRange Minimum=\"1\" Maximum=\"2\"/>"
                          "</MinMax_EventLoggingEntire>")
            << minMaxOf(unusualGroup(), Vtl15CmsR26ValueRange(1.0f, 2.0f));
    }

    void minMaxReadsGroupAndRangeApart()
    {
        QFETCH(QByteArray, text);
        QFETCH(Vtl15CmsR26MinMax, expected);
        Vtl15CmsR26MinMax read;
        read.setGroup(unusualGroup());
        read.setRange(Vtl15CmsR26ValueRange(3.0f, 4.0f));
        QStringList warnings;
        Status status = Status_Ok;
        {
            const VtlTest::WarningCollector collector(&warnings);
            // The top element of the text chooses the codec. A row with any other top element
            // would go to the event logging codec, so it needs a branch of its own here.
            status = text.startsWith("<MinMax_EventHarmonicsBaseMax")
                ? Vtl15CsxR26msMinMax_EventHarmonicsBaseMax(&read).deserialize(text)
                : Vtl15CsxR26msMinMax_EventLoggingEntire(&read).deserialize(text);
        }
        // A wrong count of one child keeps only its part, without a word.
        QCOMPARE(status, Status_PartiallyRead);
        // Compares the whole record, so a part that should have stayed is checked as strictly as
        // one that was read.
        QCOMPARE(read, expected);
        QCOMPARE(warnings, QStringList());
    }
};

VTL_TEST_MAIN_CORE(TstR26GroupXml)
#include "tst_r26groupxml.moc"
