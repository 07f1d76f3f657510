// ctest-variants: de_DE
// The R26 XML elements "Averages", "Averages_Current" and "Group_EventHarmonicsBaseTreshold":
// their attributes, round trips, and the texts that must be refused or leave the record alone.

#include "VtlTest.h"

#include "Vtl15CsxR26msAverages.h"
#include "Vtl15CsxR26msAverages_Current.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBase.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// The caller supplies the document so that the tree stays alive while it checks the returned
// element. The result of setContent is dropped, so text without the expected root shows up in the
// caller's tagName comparison.
QDomElement parsed(const QByteArray& text, QDomDocument& document)
{
    document.setContent(text);
    return document.documentElement();
}

// QTest::ignoreMessage compares a plain string exactly, so the enum name, the function signature
// and the line number are all part of what the test expects. If the logged text changes in any of
// them, the rows using it fail.
const char* const kTresholdWarning =
    "OqtCommunication::RegistrationThresholdValues "
    "Vtl15::Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::string2TresholdType(const QString&) "
    "line 104: value not handled";
// The message names Vtl15CsxR26msGroup_EventHarmonicsBase although the row using it reads the
// threshold element: both elements turn the HarmonicsBase text into a value through that one
// function.
const char* const kHarmonicsBaseWarning =
    "OqtCommunication::HarmonicsBase "
    "Vtl15::Vtl15CsxR26msGroup_EventHarmonicsBase::string2HarmonicsBase(const QString&) "
    "line 103: value not handled";

// Returns a fresh group on each call, so a test can change one copy and still compare with
// another. Maximum alone is false among the flags, which makes swapped flags visible.
Vtl15CmsR26Group fullGroup()
{
    Vtl15CmsR26Group group;
    group.setAverages(Vtl15CmsR26Averages(true, false, true, true));
    group.setLoggingEnabled(true);
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    group.setValueType(true);
    return group;
}

} // namespace

// Each test wraps a record on the stack in a serializer that receives its address. deserialize
// writes straight into that record, and the comparisons that follow look at the record itself, so
// it must outlive the serializer. A slot ending in _data fills the rows for the slot of the same
// name without that ending.
class TstR26SmallRecordXml : public QObject
{
    Q_OBJECT

private slots:
    void averagesAttributes()
    {
        // The constructor takes the flags in the order Minimum, Maximum, Average, Current, as the
        // attribute checks below confirm. The expected records in the other tests rely on this
        // order.
        Vtl15CmsR26Averages averages(true, false, false, true);
        const QByteArray text = Vtl15CsxR26msAverages(&averages).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("Averages"));
        QCOMPARE(element.attribute("Minimum"), QStringLiteral("TRUE"));
        QCOMPARE(element.attribute("Maximum"), QStringLiteral("FALSE"));
        QCOMPARE(element.attribute("Average"), QStringLiteral("FALSE"));
        QCOMPARE(element.attribute("Current"), QStringLiteral("TRUE"));
        QVERIFY(!text.startsWith("<?xml"));

        Vtl15CmsR26Averages read;
        QCOMPARE(Vtl15CsxR26msAverages(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, averages);
    }

