// The observable norm: setters signal only real changes, changes of its parts are reported as
// the norm's own, copies stand alone, and standalone parts never refer to a norm that is gone.

#include "VtlTest.h"

#include "Norm.h"

#include <QtTest/QSignalSpy>

#include <cmath>
#include <memory>

using Norms::NormParameters;
using Vtl15::Norm;

// Tests the signals and the ownership of data around Norm, mostly by attaching a QSignalSpy and
// comparing its count after a series of setter calls. The parts reached through a norm, such as
// events() and tolerances(), write into that norm's data, and their changes appear as the norm's
// signalDataChanged. Copies and standalone parts hold data of their own and are checked by
// changing or destroying the norm they came from. Each test builds its own objects, so the slots
// share no state.
class TstNorm : public QObject
{
    Q_OBJECT

private slots:
    void settersSignalOnlyChanges();
    void partChangesAreTheNormsChanges();
    void outOfRangeValuesAreIgnored();
    void copiesStandAlone();
    void assignmentSignalsOnChange();
    void standaloneEventsKeepTheirOwnCopy();
    void parameterNamesAnswerTheReportKinds_data();
    void parameterNamesAnswerTheReportKinds();
    void kindsForwardToTheData();
};

void TstNorm::settersSignalOnlyChanges()
{
    Norm norm;
    // The spy has to exist before the first setter, as it counts only what is emitted after it is
    // attached. SIGNAL() names the signal as text, so a renamed signal is noticed at run time and
    // not by the compiler.
    QSignalSpy spy(&norm, SIGNAL(signalDataChanged()));
    norm.setTanPhi(0.4); // the default
    norm.setFifteenMinutesPowerRegistration(false);
    QCOMPARE(spy.count(), 0);
    norm.setTanPhi(0.5);
    norm.setTanPhi(0.5);
    norm.setFifteenMinutesPowerRegistration(true);
    norm.setFifteenMinutesTanPhiRegistration(true);
    norm.setPowerFactor(0.95);
    // Five calls but four signals: the second setTanPhi(0.5) finds the value already there.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(norm.tanPhi(), 0.5);
    QVERIFY(norm.fifteenMinutesPowerRegistration());
    QVERIFY(norm.fifteenMinutesTanPhiRegistration());
}

void TstNorm::partChangesAreTheNormsChanges()
{
    Norm norm;
    QSignalSpy spy(&norm, SIGNAL(signalDataChanged()));
    norm.timeInterval().setTimeInterval(13, 98);
    norm.events().setThreshold(1, -12);
    norm.events().setInterruptionLimit(120);
    norm.tolerances().setTolerance(NormParameters::FrequencyWeek, 0, 3);
    norm.tolerances().setHarmonicTolerance(25, 5.0);
    norm.tolerances().setControlSignalTolerance(4, 2);
    norm.availability().setAvailable(NormParameters::RVC, false);
    // One signal for each of the seven calls above, though they go through four different parts.
    // The reads that follow use norm.data() to show that the parts keep no private copy.
    QCOMPARE(spy.count(), 7);
    QCOMPARE(norm.data().timeIntervals().timeInterval(13), 98.0);
    QCOMPARE(norm.data().events().threshold(1), -12.0);
    QCOMPARE(norm.data().events().interruptionThreshold(), 120.0);
    QCOMPARE(norm.data().tolerances().harmonicLimit(25, NormParameters::HarmonicsPartial), 5.0);
    QCOMPARE(norm.tolerances().controlSignalTolerance(4), 2.0);
    QVERIFY(!norm.availability().isAvailable(NormParameters::RVC));

    // The hysteresis is stored without a signal.
    norm.events().setHysteresis(1.5);
    // The count stays at 7, so a listener that relies on signalDataChanged does not hear of a new
    // hysteresis and has to read it.
    QCOMPARE(spy.count(), 7);
    QCOMPARE(norm.data().events().hysteresis(), 1.5);
}

