// Norm data model: the ranges that bound every stored value, the warnings and NaN answers for
// values a norm does not hold, and the kinds of norm derived from the parameter availability.

#include "VtlTest.h"

#include "NormData.h"
#include "NormParameters.h"

#include <cmath>

using Norms::NormData;
using Norms::NormEventsData;
using Norms::NormParameters;
using Norms::NormTimeIntervalData;
using Norms::NormTolerancesData;
using Vtl15::DiscreteRange;

// Pins down the rules of the plain norm data, without signals: which range bounds each value, what
// a setter refuses, and what a lookup answers when it has nothing to give. Setters report by bool
// whether they stored something new, while failed limit lookups answer NaN, many of them with a
// warning. Expected warnings are announced with ignoreMessage just before the call, and their text
// must match exactly, double spaces included. Some ranges depend on neighbouring values in the
// same norm, so the order of the setter calls within a test matters.
Q_DECLARE_METATYPE(QList<int>)

class TstNormData : public QObject
{
    Q_OBJECT

private slots:
    void toleranceRanges_data();
    void toleranceRanges();
    void toleranceRangeOfInvalidSign();
    void toleranceLookupFailures();
    void toleranceSetterKeepsRange();
    void timeIntervalRanges_data();
    void timeIntervalRanges();
    void eventThresholdRangesFollowEachOther();
    void eventLookupFailures();
    void interruptionClassesStayAscending();
    void boundaryTablesStayAscending();
    void limitLookupFailures_data();
    void limitLookupFailures();
    void maxHarmonicOrder_data();
    void maxHarmonicOrder();
    void kindsOfNorm_data();
    void kindsOfNorm();
    void parameterNames();
    void availabilityEquality();
};

// Sign 0 is the upper tolerance and sign 1 the lower. The rows sit on the edges between groups of
// types, for example lower tolerances existing for type 6 but not for type 7.
void TstNormData::toleranceRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sign");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");

    QTest::newRow("frequency plus") << 0 << 0 << 0.1 << 40.0 << 0.1;
    QTest::newRow("no-sync partial plus") << 3 << 0 << 0.1 << 40.0 << 0.1;
    QTest::newRow("voltage plus") << 5 << 0 << 0.1 << 20.0 << 0.1;
    QTest::newRow("plt plus") << 18 << 0 << 0.1 << 20.0 << 0.1;
    QTest::newRow("unbalance plus") << 36 << 0 << 0.1 << 10.0 << 0.1;
    QTest::newRow("thd plus") << 39 << 0 << 0.0 << 20.0 << 0.1;
    QTest::newRow("pst week plus") << 17 << 0 << 0.1 << 20.0 << 0.01;
    QTest::newRow("u0/u1 plus") << 38 << 0 << 0.0 << 10.0 << 0.1;
    // A type without a tolerance of its own answers a range of zeros and gives no warning.
    QTest::newRow("harmonics table has no tolerance") << 12 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("frequency week minus") << 0 << 1 << -20.0 << 0.0 << 0.1;
    QTest::newRow("frequency partial minus") << 1 << 1 << -10.0 << 0.0 << 0.1;
    QTest::newRow("voltage minus") << 4 << 1 << -100.0 << 0.0 << 0.1;
    QTest::newRow("percentile minus") << 6 << 1 << -20.0 << 0.1 << 0.1;
    QTest::newRow("minus above 6") << 7 << 1 << 0.0 << 0.0 << 0.0;
}

void TstNormData::toleranceRanges()
{
    QFETCH(int, type);
    QFETCH(int, sign);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QCOMPARE(NormTolerancesData::range(type, sign), DiscreteRange(minimum, maximum, step));
}

void TstNormData::toleranceRangeOfInvalidSign()
{
    QTest::ignoreMessage(QtWarningMsg, "invalid tolerance sign 2");
    // An invalid sign gives a default range, so a caller gets a value even after the warning.
    QCOMPARE(NormTolerancesData::range(0, 2), DiscreteRange());
}

void TstNormData::toleranceLookupFailures()
{
    const NormData data;
    QTest::ignoreMessage(QtWarningMsg, "wrong sign 3");
    QVERIFY(std::isnan(data.tolerances().tolerance(0, 3)));
    // Type 7 has no lower tolerance, so asking for one is a wrong call and warns. That differs
    // from the last case below, where the question is valid but the norm is empty.
    QTest::ignoreMessage(QtWarningMsg, "invalid tolerance sign with voltage type  7");
    QVERIFY(std::isnan(data.tolerances().tolerance(7, 1)));
    // A limit the norm does not hold is NaN without a message.
    QVERIFY(std::isnan(NormData::empty().tolerances().tolerance(5, 0)));
}

