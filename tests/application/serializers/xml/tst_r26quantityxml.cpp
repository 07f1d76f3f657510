// ctest-variants: de_DE
// The R26 XML elements of the voltage, current, EN 50160 and harmonics settings.

#include "VtlTest.h"
#include "WarningCollector.h"

#include "Vtl15CsxR26msCurrent.h"
#include "Vtl15CsxR26msEn50160.h"
#include "Vtl15CsxR26msHarmonics.h"
#include "Vtl15CsxR26msVoltage.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// Only direct child elements are visited, so text nodes and grandchildren do not appear. Repeated
// tags are kept in document order, which lets one list comparison check both the order and the
// count of the children.
QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The values start at one step, not at zero: ramp(49, 0.5f) runs from 0.5 to 24.5. All of them
// differ, so a lost, shifted or swapped item shows up in a comparison.
QVector<float> ramp(int count, float step)
{
    QVector<float> values;
    for (int i = 0; i < count; ++i)
        values << step * float(i + 1);
    return values;
}

// Each item is 1, so a vector that was accepted compares equal to QVector<float>(49, 1.0f). Only
// the count varies, which is how the callers build vectors that are refused.
QByteArray vectorText(int count)
{
    QByteArray text("<Vector>");
    for (int i = 0; i < count; ++i)
        text += "<Item value=\"1\"/>";
    return text + "</Vector>";
}

// The harmonics base is H01 here while a new group has Rms, and the average oscillogram flag is
// off while a new group has it on. These differences let the tests tell a field read into a new
// group from one kept from the present group.
Vtl15CmsR26Group unusualGroup()
{
    Vtl15CmsR26Group group;
    group.setAverages(Vtl15CmsR26Averages(true, true, false, false));
    group.setValueType(true);
    group.setAverageOscillogramEnabled(false);
    group.setLoggingEnabled(false);
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    return group;
}

// Each wire gets its own numbers, so thresholds assigned to the wrong wire fail the comparison: L1
// has 11, -80 and -95.5, N has 14, -83 and -92.5.
Vtl15CmsR26Voltage unusualVoltage()
{
    Vtl15CmsR26Voltage voltage;
    voltage.setGroup(unusualGroup());
    const Wire wires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int i = 0; i < 4; ++i) {
        Vtl15CmsR26VoltageThreshold threshold;
        threshold.setSupertension(11.0f + float(i));
        threshold.setFall(-80.0f - float(i));
        threshold.setPowerFailure(-95.5f + float(i));
        voltage.setThreshold(wires[i], threshold);
    }
    return voltage;
}

// The ranges run from 1 to 10 for L1 up to 4 to 40 for N, so a mix-up of wires, or of the two ends
// of a range, is noticed.
Vtl15CmsR26Current unusualCurrent()
{
    Vtl15CmsR26Current current;
    current.setGroup(unusualGroup());
    current.setRange(Wire_L1, Vtl15CmsR26ValueRange(1.0f, 10.0f));
    current.setRange(Wire_L2, Vtl15CmsR26ValueRange(2.0f, 20.0f));
    current.setRange(Wire_L3, Vtl15CmsR26ValueRange(3.0f, 30.0f));
    current.setRange(Wire_N, Vtl15CmsR26ValueRange(4.0f, 40.0f));
    return current;
}

Vtl15CmsR26En50160 unusualEn50160()
{
    Vtl15CmsR26En50160 record;
    // The defaults come first because they would overwrite what is set below, and because
    // limits[48] needs a vector that already has 49 entries.
    record.setDefaults();
    record.setTolerance(6, Vtl15CmsR26Tolerance(6.0f, 6.5f, -6.5f));
    record.setHarmonicsTimeLimit(99.0f);
    record.setLongShortPowerFailureThreshold(65535);
    record.setFallOscillogramEnabled(false);
    // The limits are changed in a local vector and have to be set back; index 48 is the last of
    // the 49, so the end of the vector is covered too.
    QVector<float> limits = record.harmonicsLimits();
    limits[48] = 0.25f;
    record.setHarmonicsLimits(limits);
    return record;
}

} // namespace