// Each call passes a value or index that is not allowed, such as 100.5 percent, a swell threshold
// of 21 where 20 is the top, or harmonic order 51. A refused call must leave no trace, neither a
// signal nor a stored value.
void TstNorm::outOfRangeValuesAreIgnored()
{
    Norm norm;
    QSignalSpy spy(&norm, SIGNAL(signalDataChanged()));
    norm.timeInterval().setTimeInterval(13, 100.5);
    norm.timeInterval().setTimeInterval(0, 50); // a week check has no interval
    norm.events().setThreshold(0, 21);
    norm.tolerances().setTolerance(NormParameters::VoltagePartial, 1, 1);
    norm.tolerances().setHarmonicTolerance(51, 1);
    norm.tolerances().setTangentTolerance(4, 1);
    norm.setPowerFactor(1.2);
    // NaN compares false with everything, so a range test written as "below minimum or above
    // maximum" would let it through.
    norm.setTanPhi(std::nan(""));
    QCOMPARE(spy.count(), 0);
    // Comparing with a fresh NormData covers all the setters at once, including any that would
    // store a value silently.
    QVERIFY(norm.data() == Norms::NormData());
    QVERIFY(std::isnan(norm.timeInterval().timeInterval(0)));
}

void TstNorm::copiesStandAlone()
{
    // Declared before the norm so that it is destroyed after it. In the opposite order the parent
    // would delete a child that lives on the stack.
    QObject owner;
    Norm original(&owner);
    original.events().setThreshold(0, 15);
    const Norm copy(original);
    // The copy takes the values but not the parent; otherwise owner would also try to delete the
    // copy.
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy == original);
    // The copy's parts work on the copy's data.
    original.events().setThreshold(0, 12);
    // Had the copy's events part still pointed at the original's data, this would read 12.
    QCOMPARE(copy.events().threshold(0), 15.0);
    QCOMPARE(original.events().threshold(0), 12.0);
}

void TstNorm::assignmentSignalsOnChange()
{
    Norm source;
    source.tolerances().setTolerance(NormParameters::PltPartial, 0, 0.8);
    Norm target;
    QSignalSpy spy(&target, SIGNAL(signalDataChanged()));
    target = source;
    target = source;
    // The first assignment brings in the 0.8 limit and signals; the second finds equal data and
    // stays silent.
    QCOMPARE(spy.count(), 1);
    QVERIFY(target == source);
    // Through the base assignment too.
    source.setTanPhi(1);
    Vtl15::Vtl15Ipg& base = target;
    // Both sides are seen as the base type here, so the base assignment is the one chosen. It must
    // still carry the norm's own data across and signal once, which raises the count to 2.
    base = static_cast<const Vtl15::Vtl15Ipg&>(source);
    QCOMPARE(target.tanPhi(), 1.0);
    QCOMPARE(spy.count(), 2);
}

void TstNorm::standaloneEventsKeepTheirOwnCopy()
{
    auto events = std::make_shared<Vtl15::NormEvents>();
    // Before bind() a standalone part answers with the default norm's values.
    QCOMPARE(events->threshold(2), Norms::NormData().events().threshold(2));
    {
        // The inner block ends the norm's life while the events part lives on, which is the case
        // under test.
        Norm norm;
        norm.events().setThreshold(2, -90);
        norm.events().setThreshold(3, 4);
        QSignalSpy spy(events.get(), SIGNAL(signalDataChanged()));
        events->bind(norm);
        events->bind(norm);
        // Binding the same norm twice signals once, since the second call brings no new values.
        QCOMPARE(spy.count(), 1);
    }
    // The norm is gone; the bound events still answer.
    QCOMPARE(events->threshold(2), -90.0);
    // Threshold 3 is the RVC threshold: the 4 set through the norm by index comes back here by
    // name.
    QCOMPARE(events->data().rvcThreshold(), 4.0);
    QCOMPARE(events->classLimitRange(0).minimum(), 0.0);
    QCOMPARE(Vtl15::NormEvents::interruptionTypes().size(), 5);
}