void TstNormData::toleranceSetterKeepsRange()
{
    NormTolerancesData tolerances;
    // The result is true only if the value was stored. False covers out of range, NaN and, as the
    // repeated -100 shows, a value that is already there, so false alone does not mean an error.
    QVERIFY(tolerances.setTolerance(5, 1, -100));
    QVERIFY(!tolerances.setTolerance(5, 1, -100.5));
    QVERIFY(!tolerances.setTolerance(5, 1, 0.5));
    QVERIFY(!tolerances.setTolerance(5, 1, std::nan("")));
    QVERIFY(!tolerances.setTolerance(5, 1, -100)); // unchanged
    // The refused calls in between must have left the first value in place.
    QCOMPARE(tolerances.tolerance(5, 1), -100.0);
    // A zero range must not let 0 in for a type without tolerances.
    QVERIFY(!tolerances.setTolerance(12, 0, 0));
    QVERIFY(!tolerances.setTolerance(8, 1, 0));
    // Only a lower tolerance was stored above, so the list for the upper sign stays empty unless
    // the refused 0 slipped in.
    QVERIFY(tolerances.toleranceTypes(0).isEmpty());
}

void TstNormData::timeIntervalRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    for (const int type : {1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 16, 19, 20, 28, 35, 37})
        QTest::newRow(qPrintable(QStringLiteral("percentage %1").arg(type)))
            << type << 0.1 << 100.0 << 0.1;
    // The one row with its own limits: it may be 0 and moves in steps of 0.01, while the
    // percentages start at 0.1.
    QTest::newRow("even factor") << 29 << 0.0 << 100.0 << 0.01;
}

void TstNormData::timeIntervalRanges()
{
    QFETCH(int, type);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QCOMPARE(NormTimeIntervalData::range(type), DiscreteRange(minimum, maximum, step));

    NormTimeIntervalData intervals;
    QVERIFY(intervals.setTimeInterval(type, maximum));
    // One step over the top must be refused: 100.1 for the percentages and 100.01 for type 29. The
    // comparison after it shows that the stored maximum survived.
    QVERIFY(!intervals.setTimeInterval(type, maximum + step));
    QCOMPARE(intervals.requiredPercentage(type), maximum);
}

// The thresholds bound one another, so each step here changes what the next one may set; moving a
// line changes the expected numbers.
void TstNormData::eventThresholdRangesFollowEachOther()
{
    NormData data;
    NormEventsData& events = data.events();
    QCOMPARE(events.thresholdRange(0), DiscreteRange(0, 20, 0.1));
    QCOMPARE(events.thresholdRange(1), DiscreteRange(-94, 0, 0.1));
    QCOMPARE(events.thresholdRange(2), DiscreteRange(-100, -10, 0.1));
    // The upper end is the distance between swell and dip threshold less 0.01: 10 - (-10) - 0.01 =
    // 19.99.
    QCOMPARE(events.thresholdRange(3).maximum(), 10.0 - (-10.0) - 0.01);
    QCOMPARE(events.thresholdRange(3).minimum(), 0.02);
    QCOMPARE(events.hysteresisRange(), DiscreteRange(0.01, 5 - 0.01, 0.01));

    // Moving the interruption threshold up narrows the dip range from below.
    QVERIFY(events.setThreshold(2, -50));
    QCOMPARE(events.thresholdRange(1).minimum(), -50.0);
    // The dip threshold may not fall below the interruption threshold, now -50, so -60 is refused
    // although it was allowed before the move.
    QVERIFY(!events.setThreshold(1, -60));
    // A large RVC threshold is capped at 90 and bounds the hysteresis at 10.
    QVERIFY(events.setThreshold(0, 20));
    QVERIFY(events.setThreshold(1, -40));
    // With swell at 20 and dip at -40 the upper end is 20 + 40 - 0.01 = 59.99, so this value sits
    // exactly on it. Without the two calls above it would be refused.
    QVERIFY(events.setThreshold(3, 59.99));
    // Following the RVC threshold alone would allow almost 60; the fixed cap of 10 takes over.
    QCOMPARE(events.hysteresisRange().maximum(), 10.0);
    QVERIFY(!events.setHysteresis(10.5));
    QVERIFY(events.setHysteresis(10));

    QTest::ignoreMessage(QtWarningMsg, "invalid event type 4");
    QCOMPARE(events.thresholdRange(4), DiscreteRange());
}

