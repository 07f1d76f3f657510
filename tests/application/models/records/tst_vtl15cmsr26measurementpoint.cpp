/*
 * Tests the R26 measurement point, which starts with plain construction values, takes the analyzer
 * defaults from setDefaults() and a fixed choice of averages from applyEn50160Averaging(). The
 * tests pin down which fields each of these calls changes and which it must leave alone. Selectors
 * are passed as codes or enum values, and one that is not accepted prints a warning, reads as a
 * neutral value and writes nothing. Many tests compare a whole point with an earlier copy, which
 * relies on equality covering the details and on the defaults being free of NaN, because a point
 * holding NaN is unequal even to itself.
 */
#include "VtlTest.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15NumericUtilities.h"

#include <cmath>

using namespace Vtl15;
using Point = Vtl15CmsR26MeasurementPoint;

namespace {

Vtl15CmsR26ValueRange rangeOfParameter(const Point& point, int type)
{
    return point.parameterMinMax(type).range();
}

// The index is zero-based while names count from 1, so defaultPoint(0) is "Point 1".
Point defaultPoint(int index)
{
    Point point;
    point.setDefaults(Vtl15CmgMeasurementPointNumber(index));
    return point;
}

// A group whose every field differs from a new group's.
Vtl15CmsR26Group markedGroup()
{
    Vtl15CmsR26Group group;
    // This mix of flags also differs from both selections that applyEn50160Averaging() makes, so
    // averages it has overwritten can be told from those it left.
    group.setAverages(Vtl15CmsR26Averages(true, true, false, true));
    group.setValueType(true);
    group.setAverageOscillogramEnabled(false);
    group.setEventOscillogramEnabled(false);
    group.setLoggingEnabled(false);
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    return group;
}

} // namespace

class TstVtl15CmsR26MeasurementPoint : public QObject
{
    Q_OBJECT

private slots:
    // These values hold until setDefaults() is called. They differ from the analyzer defaults in
    // many places, for example a nominal voltage of 0 against 230, so the next tests can see what
    // the defaults changed.
    void newPointHoldsConstructionValues()
    {
        const Point point;
        QVERIFY(point.name().isEmpty());
        QCOMPARE(point.nominalVoltage(), 0.0f);
        QCOMPARE(point.mainsType(), Mains_SinglePhase);
        QCOMPARE(point.averagingTime(), Averaging_HalfPeriod);
        QCOMPARE(point.startMode(), StartMode_Immediately);
        QCOMPARE(point.passivePowerCalculationMode(), 1);
        QCOMPARE(point.scaleFactors(), QVector<float>({0.0f, 0.0f}));
        QCOMPARE(point.clamp(Wire_N), Clamps_None);
        QCOMPARE(point.voltageTransducer(Wire_L2), qMakePair(0.0f, 0.0f));
        // The voltage and current groups start with opposite value types, so one shared default
        // group would not do.
        QVERIFY(point.voltage().group().valueType());
        QVERIFY(!point.current().group().valueType());
        for (int type : Point::parameterTypes())
            QCOMPARE(rangeOfParameter(point, type), Vtl15CmsR26ValueRange(0.0f, 100.0f));
        for (int type : Point::powerTypes())
            QCOMPARE(point.powerMinMax(type).range(), Vtl15CmsR26ValueRange(0.0f, 100.0f));
        QCOMPARE(point.en50160().tolerance(0), Vtl15CmsR26Tolerance());
        QCOMPARE(point.voltageHarmonics().thresholds(), QVector<float>(49, 0.0f));
    }