// The names are fixed text and cannot be derived from the enumerators: UnbalanceNegativePartial
// answers to "voltageAsymmetry" and OddHarmonics to "oddHarmonicsEvenFactor". Some begin with a
// capital and some do not.
void TstNorm::parameterNamesAnswerTheReportKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("asymmetry") << int(NormParameters::UnbalanceNegativePartial)
                               << "voltageAsymmetry";
    QTest::newRow("negative week")
        << int(NormParameters::UnbalanceNegativeWeek) << "unbalanceNegativeWeek";
    QTest::newRow("zero partial") << int(NormParameters::UnbalanceZeroPartial)
                                  << "unbalanceZeroPartial";
    QTest::newRow("zero week") << int(NormParameters::UnbalanceZeroWeek) << "unbalanceZeroWeek";
    QTest::newRow("moldovan") << int(NormParameters::MoldovanGost) << "MoldovanGost";
    QTest::newRow("percentile") << int(NormParameters::VoltagePercentile) << "voltagePercentile";
    QTest::newRow("extended") << int(NormParameters::VoltageHarmonicsExtended)
                              << "voltageHarmonicsExtended";
    QTest::newRow("thresholds") << int(NormParameters::VoltageHarmonicsExtendedThresholds)
                                << "voltageHarmonicsExtendedThresholds";
    QTest::newRow("micro") << int(NormParameters::Microinstallations) << "microinstallations";
    QTest::newRow("interval") << int(NormParameters::FrequencyInterval) << "frequencyInterval";
    QTest::newRow("pst") << int(NormParameters::PstPartial) << "pstPartial";
    QTest::newRow("even factor") << int(NormParameters::OddHarmonics) << "oddHarmonicsEvenFactor";
    QTest::newRow("ieee") << int(NormParameters::IEEE519) << "IEEE519";
    QTest::newRow("ieee 69") << int(NormParameters::IEEE519_hv_69kV_161kV)
                             << "IEEE519_hv_69kV_161kV";
    QTest::newRow("ieee 161") << int(NormParameters::IEEE519_hv_161kV) << "IEEE519_hv_161kV";
    QTest::newRow("no-sync week") << int(NormParameters::FrequencyNoSyncWeek)
                                  << "frequencyNoSyncWeek";
    QTest::newRow("no-sync partial")
        << int(NormParameters::FrequencyNoSyncPartial) << "frequencyNoSyncPartial";
    QTest::newRow("ecuadorian") << int(NormParameters::EcuadorianEn50160) << "EcuadorianEn50160";
    QTest::newRow("limits") << int(NormParameters::LimitsNotSpecified) << "limitsNotSpecified";
    QTest::newRow("nec") << int(NormParameters::Nec22087) << "Nec22087";
}

void TstNorm::parameterNamesAnswerTheReportKinds()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    // An empty norm has no parameter switched on, so the name can become known only through the
    // setAvailable call below.
    Norm norm(Norms::NormData::empty());
    QVERIFY(!norm.hasParameter(name));
    norm.availability().setAvailable(NormParameters::Type(type), true);
    QVERIFY(norm.hasParameter(name));
    // Names are case-sensitive.
    QString otherCase = name;
    // Flips just the first letter, turning "pstPartial" into "PstPartial" and "IEEE519" into
    // "iEEE519". This works because each name in the table begins with a letter.
    otherCase[0] = otherCase[0].isUpper() ? otherCase[0].toLower() : otherCase[0].toUpper();
    QVERIFY(!norm.hasParameter(otherCase));
}

void TstNorm::kindsForwardToTheData()
{
    Norm norm(Norms::NormData::empty());
    // These five together give the GOST kind, both unbalance checks and limits taken from medium
    // voltage; the norm and its availability part must agree on the GOST answer.
    for (const NormParameters::Type type :
         {NormParameters::UnbalanceNegativePartial, NormParameters::UnbalanceNegativeWeek,
          NormParameters::UnbalanceZeroPartial, NormParameters::UnbalanceZeroWeek,
          NormParameters::LimitsNotSpecified})
        norm.availability().setAvailable(type, true);
    QVERIFY(norm.isGost());
    QVERIFY(norm.evaluatesBothUnbalances());
    QVERIFY(norm.availability().isGost());
    QVERIFY(norm.takesLimitsFromMediumVoltage());
    QVERIFY(!norm.isIeee519());
    norm.availability().setAvailable(NormParameters::EcuadorianEn50160, true);
    // The Ecuadorian parameter overrides LimitsNotSpecified, which is still switched on at this
    // point.
    QVERIFY(!norm.takesLimitsFromMediumVoltage());
    QVERIFY(norm.isEcuadorian());
}

VTL_TEST_MAIN_CORE(TstNorm)
#include "tst_norm.moc"