void TstNormData::eventLookupFailures()
{
    const NormData empty = NormData::empty();
    QTest::ignoreMessage(QtWarningMsg, "voltage event not found in m_thresholds 1");
    // A missing event threshold warns as well as answering NaN, unlike a missing tolerance, which
    // is silent.
    QVERIFY(std::isnan(empty.events().threshold(1)));
    QTest::ignoreMessage(QtWarningMsg, "Invalid voltage interruption type: 5");
    // The interruption classes run from 0 to 4, so 5 is the first invalid one.
    QVERIFY(std::isnan(NormData().events().interruptionTypeDuration(5)));
}

void TstNormData::interruptionClassesStayAscending()
{
    NormData data;
    NormEventsData& events = data.events();
    QCOMPARE(events.interruptionTypes(), (QList<int>{0, 1, 2, 3, 4}));
    // The range of a class is spanned by the durations of its two neighbours, which is what keeps
    // the table in rising order whatever single class is changed.
    QCOMPARE(events.interruptionTypeDurationRange(1).minimum(), events.interruptionTypeDuration(0));
    QCOMPARE(events.interruptionTypeDurationRange(1).maximum(), events.interruptionTypeDuration(2));
    QVERIFY(!events.setInterruptionTypeDuration(1, events.interruptionTypeDuration(2) + 1));
    // 120 lies between the neighbours' durations and is taken, after the value just above class 2
    // was refused.
    QVERIFY(events.setInterruptionTypeDuration(1, 120));
    QCOMPARE(events.interruptionTypeDuration(1), 120.0);
    // A class that does not exist is refused and not added as a sixth entry.
    QVERIFY(!events.setInterruptionTypeDuration(5, 1));
    QCOMPARE(NormEventsData::interruptionThresholdRange(), DiscreteRange(0, 1000, 0.1));
    QVERIFY(!events.setInterruptionThreshold(1000.5));
}

void TstNormData::boundaryTablesStayAscending()
{
    NormData data;
    NormTolerancesData& tolerances = data.tolerances();
    const double under = tolerances.frequencyInterval(1);
    const double normal = tolerances.frequencyInterval(2);
    // The first boundary has no lower neighbour, so its range starts at 0; likewise the last one,
    // type 4, ends at 100 further down.
    QCOMPARE(tolerances.frequencyIntervalRange(0).minimum(), 0.0);
    QCOMPARE(tolerances.frequencyIntervalRange(2),
             DiscreteRange(under, tolerances.frequencyInterval(3), 0.1));
    // Boundary 2 may move only between boundaries 1 and 3: 0.1 below boundary 1 is refused, while
    // 0.1 above its own old value is accepted.
    QVERIFY(!tolerances.setFrequencyInterval(2, under - 0.1));
    QVERIFY(tolerances.setFrequencyInterval(2, normal + 0.1));

    NormTolerancesData empty;
    QTest::ignoreMessage(QtWarningMsg,
                         "frequency interval not found in m_frequencyIntervalTolerance 0");
    // The setter changes boundaries that exist but does not create them: in an empty table even
    // the plausible 49 is refused, with a warning.
    QVERIFY(!empty.setFrequencyInterval(0, 49));
    QCOMPARE(empty.frequencyIntervalRange(4).maximum(), 100.0);
    QTest::ignoreMessage(QtWarningMsg, "Invalid frequency interval type: 5");
    QCOMPARE(empty.frequencyIntervalRange(5), DiscreteRange());
    QTest::ignoreMessage(QtWarningMsg,
                         "odd harmonics interval not found in m_oddHarmonicsIntervals 2");
    QVERIFY(!empty.setOddHarmonicsInterval(2, 10));
    QCOMPARE(NormTolerancesData::oddHarmonicsIntervalTypes().size(), 5);
    QCOMPARE(NormTolerancesData::smallOddHarmonicsIntervalTypes().size(), 3);
}

