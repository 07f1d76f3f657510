// ctest-variants: de_DE
// The R26 XML elements of the voltage, current, EN 50160 and harmonics settings.

#include "VtlTest.h"

#include "Vtl15CsxR26msCurrent.h"
#include "Vtl15CsxR26msEn50160.h"
#include "Vtl15CsxR26msHarmonics.h"
#include "Vtl15CsxR26msVoltage.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

QVector<float> ramp(int count, float step)
{
    QVector<float> values;
    for (int i = 0; i < count; ++i)
        values << step * float(i + 1);
    return values;
}

QByteArray vectorText(int count)
{
    QByteArray text("<Vector>");
    for (int i = 0; i < count; ++i)
        text += "<Item value=\"1\"/>";
    return text + "</Vector>";
}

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
    record.setDefaults();
    record.setTolerance(6, Vtl15CmsR26Tolerance(6.0f, 6.5f, -6.5f));
    record.setHarmonicsTimeLimit(99.0f);
    record.setLongShortPowerFailureThreshold(65535);
    record.setFallOscillogramEnabled(false);
    QVector<float> limits = record.harmonicsLimits();
    limits[48] = 0.25f;
    record.setHarmonicsLimits(limits);
    return record;
}

} // namespace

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
        QCOMPARE(Vtl15CsxR26msVoltage(&read).deserialize(text), Status_Ok);
        // The voltage group has no harmonics base in the file; it is read into a new group.
        Vtl15CmsR26Voltage expected = written;
        Vtl15CmsR26Group group = written.group();
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);
        expected.setGroup(group);
        QCOMPARE(read, expected);
    }

    void voltageRefusesThresholdCount()
    {
        Vtl15CmsR26Voltage read = unusualVoltage();
        const Vtl15CmsR26Voltage before = read;
        QTest::ignoreMessage(QtWarningMsg, "invalid nodes count: \"VoltageThreshold\" 3");
        QCOMPARE(Vtl15CsxR26msVoltage(&read).deserialize(
                     "<Voltage><Group_VoltageCurrent ValueType=\"Absolute\"><Averages/>"
                     "</Group_VoltageCurrent><VoltageThreshold/><VoltageThreshold/>"
                     "<VoltageThreshold/></Voltage>"),
                 Status_ReadError);
        QCOMPARE(read, before);
    }

    void currentRoundTripKeepsHarmonicsBase()
    {
        Vtl15CmsR26Current written = unusualCurrent();
        const QByteArray text = Vtl15CsxR26msCurrent(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        QCOMPARE(childTags(element).size(), 5);
        // The fourth range in document order is the one of wire N.
        QCOMPARE(element.lastChildElement("ValueRange").attribute("Maximum"),
                 QStringLiteral("4.0000000000e+01"));

        Vtl15CmsR26Current read;
        Vtl15CmsR26Group group;
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        read.setGroup(group);
        QCOMPARE(Vtl15CsxR26msCurrent(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, written);
    }

    void currentRefusesGroupWithoutAverages()
    {
        Vtl15CmsR26Current read = unusualCurrent();
        const Vtl15CmsR26Current before = read;
        QTest::ignoreMessage(QtWarningMsg, "invalid nodes count: \"Averages\" 0");
        QCOMPARE(Vtl15CsxR26msCurrent(&read).deserialize(
                     "<Current><Group_VoltageCurrent ValueType=\"Absolute\"/><ValueRange/>"
                     "<ValueRange/><ValueRange/><ValueRange/></Current>"),
                 Status_ReadError);
        QCOMPARE(read, before);
    }

    void en50160RoundTrip()
    {
        Vtl15CmsR26En50160 written = unusualEn50160();
        const QByteArray text = Vtl15CsxR26msEn50160(&written).serialize();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement element = document.documentElement();
        QCOMPARE(element.tagName(), QStringLiteral("En50160"));
        QCOMPARE(childTags(element),
                 (QStringList{"Tolerance_Entire", "Tolerance_PlusMinus", "Tolerance_Entire",
                              "Tolerance_PlusMinus", "Tolerance_LimitPlus", "Tolerance_LimitPlus",
                              "Tolerance_LimitPlus", "Vector"}));
        QCOMPARE(element.attribute("LongShortPowerFailureThreshold"), QStringLiteral("65535"));
        QCOMPARE(element.attribute("FallOscilogramEnabled"), QStringLiteral("FALSE"));
        QCOMPARE(element.attribute("SupertensionOscilogramEnabled"), QStringLiteral("TRUE"));
        QCOMPARE(element.attribute("PowerFailureTolerance"), QStringLiteral("-9.9000000000e+01"));
        QCOMPARE(element.elementsByTagName("Item").count(), 49);

        // Tolerance 6 has no element: the reader leaves it as it was.
        Vtl15CmsR26En50160 read;
        read.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), Status_Ok);
        Vtl15CmsR26En50160 expected = written;
        expected.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(read, expected);
    }

    void en50160Refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("warning");
        Vtl15CmsR26En50160 record = unusualEn50160();
        const QByteArray valid = Vtl15CsxR26msEn50160(&record).serialize();
        QByteArray oneEntire = valid;
        oneEntire.replace(oneEntire.indexOf("<Tolerance_Entire"),
                          oneEntire.indexOf("/>", oneEntire.indexOf("<Tolerance_Entire")) + 2
                              - oneEntire.indexOf("<Tolerance_Entire"),
                          "");
        QTest::newRow("one entire tolerance")
            << oneEntire << Status_ReadError << "Invalid nodes count \"Tolerance_Entire\" 1";
        QByteArray shortVector = valid;
        shortVector.replace(shortVector.lastIndexOf("<Item"),
                            shortVector.indexOf("/>", shortVector.lastIndexOf("<Item")) + 2
                                - shortVector.lastIndexOf("<Item"),
                            "");
        QTest::newRow("48 limits") << shortVector << Status_SizeInvalid << "incorrect vector size";
    }

    void en50160Refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        QFETCH(QString, warning);
        Vtl15CmsR26En50160 read;
        read.setDefaults();
        const Vtl15CmsR26En50160 before = read;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), status);
        QCOMPARE(read, before);
    }

    // The long/short power-failure threshold keeps the low 16 bits of what it reads, and the
    // element is read with it.
    void en50160ThresholdKeepsItsLow16Bits_data()
    {
        QTest::addColumn<QByteArray>("threshold");
        QTest::addColumn<int>("expected");
        QTest::newRow("largest") << QByteArray("65535") << 65535;
        QTest::newRow("one past 16 bits") << QByteArray("65536") << 0;
        QTest::newRow("180 above 16 bits") << QByteArray("65716") << 180;
        QTest::newRow("beyond 32 bits") << QByteArray("4294967476") << 0;
        QTest::newRow("signed") << QByteArray("-1") << 0;
    }

    void en50160ThresholdKeepsItsLow16Bits()
    {
        QFETCH(QByteArray, threshold);
        QFETCH(int, expected);
        Vtl15CmsR26En50160 record = unusualEn50160();
        QByteArray text = Vtl15CsxR26msEn50160(&record).serialize();
        text.replace("LongShortPowerFailureThreshold=\"65535\"",
                     "LongShortPowerFailureThreshold=\"" + threshold + "\"");
        Vtl15CmsR26En50160 read;
        read.setDefaults();
        QCOMPARE(Vtl15CsxR26msEn50160(&read).deserialize(text), Status_Ok);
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
        group.setAverageOscillogramEnabled(true);
        expected.setGroup(group);
        QCOMPARE(read, expected);
    }

    void harmonicsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        const QByteArray group("<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                               "HarmonicsBase=\"RMS\" TresholdType=\"Absolute\"><Averages/>"
                               "</Group_EventHarmonicsBaseTreshold>");
        QTest::newRow("no vector")
            << QByteArray("<Harmonics>" + group + "</Harmonics>") << Status_ReadError;
        QTest::newRow("50 items") << QByteArray("<Harmonics>" + vectorText(50) + group
                                                + "</Harmonics>")
                                  << Status_SizeInvalid;
        QTest::newRow("group with two averages")
            << QByteArray("<Harmonics>" + vectorText(49)
                          + "<Group_EventHarmonicsBaseTreshold LoggingEnabled=\"TRUE\" "
                            "HarmonicsBase=\"RMS\" TresholdType=\"Absolute\"><Averages/>"
                            "<Averages/></Group_EventHarmonicsBaseTreshold></Harmonics>")
            << Status_ReadError;
        QTest::newRow("no group") << QByteArray("<Harmonics>" + vectorText(49) + "</Harmonics>")
                                  << Status_ReadError;
    }

    void harmonicsRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        Vtl15CmsR26Harmonics read;
        QVERIFY(read.setThresholds(ramp(49, 2.0f)));
        read.setGroup(unusualGroup());
        const Vtl15CmsR26Harmonics before = read;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(invalid nodes count|incorrect)"));
        QCOMPARE(Vtl15CsxR26msHarmonics(&read).deserialize(text), status);
        QCOMPARE(read, before);
    }
};

VTL_TEST_MAIN_CORE(TstR26QuantityXml)
#include "tst_r26quantityxml.moc"