    // The rows with found set to false expect (true, true, false, true), which is the value
    // averagesRead starts from. That is how "nothing changed" is expressed, so the two places must
    // be edited together.
    void averagesRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<Vtl15CmsR26Averages>("averages");
        QTest::newRow("no attributes")
            << QByteArray("<Averages/>") << true << Vtl15CmsR26Averages();
        // "true" and "1" both read as false; the comparison is exact and case-sensitive. Current
        // is absent here and reads as false as well, although the record starts with it true.
        QTest::newRow("only TRUE is true")
            << QByteArray("<Averages Minimum=\"true\" Maximum=\"1\" Average=\"TRUE\"/>") << true
            << Vtl15CmsR26Averages(false, false, true, false);
        QTest::newRow("other element") << QByteArray("<Group_Averages/>") << false
                                       << Vtl15CmsR26Averages(true, true, false, true);
        // The tag is never closed, so parsing fails. The outcome is the same as for a foreign
        // element: a warning, a status other than Status_Ok and an untouched record.
        QTest::newRow("not XML") << QByteArray("<Averages Minimum=\"TRUE\"") << false
                                 << Vtl15CmsR26Averages(true, true, false, true);
        QTest::newRow("empty") << QByteArray() << false
                               << Vtl15CmsR26Averages(true, true, false, true);
    }

    void averagesRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, found);
        QFETCH(Vtl15CmsR26Averages, averages);
        // Three flags start as true so that the "no attributes" row proves something: the reader
        // must write false for absent attributes rather than skip them.
        Vtl15CmsR26Averages read(true, true, false, true);
        // The expectation has to be registered before the call that logs. QtTest also fails the
        // test if an announced message never arrives, so it is set just for the rows that should
        // warn.
        if (!found)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found"));
        const Status status = Vtl15CsxR26msAverages(&read).deserialize(text);
        QCOMPARE(status == Status_Ok, found);
        QCOMPARE(read, averages);
    }

    // This element shares the record type with "Averages" but carries Current alone, so reading it
    // must leave the other three flags as they were.
    void averagesCurrentCarriesOneFlag()
    {
        Vtl15CmsR26Averages averages(true, true, true, false);
        const QByteArray text = Vtl15CsxR26msAverages_Current(&averages).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("Averages_Current"));
        QCOMPARE(element.attributes().count(), 1);
        QCOMPARE(element.attribute("Current"), QStringLiteral("FALSE"));

        // Current starts as false and must become true. Minimum starts as true and must stay so,
        // although the text holds Minimum="FALSE": that attribute does not belong to this element
        // and is ignored.
        Vtl15CmsR26Averages read(true, false, true, false);
        QCOMPARE(Vtl15CsxR26msAverages_Current(&read).deserialize(
                     "<Averages_Current Current=\"TRUE\" Minimum=\"FALSE\"/>"),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26Averages(true, false, true, true));
    }

    // With a parent given, serialize does two things: it adds the element below the parent and
    // returns its text. The first half checks the tree, the second half the text.
    void groupWithThresholdUnderItsParent()
    {
        Vtl15CmsR26Group group = fullGroup();
        QDomDocument document;
        QDomElement parent = document.createElement("MinMax");
        document.appendChild(parent);
        const QByteArray text =
            Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&group, &parent).serialize();

        // The element is fetched through the parent and not from the returned text, so this fails
        // if serialize does not attach it.
        const QDomElement element = parent.firstChildElement();
        QCOMPARE(element.tagName(), QStringLiteral("Group_EventHarmonicsBaseTreshold"));
        QCOMPARE(element.attribute("LoggingEnabled"), QStringLiteral("TRUE"));
        QCOMPARE(element.attribute("HarmonicsBase"), QStringLiteral("H01"));
        // The value type true set by fullGroup is written as "Relative"; the false counterpart is
        // "Absolute", as the rows of the next test show.
        QCOMPARE(element.attribute("TresholdType"), QStringLiteral("Relative"));
        const QDomElement averages = element.firstChildElement();
        QCOMPARE(averages.tagName(), QStringLiteral("Averages"));
        QCOMPARE(averages.attribute("Current"), QStringLiteral("TRUE"));
        QVERIFY(averages.nextSiblingElement().isNull());

        // The returned text is the element alone; it reads back into a group.
        Vtl15CmsR26Group read;
        // The read must keep this false, because the expected group below carries the same value
        // and the comparison covers the whole group.
        read.setEventOscillogramEnabled(false);
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&read).deserialize(text), Status_Ok);
        Vtl15CmsR26Group expected = fullGroup();
        expected.setEventOscillogramEnabled(false);
        QCOMPARE(read, expected);
    }

    void groupWithThresholdReadsItsTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<bool>("h01");
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute, RMS")
            << QByteArray("<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"FALSE\" "
                          "HarmonicsBase=\"RMS\" TresholdType=\"Absolute\"/>")
            << QString() << false << false << false;
        // The group starts with the relative type, yet the result is absolute. An unknown text
        // therefore sets the fallback value and logs; it does not keep the earlier value.
        QTest::newRow("threshold type in other case")
            << QByteArray("<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                          "HarmonicsBase=\"H01\" TresholdType=\"relative\"/>")
            << QString(kTresholdWarning) << true << true << false;
        // "H1" is not "H01". The group starts with H01 and must end with another value, while the
        // remaining attributes are still read and the status stays Status_Ok.
        QTest::newRow("harmonics base unknown")
            << QByteArray("<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                          "HarmonicsBase=\"H1\" TresholdType=\"Relative\"/>")
            << QString(kHarmonicsBaseWarning) << true << false << true;
    }

    void groupWithThresholdReadsItsTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QFETCH(bool, logging);
        QFETCH(bool, h01);
        QFETCH(bool, relative);
        // Starting from the full group, with logging, H01 and the relative type set, makes each
        // expected false the result of the read and not of a default.
        Vtl15CmsR26Group read = fullGroup();
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&read).deserialize(text), Status_Ok);
        QCOMPARE(read.loggingEnabled(), logging);
        QCOMPARE(read.harmonicsBase() == OqtCommunication::HarmonicsBase_H01, h01);
        QCOMPARE(read.valueType(), relative);
        // Without exactly one "Averages" element the averages stay.
        QCOMPARE(read.averages(), fullGroup().averages());
    }

    void groupAveragesNeedExactlyOneElement()
    {
        // Taking the first of the two elements would set Minimum, and the comparison with default
        // averages would fail.
        const QByteArray two(
            "<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" HarmonicsBase=\"H01\" "
            "TresholdType=\"Relative\"><Averages Minimum=\"TRUE\"/><Averages/>"
            "</Group_EventHarmonicsBaseTreshold>");
        Vtl15CmsR26Group read;
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&read).deserialize(two), Status_Ok);
        QCOMPARE(read.averages(), Vtl15CmsR26Averages());

        // One element deeper down counts; it replaces all four flags.
        const QByteArray nested(
            "<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" HarmonicsBase=\"H01\" "
            "TresholdType=\"Relative\"><Wrapper><Averages Maximum=\"TRUE\"/></Wrapper>"
            "</Group_EventHarmonicsBaseTreshold>");
        // Each of the four flags starts as the opposite of what the nested element should give, so
        // a flag left unwritten shows up in the comparison.
        read.setAverages(Vtl15CmsR26Averages(true, false, true, true));
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&read).deserialize(nested),
                 Status_Ok);
        QCOMPARE(read.averages(), Vtl15CmsR26Averages(false, true, false, false));
    }

    // The start tag is complete and says LoggingEnabled="FALSE", but the element is not closed. No
    // attribute may reach the group before the whole text has parsed, otherwise logging would end
    // up switched off.
    void malformedTextIsReportedAndChangesNothing()
    {
        Vtl15CmsR26Group read = fullGroup();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found"));
        const Status status = Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&read).deserialize(
            "<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"FALSE\">");
        QVERIFY(status != Status_Ok);
        QCOMPARE(read, fullGroup());
    }

    void eventHarmonicsBaseGroupRoundTrip()
    {
        Vtl15CmsR26Group group = fullGroup();
        const QByteArray text = Vtl15CsxR26msGroup_EventHarmonicsBase(&group).serialize();
        QDomDocument document;
        const QDomElement element = parsed(text, document);
        QCOMPARE(element.tagName(), QStringLiteral("Group_EventHarmonicsBase"));
        QVERIFY(!element.hasAttribute("TresholdType"));

        Vtl15CmsR26Group read;
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBase(&read).deserialize(text), Status_Ok);
        Vtl15CmsR26Group expected = fullGroup();
        // This element has no TresholdType, so the value type does not survive the trip: fullGroup
        // has true, the group read back has false.
        expected.setValueType(false);
        QCOMPARE(read, expected);
        // The writer gives "H01" for the value 7. Reading goes the other way, since the unknown
        // text "H1" above ends in a value that is not H01.
        QCOMPARE(Vtl15CsxR26msGroup_EventHarmonicsBase::harmonicsBase2String(
                     OqtCommunication::HarmonicsBase(7)),
                 QStringLiteral("H01"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included after it, where
// the class is already known.
VTL_TEST_MAIN_CORE(TstR26SmallRecordXml)
#include "tst_r26smallrecordxml.moc"