// The table column selects the lookup through the switch in limitLookupFailures, so the numbers
// here and the case labels there must be kept in step.
void TstNormData::limitLookupFailures_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");

    QTest::newRow("harmonic table") << 0 << 13 << "invalid harmonic table type: 13";
    QTest::newRow("harmonic order") << 1 << 49 << "harmonic not found in m_harmonicsTolerance 49";
    QTest::newRow("current table") << 2 << 12 << "invalid harmonic table type: 12";
    QTest::newRow("interharmonic")
        << 3 << 7 << "interharmonic not found in m_interharmonicsTolerance 7";
    // Two different failures of one lookup: 48 is not an odd number at all, while 3 in the next
    // row is a valid odd order for which the default norm holds no limit.
    QTest::newRow("odd number") << 4 << 48 << "invalid odd harmonic number:  48";
    QTest::newRow("odd missing") << 4 << 3
                                 << "odd harmonic not found in m_oddHarmonicLimitsTolerance 3";
    QTest::newRow("even number") << 5 << 0 << "invalid even harmonic number:  0";
    QTest::newRow("frequency interval") << 6 << 9 << "Invalid frequency interval type: 9";
    // The types of the odd harmonics intervals do not include 0, whereas 0 is a valid frequency
    // interval type.
    QTest::newRow("odd interval") << 7 << 0 << "Invalid odd harmonics interval type: 0";
}

void TstNormData::limitLookupFailures()
{
    QFETCH(int, table);
    QFETCH(int, key);
    QFETCH(QString, message);
    const NormData data;
    const NormTolerancesData& tolerances = data.tolerances();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    // Starts as an ordinary number, so the NaN checked at the end can only come from the lookup.
    double value = 0;
    switch (table) {
    case 0: value = tolerances.harmonicLimit(2, key); break;
    case 1: value = tolerances.harmonicLimit(key, NormParameters::HarmonicsPartial); break;
    case 2: value = tolerances.currentHarmonicLimit(2, key); break;
    case 3: value = tolerances.interharmonicLimit(key); break;
    case 4: value = tolerances.oddHarmonicLimit(key); break;
    case 5: value = tolerances.evenHarmonicLimit(key); break;
    case 6: value = tolerances.frequencyInterval(key); break;
    // Takes table 7, the last row of the data.
    default: value = tolerances.oddHarmonicsInterval(key); break;
    }
    QVERIFY(std::isnan(value));
}

void TstNormData::maxHarmonicOrder_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("order");
    QTest::newRow("25") << 0 << 25;
    QTest::newRow("40") << 1 << 40;
    QTest::newRow("50") << 2 << 50;
}

// The setter takes a code, not an order: 0, 1 and 2 stand for 25, 40 and 50.
void TstNormData::maxHarmonicOrder()
{
    QFETCH(int, code);
    QFETCH(int, order);
    NormTolerancesData tolerances;
    tolerances.setHarmonicMaxNumber(code);
    QCOMPARE(tolerances.maxHarmonicOrder(), order);
    QVERIFY(!tolerances.setHarmonicMaxNumber(3));
    // The refused code 3 must not disturb the code set before it.
    QCOMPARE(tolerances.harmonicMaxNumber(), code);
    QTest::ignoreMessage(QtWarningMsg, "invalid harmonic max number 7");
    // An unknown code falls back to 25 with a warning, since an int has no NaN to answer with.
    QCOMPARE(NormTolerancesData::maxHarmonicOrderOfCode(7), 25);
}

void TstNormData::kindsOfNorm_data()
{
    // A list can be a column type because of the metatype declaration at the top of this test.
    QTest::addColumn<QList<int>>("available");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");

    // The GOST kind needs all four of these types; the next row but one leaves out 15 and is no
    // longer GOST.
    const QList<int> gost = {7, 14, 15, 16};
    QTest::newRow("gost") << gost << "gost" << true;
    QTest::newRow("gost needs all four") << QList<int>{7, 14, 16} << "gost" << false;
    QTest::newRow("moldovan gost") << (gost + QList<int>{32}) << "moldovan" << true;
    QTest::newRow("gost without moldovan") << (gost + QList<int>{32}) << "gostOnly" << false;
    // Type 32 only refines the GOST kind, so without the four types it means nothing.
    QTest::newRow("moldovan marker without the gost set")
        << QList<int>{2, 3, 32} << "moldovan" << false;
    QTest::newRow("no-sync") << QList<int>{2, 3} << "noSync" << true;
    // Type 33 cancels a kind that the other types would give; it does the same for the unspecified
    // limits below, as 34 does for extended harmonics and 41 for odd harmonics.
    QTest::newRow("no-sync ecuadorian") << QList<int>{2, 3, 33} << "noSync" << false;
    QTest::newRow("limits not specified") << QList<int>{25} << "limits" << true;
    QTest::newRow("limits ecuadorian") << QList<int>{25, 33} << "limits" << false;
    QTest::newRow("extended harmonics") << QList<int>{23} << "extended" << true;
    QTest::newRow("extended micro") << QList<int>{23, 34} << "extended" << false;
    QTest::newRow("extended thresholds") << QList<int>{23, 24} << "thresholds" << true;
    QTest::newRow("thresholds need extended") << QList<int>{24} << "thresholds" << false;
    QTest::newRow("frequency interval") << QList<int>{27, 9, 24} << "interval" << true;
    // The same list as the row above without type 9, which shows that 9 is required.
    QTest::newRow("interval needs pst") << QList<int>{27, 24} << "interval" << false;
    QTest::newRow("odd harmonics") << QList<int>{29} << "odd" << true;
    QTest::newRow("odd harmonics ieee") << QList<int>{29, 41} << "odd" << false;
    QTest::newRow("ieee 69-161") << QList<int>{41, 42} << "ieee69" << true;
    // Types 42 and 43 only choose a voltage range within IEEE 519, so they count only together
    // with 41.
    QTest::newRow("ieee flag alone") << QList<int>{43} << "ieee161" << false;
    QTest::newRow("ieee above 161") << QList<int>{41, 43} << "ieee161" << true;
}