    void setDefaultsSetsTheAnalyzerDefaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("point 1") << 0 << "Point 1";
        QTest::newRow("point 4") << 3 << "Point 4";
    }

    void setDefaultsSetsTheAnalyzerDefaults()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        const Point point = defaultPoint(index);
        QCOMPARE(point.name(), name);
        QCOMPARE(point.nominalVoltage(), 230.0f);
        QCOMPARE(point.averagingTime(), Averaging_10s);
        QCOMPARE(point.uvHysteresis(), 1.5f);
        QCOMPARE(point.eventsHysteresis(), 1.5f);
        QCOMPARE(point.scaleFactors(), QVector<float>({1.0f, 1.0f}));
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(point.clamp(wire), Clamps_V16);
            QCOMPARE(point.voltageTransducer(wire), qMakePair(100.0f, 100.0f));
            QCOMPARE(point.currentTransducer(wire), qMakePair(1.0f, 1.0f));
        }
        QCOMPARE(point.voltageCrestFactor().range(), Vtl15CmsR26ValueRange(1.0f, 2.5f));
        QCOMPARE(point.currentCrestFactor().range(), Vtl15CmsR26ValueRange(1.0f, 2.5f));
        // The construction range 0 to 100 is replaced by 0 to 0 here, so an empty range means that
        // the defaults were applied, not that the field was skipped.
        QCOMPARE(point.frequency().range(), Vtl15CmsR26ValueRange(0.0f, 0.0f));
        QCOMPARE(point.powerMinMax(Point::PowerType_D).range(), Vtl15CmsR26ValueRange(0.0f, 0.0f));
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_TanPhi),
                 Vtl15CmsR26ValueRange(0.0f, 10.0f));
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_FlickerPlt),
                 Vtl15CmsR26ValueRange(0.0f, 1.0f));
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_CurrentUnbalance),
                 Vtl15CmsR26ValueRange(0.0f, 5.0f));
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_CurrentKFactor),
                 Vtl15CmsR26ValueRange(0.0f, 10.0f));
        // The DC components keep the construction ranges.
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_VoltageDc),
                 Vtl15CmsR26ValueRange(0.0f, 100.0f));
        QCOMPARE(rangeOfParameter(point, Point::ParameterType_CurrentDc),
                 Vtl15CmsR26ValueRange(0.0f, 100.0f));
        QCOMPARE(point.energyMinMax(Point::EnergyType_Apparent).range(),
                 Vtl15CmsR26ValueRange(0.0f, 0.0f));

        // Start and stop share one boundary and both are disabled, so the period has dates but
        // neither end is in force.
        const Vtl15CmtDateTime boundary = Vtl15CmtDateTime::fromDate(2009, 1, 1);
        const Vtl15CmsTimeInterval period = point.registrationPeriod(RegistrationPeriod_4);
        QCOMPARE(period.start(), boundary);
        QCOMPARE(period.stop(), boundary);
        // 2009-01-01 00:00:00 in UTC, whatever the zone the program runs in.
        QCOMPARE(boundary.nanoseconds(), Q_UINT64_C(1230768000) * 1000000000u);
        QVERIFY(!period.startEnabled());
        QVERIFY(!period.stopEnabled());

        const Vtl15CmsR26En50160 en50160 = point.en50160();
        // Tolerances have the indexes 0 to 7, and 8 is refused in a later test. Index 6 keeps its
        // newly constructed value although its neighbour 7 is set.
        QCOMPARE(en50160.tolerance(0), Vtl15CmsR26Tolerance(99.5f, 1.0f, -1.0f));
        QCOMPARE(en50160.tolerance(3), Vtl15CmsR26Tolerance(0.0f, 10.0f, -15.0f));
        QCOMPARE(en50160.tolerance(6), Vtl15CmsR26Tolerance());
        QCOMPARE(en50160.tolerance(7), Vtl15CmsR26Tolerance(95.0f, 0.8f, 0.0f));
        // The list begins at harmonic order 2, so the index is the order minus 2: order 25 is at
        // 23.
        QCOMPARE(en50160.harmonicsLimits().at(0), 2.0f);  // order 2
        QCOMPARE(en50160.harmonicsLimits().at(3), 6.0f);  // order 5
        QCOMPARE(en50160.harmonicsLimits().at(23), 1.5f); // order 25
        QCOMPARE(en50160.harmonicsLimits().at(24), 0.0f); // order 26
        QCOMPARE(en50160.longShortPowerFailureThreshold(), quint16(180));
        QCOMPARE(en50160.powerFailureTolerance(), -99.0f);
        QVERIFY(en50160.fallOscillogramEnabled());
    }

    // Each field gets a value that neither construction nor the defaults would give it, so a field
    // found unchanged after setDefaults() was really kept.
    void setDefaultsKeepsGroupsModesAndHarmonics()
    {
        Point point;
        point.setPassivePowerCalculationMode(0);
        point.setThdCalculationRange40(1);
        Vtl15CmsR26MinMax frequency;
        // Frequency is changed in part: its group must survive while its range is reset to 0 to 0.
        frequency.setGroup(markedGroup());
        point.setFrequency(frequency);
        Vtl15CmsR26Current current;
        // Wire ranges inside the current record belong to the kept settings, unlike the ranges of
        // the min-max quantities such as frequency.
        current.setRange(Wire_L3, Vtl15CmsR26ValueRange(-1.0f, 7.0f));
        point.setCurrent(current);
        Vtl15CmsR26Harmonics harmonics;
        harmonics.setThresholds(QVector<float>(49, 3.0f));
        point.setCurrentHarmonics(harmonics);
        Vtl15CmsR26Voltage voltage;
        voltage.setGroup(markedGroup());
        voltage.setThreshold(Wire_L1, Vtl15CmsR26VoltageThreshold());
        point.setVoltage(voltage);

        point.setDefaults(Vtl15CmgMeasurementPointNumber(1));

        QCOMPARE(point.passivePowerCalculationMode(), 0);
        QCOMPARE(point.thdCalculationRange40(), 1);
        QCOMPARE(point.frequency().group(), markedGroup());
        QCOMPARE(point.frequency().range(), Vtl15CmsR26ValueRange(0.0f, 0.0f));
        QCOMPARE(point.current().range(Wire_L3), Vtl15CmsR26ValueRange(-1.0f, 7.0f));
        QCOMPARE(point.currentHarmonics(), harmonics);
        QCOMPARE(point.voltage().group(), markedGroup());
    }

    void applyEn50160AveragingSetsTheFixedSelection()
    {
        Point point = defaultPoint(0);
        // Two parameters get the marked group: VoltageDc, which the call must not touch, and
        // FlickerPst, whose averages it must replace.
        Vtl15CmsR26MinMax dc;
        dc.setGroup(markedGroup());
        point.setParameterMinMax(Point::ParameterType_VoltageDc, dc);
        Vtl15CmsR26MinMax pst;
        pst.setGroup(markedGroup());
        point.setParameterMinMax(Point::ParameterType_FlickerPst, pst);

        point.applyEn50160Averaging();

        // The two selections differ only in which single flag is set, the third or the fourth.
        const Vtl15CmsR26Averages averageOnly(false, false, true, false);
        const Vtl15CmsR26Averages currentOnly(false, false, false, true);
        QCOMPARE(point.averagingTime(), Averaging_10min);
        QCOMPARE(point.voltage().group().averages(), averageOnly);
        for (int type : {int(Point::PowerType_P), int(Point::PowerType_Q), int(Point::PowerType_S)})
            QCOMPARE(point.powerMinMax(type).group().averages(), averageOnly);
        // Power D is left out of the selection and keeps its default averages, as do the current
        // harmonics below.
        QCOMPARE(point.powerMinMax(Point::PowerType_D).group().averages(), Vtl15CmsR26Averages());
        QCOMPARE(point.voltageHarmonics().group().averages(), averageOnly);
        QCOMPARE(point.currentHarmonics().group().averages(), Vtl15CmsR26Averages());
        for (int type : {int(Point::ParameterType_TanPhi), int(Point::ParameterType_VoltageThd),
                         int(Point::ParameterType_VoltageUnbalance)})
            QCOMPARE(point.parameterMinMax(type).group().averages(), averageOnly);
        QCOMPARE(point.frequency().group().averages(), currentOnly);
        QCOMPARE(point.parameterMinMax(Point::ParameterType_FlickerPlt).group().averages(),
                 currentOnly);
        // Only the averages of a chosen group change.
        Vtl15CmsR26Group expectedPst = markedGroup();
        // The expected group is the marked one with only its averages replaced, so the comparison
        // also proves that value type, oscillogram, logging and harmonics settings were kept.
        expectedPst.setAverages(currentOnly);
        QCOMPARE(point.parameterMinMax(Point::ParameterType_FlickerPst).group(), expectedPst);
        QCOMPARE(point.parameterMinMax(Point::ParameterType_VoltageDc).group(), markedGroup());
        QCOMPARE(point.parameterMinMax(Point::ParameterType_CurrentThd).group().averages(),
                 Vtl15CmsR26Averages());
    }

    // The kind chooses the getter and setter pair: 0 power, 1 parameter, 2 energy, 3 harmonics
    // group. Some codes lie in gaps between accepted ones, such as power 2 among 0, 1, 3 and 4, so
    // a plain range check would not refuse them.
    void refusedSelectorsChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("power 2") << 0 << 2 << "bad argument, eType: 2";
        QTest::newRow("power 5") << 0 << 5 << "bad argument, eType: 5";
        QTest::newRow("parameter 3") << 1 << 3 << "bad argument, eType: 3";
        QTest::newRow("parameter 13") << 1 << 13 << "bad argument, eType: 13";
        QTest::newRow("parameter -1") << 1 << -1 << "bad argument, eType: -1";
        QTest::newRow("energy 3") << 2 << 3 << "bad argument, eType: 3";
        QTest::newRow("harmonics group 0") << 3 << 0 << "bad argument, eGroup: 0";
        QTest::newRow("harmonics group 4") << 3 << 4 << "bad argument, eGroup: 4";
    }

    void refusedSelectorsChangeNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        Point point = defaultPoint(0);
        // The copy is taken before any call, so the comparison at the end catches a write to any
        // compared field, not just to the quantity addressed.
        const Point before = point;
        Vtl15CmsR26MinMax minMax;
        minMax.setGroup(markedGroup());

        // The same message is announced twice because the getter and the setter each print it
        // once.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        switch (kind) {
        case 0:
            QCOMPARE(point.powerMinMax(code), Vtl15CmsR26MinMax());
            point.setPowerMinMax(code, minMax);
            break;
        case 1:
            QCOMPARE(point.parameterMinMax(code), Vtl15CmsR26MinMax());
            point.setParameterMinMax(code, minMax);
            break;
        case 2:
            QCOMPARE(point.energyMinMax(code), Vtl15CmsR26MinMax());
            point.setEnergyMinMax(code, minMax);
            break;
        // Reached by kind 3. A harmonics group is read and written as a bare group, without a
        // range around it.
        default:
            QCOMPARE(point.harmonicsGroup(code), Vtl15CmsR26Group());
            point.setHarmonicsGroup(code, markedGroup());
            break;
        }
        QCOMPARE(point, before);
    }

    void everySelectorAddressesItsOwnQuantity()
    {
        Point point;
        const QList<int> parameters = Point::parameterTypes();
        // All quantities are written before any is read back. If two codes led to the same
        // storage, the later write would replace the earlier one: the parameter at position 4 gets
        // 4 to 104, and reading any other minimum there would give the overlap away.
        for (int i = 0; i < parameters.size(); ++i) {
            Vtl15CmsR26MinMax minMax;
            minMax.setRange(Vtl15CmsR26ValueRange(float(i), float(i + 100)));
            point.setParameterMinMax(parameters.at(i), minMax);
        }
        for (int i = 0; i < parameters.size(); ++i)
            QCOMPARE(rangeOfParameter(point, parameters.at(i)).minimum(), float(i));
        QCOMPARE(parameters.size(), 12);
        // The codes skip 2, so callers have to loop over this list and not count from 0 to 4.
        QCOMPARE(Point::powerTypes(), QList<int>({0, 1, 3, 4}));
    }

    void refusedWiresAndPeriods()
    {
        Point point = defaultPoint(0);
        const Point before = point;
        // The value 3 is made by a cast because it is not one of the four wires that have
        // settings. Wire_PE, which is 16, and Wire_None, which is 0, are proper names but are
        // refused as well.
        const Wire wire3 = Wire(3);

        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 3");
        QCOMPARE(point.clamp(wire3), Clamps_None);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 16");
        point.setClamp(Wire_PE, Clamps_K12);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 3");
        const QPair<float, float> transducer = point.currentTransducer(wire3);
        // A refused transducer reads as a pair of NaN. NaN is not equal to itself, so the test has
        // to ask isnan().
        QVERIFY(std::isnan(transducer.first) && std::isnan(transducer.second));
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 0");
        point.setVoltageTransducer(Wire_None, 5.0f, 5.0f);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, ePeriod: 5");
        point.setRegistrationPeriod(RegistrationPeriod(5), Vtl15CmsTimeInterval());
        QTest::ignoreMessage(QtWarningMsg, "bad argument, ePeriod: 0");
        // A refused period reads as one whose start is disabled.
        QVERIFY(!point.registrationPeriod(RegistrationPeriod(0)).startEnabled());
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        // Only the selectors 0 and 1 exist, one for each of the two scale factors, so 2 is the
        // first one past the end.
        QVERIFY(std::isnan(point.scaleFactor(2)));
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: -1");
        point.setScaleFactor(-1, 3.0f);
        QTest::ignoreMessage(QtWarningMsg, "Invalid size: 3");
        QVERIFY(!point.setScaleFactors({1.0f, 2.0f, 3.0f}));
        // One comparison covers all the refused setters above: clamp, transducer, period, single
        // scale factor and list of factors.
        QCOMPARE(point, before);

        // An accepted selector does write, and only its own entry: the current factor is second,
        // so {1, 1} becomes {1, 2}.
        point.setScaleFactor(Point::ScaleFactor_Current, 2.0f);
        QCOMPARE(point.scaleFactors(), QVector<float>({1.0f, 2.0f}));
    }

    void pointsDifferingInOneDetailAreUnequal()
    {
        const Point base = defaultPoint(0);
        // Two points built separately are equal, so the differences found below come from the
        // single change made in each block.
        QCOMPARE(defaultPoint(0), base);

        Point harmonicLimit = base;
        Vtl15CmsR26En50160 en50160 = harmonicLimit.en50160();
        // The getters' results are changed as local copies and have to be set back, first the
        // limits into the record and then the record into the point. Index 48 is the last entry,
        // order 50, so a comparison that stops early would miss it.
        QVector<float> limits = en50160.harmonicsLimits();
        limits[48] = 0.1f;
        QVERIFY(en50160.setHarmonicsLimits(limits));
        harmonicLimit.setEn50160(en50160);
        QVERIFY(harmonicLimit != base);

        Point scale = base;
        scale.setScaleFactor(Point::ScaleFactor_Voltage, 1.5f);
        QVERIFY(scale != base);

        Point boundary = base;
        Vtl15CmsTimeInterval period = boundary.registrationPeriod(RegistrationPeriod_3);
        // Only a flag changes here and both dates stay the same, so equality has to look at the
        // flags too.
        period.setStopEnabled(true);
        boundary.setRegistrationPeriod(RegistrationPeriod_3, period);
        QVERIFY(boundary != base);

        Point notANumber = base;
        notANumber.setUvHysteresis(invalidFloat());
        QVERIFY(notANumber != notANumber);
        // Also inside lists that a copy shares with its original.
        Point sharedNaN = base;
        // The scale factors are a QVector, and a copied QVector shares its data. Its own
        // comparison calls two lists with shared data equal without looking at the elements, so
        // the point has to compare the floats one by one for the NaN to count.
        sharedNaN.setScaleFactor(Point::ScaleFactor_Current, invalidFloat());
        const Point sharedCopy = sharedNaN;
        QVERIFY(sharedCopy != sharedNaN);
    }

    void en50160HarmonicsLimitsNeedFortyNineValues()
    {
        // The defaults put values other than zero into the limits, so a refused list that cleared
        // them would be noticed.
        Vtl15CmsR26En50160 en50160;
        en50160.setDefaults();
        const QVector<float> before = en50160.harmonicsLimits();
        QTest::ignoreMessage(QtWarningMsg, "bad argument, vector.size != 49");
        // The 49 values stand for the orders 2 to 50. A list one short is refused as a whole and
        // is not filled up.
        QVERIFY(!en50160.setHarmonicsLimits(QVector<float>(48, 1.0f)));
        QCOMPARE(en50160.harmonicsLimits(), before);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, index: 8");
        QCOMPARE(en50160.tolerance(8), Vtl15CmsR26Tolerance());
    }

    void numberedPointComparesIndexAndSettings()
    {
        Vtl15CmsR26MeasurementPointNumbered a;
        a.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
        // Index 2 is point number 3, and the settings are the defaults for that same index.
        a.setMeasurementPoint(defaultPoint(2));
        Vtl15CmsR26MeasurementPointNumbered b = a;
        QCOMPARE(b.pointNumber().number(), 3);
        QCOMPARE(b, a);
        // The same index under another name: the name of the point number takes no part in the
        // comparison.
        Vtl15CmgMeasurementPointNumber renamed(2);
        renamed.setName(QStringLiteral("other"));
        b.setPointNumber(renamed);
        QCOMPARE(b, a);
        // The settings are still the same as in a, so the index alone makes the two unequal.
        b.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
        QVERIFY(b != a);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsR26MeasurementPoint)
#include "tst_vtl15cmsr26measurementpoint.moc"