// A slot whose name ends in _data fills the rows for the slot of the same name, which then runs
// once per row. The class has no fields: each test builds its own records, so the tests do not
// depend on their order.
class TstR26QuantityXml : public QObject
{
    Q_OBJECT

private slots:
    void voltageRoundTrip()
    {
        Vtl15CmsR26Voltage written = unusualVoltage();
        const QByteArray text = Vtl15CsxR26msVoltage(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        QCOMPARE(childTags(document.documentElement()),
                 (QStringList{"Group_VoltageCurrent", "VoltageThreshold", "VoltageThreshold",
                              "VoltageThreshold", "VoltageThreshold"}));

        Vtl15CmsR26Voltage read;
        // The missing harmonics base does not count as a partial read; the status is still Ok.
        QCOMPARE(Vtl15CsxR26msVoltage(&read).deserialize(text), Status_Ok);
        // The voltage group has no harmonics base in the file; it is read into a new group.
        Vtl15CmsR26Voltage expected = written;
        Vtl15CmsR26Group group = written.group();
        // This is the one difference between what was written and what is read: H01 goes in, Rms
        // comes out.
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);
        expected.setGroup(group);
        QCOMPARE(read, expected);
    }

    // A wrong count of one kind of child keeps that part and reads the others.
    void voltagePartlyRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Vtl15CmsR26Voltage>("expected");
        Vtl15CmsR26Voltage written = unusualVoltage();
        // Each row starts from this complete text and cuts one element out of it, so nothing else
        // can cause the partial read.
        const QByteArray valid = Vtl15CsxR26msVoltage(&written).serialize();
        // The group is read into a new group record: no harmonics base in the element.
        Vtl15CmsR26Group group = unusualGroup();
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);

        QByteArray threeThresholds = valid;
        const int first = threeThresholds.indexOf("<VoltageThreshold");
        // The + 2 takes the closing "/>" along. With the tag at 100 and "/>" at 180, 82 characters
        // go, from 100 to 181. This relies on the element being written without children of its
        // own.
        threeThresholds.remove(first, threeThresholds.indexOf("/>", first) + 2 - first);
        // Only the group is set: with three thresholds left, none of them is taken, and all four
        // wires keep the values of the new record the test reads into.
        Vtl15CmsR26Voltage thresholdsKept;
        thresholdsKept.setGroup(group);
        QTest::newRow("three thresholds") << threeThresholds << thresholdsKept;

        QByteArray noAverages = valid;
        const int averages = noAverages.indexOf("<Averages");
        noAverages.remove(averages, noAverages.indexOf("/>", averages) + 2 - averages);
        Vtl15CmsR26Voltage averagesOff = written;
        // Changed only after the first row is complete, because that row still expects the written
        // averages.
        group.setAverages(Vtl15CmsR26Averages(false, false, false, false));
        averagesOff.setGroup(group);
        QTest::newRow("group without averages") << noAverages << averagesOff;
    }

    void voltagePartlyRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(Vtl15CmsR26Voltage, expected);
        Vtl15CmsR26Voltage read;
        Vtl15CmsR26Group group;
        // Neither row expects four averages that are on, so any left over from the present group
        // would fail the comparison. This is what shows that the voltage group is read into a new
        // one.
        group.setAverages(Vtl15CmsR26Averages(true, true, true, true));
        read.setGroup(group);
        QCOMPARE(Vtl15CsxR26msVoltage(&read).deserialize(text), Status_PartiallyRead);
        QCOMPARE(read, expected);
    }

    void currentRoundTripKeepsHarmonicsBase()
    {
        Vtl15CmsR26Current written = unusualCurrent();
        const QByteArray text = Vtl15CsxR26msCurrent(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        // One group and four ranges, one for each wire.
        QCOMPARE(childTags(element).size(), 5);
        // The fourth range in document order is the one of wire N.
        QCOMPARE(element.lastChildElement("ValueRange").attribute("Maximum"),
                 QStringLiteral("4.0000000000e+01"));

        Vtl15CmsR26Current read;
        Vtl15CmsR26Group group;
        // The base has to be set before reading: the element does not carry it and the present
        // group keeps its own. With the Rms of a new group, the comparison with the written H01
        // would fail.
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        read.setGroup(group);
        QCOMPARE(Vtl15CsxR26msCurrent(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, written);
    }

    // The current group is read over the present one: without its averages child it keeps the
    // averages (and always the harmonics base); the ranges are read all the same.
    void currentPartlyRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Vtl15CmsR26Current>("expected");
        Vtl15CmsR26Current written;
        Vtl15CmsR26Group group;
        // These averages are the exact opposite of those in unusualCurrent(), and the ranges below
        // differ from its ranges too, so each part of the result shows whether it was read or
        // kept.
        group.setAverages(Vtl15CmsR26Averages(false, false, true, true));
        group.setLoggingEnabled(true);
        written.setGroup(group);
        written.setRange(Wire_L1, Vtl15CmsR26ValueRange(5.0f, 50.0f));
        written.setRange(Wire_L2, Vtl15CmsR26ValueRange(6.0f, 60.0f));
        written.setRange(Wire_L3, Vtl15CmsR26ValueRange(7.0f, 70.0f));
        written.setRange(Wire_N, Vtl15CmsR26ValueRange(8.0f, 80.0f));
        const QByteArray valid = Vtl15CsxR26msCurrent(&written).serialize();
        // This must be the same record that currentPartlyRead() reads into, since the kept parts
        // of both rows are taken from it.
        const Vtl15CmsR26Current before = unusualCurrent();

        QByteArray noAverages = valid;
        const int averages = noAverages.indexOf("<Averages");
        noAverages.remove(averages, noAverages.indexOf("/>", averages) + 2 - averages);
        Vtl15CmsR26Current averagesKept = written;
        // The expected group is mixed: averages true, true, false, false from the record before,
        // logging and the other attributes from the text, and the base H01 from the record before.
        group.setAverages(before.group().averages());
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        averagesKept.setGroup(group);
        QTest::newRow("group without averages") << noAverages << averagesKept;

        QByteArray threeRanges = valid;
        // The last range in the text is that of wire N, but its loss affects all wires: L1 stays
        // at 1 to 10 instead of becoming 5 to 50.
        const int range = threeRanges.lastIndexOf("<ValueRange");
        threeRanges.remove(range, threeRanges.indexOf("/>", range) + 2 - range);
        Vtl15CmsR26Current rangesKept = before;
        // Taken from the written record again, because the local group now holds the averages and
        // base of the row above.
        Vtl15CmsR26Group readGroup = written.group();
        readGroup.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        rangesKept.setGroup(readGroup);
        QTest::newRow("three ranges") << threeRanges << rangesKept;
    }

    void currentPartlyRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(Vtl15CmsR26Current, expected);
        Vtl15CmsR26Current read = unusualCurrent();
        QCOMPARE(Vtl15CsxR26msCurrent(&read).deserialize(text), Status_PartiallyRead);
        QCOMPARE(read, expected);
    }

    void en50160RoundTrip()
    {
        Vtl15CmsR26En50160 written = unusualEn50160();
        const QByteArray text = Vtl15CsxR26msEn50160(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        QCOMPARE(element.tagName(), QStringLiteral("En50160"));
        // The kinds are interleaved as tolerances 0 to 3 are: even ones are Entire, odd ones
        // PlusMinus. The three LimitPlus elements belong to 4, 5 and 7, which makes seven elements
        // for eight tolerances.
        QCOMPARE(childTags(element),
                 (QStringList{"Tolerance_Entire", "Tolerance_PlusMinus", "Tolerance_Entire",
                              "Tolerance_PlusMinus", "Tolerance_LimitPlus", "Tolerance_LimitPlus",
                              "Tolerance_LimitPlus", "Vector"}));
        QCOMPARE(element.attribute("LongShortPowerFailureThreshold"), QStringLiteral("65535"));
        // Attribute names are matched literally, including the single l in Oscilogram; with
        // another spelling, attribute() returns an empty string and the comparison fails.
        QCOMPARE(element.attribute("FallOscilogramEnabled"), QStringLiteral("FALSE"));
        QCOMPARE(element.attribute("SupertensionOscilogramEnabled"), QStringLiteral("TRUE"));
        QCOMPARE(element.attribute("PowerFailureTolerance"), QStringLiteral("-9.9000000000e+01"));
        QCOMPARE(element.elementsByTagName("Item").count(), 49);

        // Tolerance 6 has no element: the reader leaves it as it was.
        Vtl15CmsR26En50160 read;
        // The values differ from the written 6, 6.5 and -6.5, so a reader that touched this
        // tolerance would be noticed.
        read.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), Status_Ok);
        Vtl15CmsR26En50160 expected = written;
        expected.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(read, expected);
    }

    // One wrong count keeps the tolerances or limits of that kind; the other kinds are read,
    // each over a copy of its tolerance, so the field its element lacks keeps its value.
    void en50160PartlyRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Qt Test turns a plain literal streamed into a row into a QString, which fits this
        // column. The QByteArray texts therefore need their explicit constructor.
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("entireRead");
        QTest::addColumn<bool>("limitsRead");
        const QByteArray entire("<Tolerance_Entire Time=\"1\" Positive=\"2\" Negative=\"-3\"/>");
        // The elements are grouped by kind here, unlike in written text: the reader matches each
        // kind by itself, in order. The LimitPlus times 4, 6 and 8 go to tolerances 4, 5 and 7,
        // the PlusMinus values 10 and 12 to tolerances 1 and 3.
        const QByteArray rest("<Tolerance_LimitPlus Time=\"4\" Positive=\"5\"/>"
                              "<Tolerance_LimitPlus Time=\"6\" Positive=\"7\"/>"
                              "<Tolerance_LimitPlus Time=\"8\" Positive=\"9\"/>"
                              "<Tolerance_PlusMinus Positive=\"10\" Negative=\"-11\"/>"
                              "<Tolerance_PlusMinus Positive=\"12\" Negative=\"-13\"/>");
        QTest::newRow("one entire tolerance")
            << QByteArray("<En50160 HarmonicsTimeLimit=\"5\">" + entire + rest + vectorText(49)
                          + "</En50160>")
            << "Invalid nodes count \"Tolerance_Entire\" 1" << false << true;
        // Both Entire elements are the same, so tolerances 0 and 2 expect equal values; only the
        // vector is one item short.
        QTest::newRow("48 limits") << QByteArray("<En50160 HarmonicsTimeLimit=\"5\">" + entire
                                                 + entire + rest + vectorText(48) + "</En50160>")
                                   << "incorrect vector size" << true << false;
    }

    void en50160PartlyRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QFETCH(bool, entireRead);
        QFETCH(bool, limitsRead);
        Vtl15CmsR26En50160 read;
        read.setDefaults();
        // The index is part of each number, so a kept field shows where it came from: tolerance 4
        // starts as 104, 204 and -304.
        for (int i = 0; i < 8; ++i)
            read.setTolerance(
                i, Vtl15CmsR26Tolerance(100.0f + float(i), 200.0f + float(i), -300.0f - float(i)));
        const Vtl15CmsR26En50160 before = read;
        // The expected message has to be announced before the call, and the test also fails if it
        // never comes. Only the start is matched, with the quotes and other characters taken
        // literally.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), Status_PartiallyRead);

        QCOMPARE(read.harmonicsTimeLimit(), 5.0f);
        QCOMPARE(read.tolerance(0),
                 entireRead ? Vtl15CmsR26Tolerance(1.0f, 2.0f, -3.0f) : before.tolerance(0));
        QCOMPARE(read.tolerance(2),
                 entireRead ? Vtl15CmsR26Tolerance(1.0f, 2.0f, -3.0f) : before.tolerance(2));
        // LimitPlus has no Negative attribute, so -304 remains from the record before while time
        // and positive are read.
        QCOMPARE(read.tolerance(4), Vtl15CmsR26Tolerance(4.0f, 5.0f, -304.0f));
        QCOMPARE(read.tolerance(5), Vtl15CmsR26Tolerance(6.0f, 7.0f, -305.0f));
        QCOMPARE(read.tolerance(7), Vtl15CmsR26Tolerance(8.0f, 9.0f, -307.0f));
        // PlusMinus has no Time attribute, so 101 remains.
        QCOMPARE(read.tolerance(1), Vtl15CmsR26Tolerance(101.0f, 10.0f, -11.0f));
        QCOMPARE(read.tolerance(3), Vtl15CmsR26Tolerance(103.0f, 12.0f, -13.0f));
        QCOMPARE(read.tolerance(6), before.tolerance(6));
        // A vector of 48 is refused as a whole: the first 48 limits are not taken over either.
        QCOMPARE(read.harmonicsLimits(),
                 limitsRead ? QVector<float>(49, 1.0f) : before.harmonicsLimits());
    }

    // The long/short power-failure threshold keeps the low 16 bits of what it reads, and the
    // element is read with it.
    void en50160ThresholdKeepsItsLow16Bits_data()
    {
        QTest::addColumn<QByteArray>("threshold");
        QTest::addColumn<int>("expected");
        QTest::newRow("largest") << QByteArray("65535") << 65535;
        QTest::newRow("one past 16 bits") << QByteArray("65536") << 0;
        // 65716 is 65536 + 180, so 180 is left after the cut to 16 bits.
        QTest::newRow("180 above 16 bits") << QByteArray("65716") << 180;
        // This is 2^32 + 180, whose low 16 bits would also be 180. The expected 0 shows that a
        // number too large for 32 bits is not cut down but counts as zero.
        QTest::newRow("beyond 32 bits") << QByteArray("4294967476") << 0;
        // Cutting -1 to 16 bits would give 65535; the expected 0 shows that a signed number is not
        // accepted in the first place.
        QTest::newRow("signed") << QByteArray("-1") << 0;
    }

    void en50160ThresholdKeepsItsLow16Bits()
    {
        QFETCH(QByteArray, threshold);
        QFETCH(int, expected);
        Vtl15CmsR26En50160 record = unusualEn50160();
        QByteArray text = Vtl15CsxR26msEn50160(&record).serialize();
        // The search text must match the threshold set in unusualEn50160(). If that value changes,
        // nothing is replaced and the rows no longer test their own number.
        text.replace("LongShortPowerFailureThreshold=\"65535\"",
                     "LongShortPowerFailureThreshold=\"" + threshold + "\"");
        Vtl15CmsR26En50160 read;
        read.setDefaults();
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), Status_Ok);
        // The cast is needed because QCOMPARE wants both sides to have the same type, and the
        // column is an int.
        QCOMPARE(int(read.longShortPowerFailureThreshold()), expected);
        QCOMPARE(read.harmonicsLimits(), record.harmonicsLimits());
        QCOMPARE(read.tolerance(0), record.tolerance(0));
        QCOMPARE(read.fallOscillogramEnabled(), record.fallOscillogramEnabled());
    }

    void harmonicsRoundTrip()
    {
        Vtl15CmsR26Harmonics written;
        QVERIFY(written.setThresholds(ramp(49, 0.5f)));
        written.setGroup(unusualGroup());
        const QByteArray text = Vtl15CsxR26msHarmonics(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        // The vector comes first here.
        QCOMPARE(childTags(document.documentElement()),
                 (QStringList{"Vector", "Group_EventHarmonicsBaseTreshold"}));

        Vtl15CmsR26Harmonics read;
        QCOMPARE(Vtl15CsxR26msHarmonics(&read).deserialize(text), Status_Ok);
        // Read into a new group: the oscillogram flag the element lacks is on again.
        Vtl15CmsR26Harmonics expected = written;
        Vtl15CmsR26Group group = written.group();
        // The harmonics base needs no such correction: unlike the voltage and current groups, this
        // element carries it, so H01 survives.
        group.setAverageOscillogramEnabled(true);
        expected.setGroup(group);
        QCOMPARE(read, expected);
    }

    void harmonicsPartlyRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("vectorRead");
        QTest::addColumn<bool>("groupRead");
        QTest::addColumn<QString>("warning");
        // The values are those of a new group, so a group that was read can be compared with
        // Vtl15CmsR26Group().
        const QByteArray group("<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                               "HarmonicsBase=\"RMS\" TresholdType=\"Absolute\"><Averages/>"
                               "</Group_EventHarmonicsBaseTreshold>");
        // Each child is read on its own: a wrong count of one keeps only what that one carries.
        QTest::newRow("no vector")
            << QByteArray("<Harmonics>" + group + "</Harmonics>") << false << true << QString();
        // Each vector alone would be valid; because there are two, neither is used.
        QTest::newRow("two vectors")
            << QByteArray("<Harmonics>" + vectorText(49) + vectorText(49) + group + "</Harmonics>")
            << false << true << QString();
        QTest::newRow("50 items") << QByteArray("<Harmonics>" + vectorText(50) + group
                                                + "</Harmonics>")
                                  << false << true << "incorrect vector size";
        // The group is read into a new record; the averages it lacks in one are those of a new one.
        QTest::newRow("group with two averages")
            << QByteArray("<Harmonics>" + vectorText(49)
                          + "<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                            "HarmonicsBase=\"RMS\" TresholdType=\"Absolute\"><Averages/>"
                            "<Averages/></Group_EventHarmonicsBaseTreshold></Harmonics>")
            << true << true << QString();
        QTest::newRow("no group") << QByteArray("<Harmonics>" + vectorText(49) + "</Harmonics>")
                                  << true << false << QString();
    }

    void harmonicsPartlyRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, vectorRead);
        QFETCH(bool, groupRead);
        QFETCH(QString, warning);
        Vtl15CmsR26Harmonics read;
        // The ramp runs from 2 to 98 and never contains the 1 of the texts, so kept and read
        // thresholds cannot be confused.
        QVERIFY(read.setThresholds(ramp(49, 2.0f)));
        read.setGroup(unusualGroup());
        const Vtl15CmsR26Harmonics before = read;
        QStringList warnings;
        // Declared outside the block so that it outlives the collector, whose scope is limited to
        // the one deserialize call.
        Status status = Status_Ok;
        {
            const VtlTest::WarningCollector collector(&warnings);
            status = Vtl15CsxR26msHarmonics(&read).deserialize(text);
        }
        QCOMPARE(status, Status_PartiallyRead);
        QCOMPARE(read.thresholds(), vectorRead ? QVector<float>(49, 1.0f) : before.thresholds());
        QCOMPARE(read.group(), groupRead ? Vtl15CmsR26Group() : before.group());
        // A refused vector is told once; a missing or repeated child is not told.
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        // first() needs an entry in the list. A wrong size has already ended the test in the
        // comparison above, so exactly one warning is present here.
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, or its meta-object code would be missing at link time.
VTL_TEST_MAIN_CORE(TstR26QuantityXml)
#include "tst_r26quantityxml.moc"