void TstNormData::kindsOfNorm()
{
    QFETCH(QList<int>, available);
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    NormData data = NormData::empty();
    // Each call must report a change, so a type listed twice in a row of the table would fail
    // here.
    for (const int type : available)
        QVERIFY(data.availability().setAvailable(NormParameters::Type(type), true));
    const QMap<QString, bool> kinds = {{"gost", data.isGostFamily()},
                                       {"moldovan", data.isMoldovanGost()},
                                       {"gostOnly", data.isGostWithoutMoldovan()},
                                       {"noSync", data.hasFrequencyNoSync()},
                                       {"limits", data.limitsNotSpecified()},
                                       {"extended", data.hasVoltageHarmonicsExtended()},
                                       {"thresholds", data.hasVoltageHarmonicsExtendedThresholds()},
                                       {"interval", data.hasFrequencyInterval()},
                                       {"odd", data.hasOddHarmonics()},
                                       {"ieee69", data.isIEEE519_69kV_161kV()},
                                       {"ieee161", data.isIEEE519Above161kV()}};
    // QMap::value answers false for an unknown key, so without this check a misspelt kind would
    // pass in the rows that expect false.
    QVERIFY(kinds.contains(kind));
    QCOMPARE(kinds.value(kind), expected);
}

void TstNormData::parameterNames()
{
    QCOMPARE(NormParameters::name(NormParameters::UnbalanceNegativePartial),
             QStringLiteral("voltageAsymmetry"));
    QCOMPARE(NormParameters::name(NormParameters::OddHarmonics),
             QStringLiteral("oddHarmonicsEvenFactor"));
    QCOMPARE(NormParameters::types().size(), 44);
    QSet<QString> names;
    for (const NormParameters::Type type : NormParameters::types()) {
        // Starts as a valid type, so the bool result and the comparison are both needed to show
        // that fromName really filled it in.
        NormParameters::Type back = NormParameters::FrequencyWeek;
        QVERIFY(NormParameters::fromName(NormParameters::name(type), back));
        QCOMPARE(back, type);
        names.insert(NormParameters::name(type));
    }
    // Equal to the number of types, so no two types share a name and the way back from a name is
    // unambiguous.
    QCOMPARE(names.size(), 44);
    NormParameters::Type unused = NormParameters::FrequencyWeek;
    // Lookup by name is case-sensitive: the real name is "IEEE519".
    QVERIFY(!NormParameters::fromName(QStringLiteral("ieee519"), unused));
    QVERIFY(NormParameters::name(44).isEmpty());
}

void TstNormData::availabilityEquality()
{
    Norms::NormParametersAvailabilityData a;
    Norms::NormParametersAvailabilityData b;
    QVERIFY(a.setAvailable(NormParameters::IEEE519, true));
    // A second identical call reports no change.
    QVERIFY(!a.setAvailable(NormParameters::IEEE519, true));
    QVERIFY(a != b);
    QVERIFY(a.setAvailable(NormParameters::IEEE519, false));
    // Switching a type on and off again must leave no trace; a leftover entry for it would make
    // two norms with the same parameters unequal.
    QVERIFY(a == b);
    // A number outside the known types is refused and reads as not available, so a cast from a
    // foreign int does no harm to the set.
    QVERIFY(!a.setAvailable(NormParameters::Type(99), true));
    QVERIFY(!a.isAvailable(NormParameters::Type(99)));
}

VTL_TEST_MAIN_CORE(TstNormData)
#include "tst_normdata.moc"
