/*
 * Exercises the general recording settings: mains system, frequency, nominal voltage, clamps,
 * transducers, averaging, norms and the neutral options. Setters store codes and may adjust
 * settings that depend on them, while many getters work out an effective value from the stored
 * code, the attached analyzer and the selected norm. The same stored code can therefore read
 * differently once another setting changes, and the order of the setter calls matters in several
 * tests. Beside the values, the tests count change signals: a real change gives one signal even if
 * it alters several settings, and copying a section gives none.
 */
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CpsGeneral.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>

#include <cmath>
#include <functional>

using namespace Vtl15;
using NP = Norms::NormParameters;

namespace {

// The key under which a test registers a norm in the fake source and selects it in the section;
// both sides must use the same text.
const QString kNorm = QStringLiteral("norm.xml");

} // namespace

class TstVtl15CpsGeneral : public QObject
{
    Q_OBJECT

private slots:
    // There is no init() slot: a test that needs a section builds its own. The analyzer is
    // declared before the section, which keeps a pointer to it, and so is destroyed after it.
    void defaults();
    void dcFoldsMains_data();
    void dcFoldsMains();
    void dcDisablesTransducers();
    void aronMainsNeedAllowedClamps_data();
    void aronMainsNeedAllowedClamps();
    void applyMainsTypeFits_data();
    void applyMainsTypeFits();
    void setNominalVoltageValue_data();
    void setNominalVoltageValue();
    void phaseToPhaseValueToCode_data();
    void phaseToPhaseValueToCode();
    void phaseToPhaseVoltageOfCode_data();
    void phaseToPhaseVoltageOfCode();
    void mainsNeutral_data();
    void mainsNeutral();
    void nominalFrequency_data();
    void nominalFrequency();
    void additionalAveragingAndRegistrationMode_data();
    void additionalAveragingAndRegistrationMode();
    void firmwareAtLeastSpecVersion_data();
    void firmwareAtLeastSpecVersion();
    void effectiveNominalVoltage_data();
    void effectiveNominalVoltage();
    void averagingTimeList_data();
    void averagingTimeList();
    void averagingTimeFixedRules();
    void registrationStandardMode_data();
    void registrationStandardMode();
    void measureSetCode_data();
    void measureSetCode();
    void clampsNominalCurrent_data();
    void clampsNominalCurrent();
    void neutralOptions();
    void neutralOptionsNeedEveryCondition_data();
    void neutralOptionsNeedEveryCondition();
    void signalsOncePerChange_data();
    void signalsOncePerChange();
    void bubblesFromMembers();
    void assignmentCopiesSilently();
};

// Looks at the section twice, before and after an analyzer is attached, because part of the
// answers come from the analyzer.
void TstVtl15CpsGeneral::defaults()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    QCOMPARE(general.analyzerType(), -1);
    // 255 stands for an averaging time that was not set. Without an analyzer there is no list to
    // resolve it against, so the stored code comes back.
    QCOMPARE(int(general.averagingTime(0)), 255);

    general.setAnalyzer(&analyzer);
    QCOMPARE(int(general.mainsType()), 3);
    QCOMPARE(int(general.nominalFrequencyCode()), 0);
    QCOMPARE(general.effectiveNominalFrequency(), 50.0);
    QCOMPARE(int(general.startMode()), 1);
    QCOMPARE(int(general.clampsTypeStored()), 0);
    // averagingCode() is the stored code and stays at 255, whereas averagingTime(0) further down
    // resolves it against the analyzer's list and answers 13.
    QCOMPARE(int(general.averagingCode()), 255);
    QCOMPARE(int(general.additionalAveragingCode()), 255);
    QCOMPARE(general.harmonicsOrder(), 50);
    QCOMPARE(general.isEn50160(), false);
    QVERIFY(general.normName().isEmpty());
    QCOMPARE(general.nominalVoltageCode(), 64);
    QCOMPARE(general.passivePowerMethod(), 1);
    QCOMPARE(int(general.voltageAveragingCode()), 1);
    QCOMPARE(int(general.currentAveragingCode()), 1);
    QCOMPARE(general.isFirmwareLevelA(), true);
    QCOMPARE(general.isFirmwareLevelB(), true);
    QCOMPARE(general.isFirmwareSupported(), false);
    QCOMPARE(general.registrationModeRead(), 0);
    // A rating that was not entered is NaN, not 0, so it cannot be taken for a real rating.
    QVERIFY(std::isnan(general.voltageTransducer().primary()));
    QVERIFY(std::isnan(general.currentTransducer().secondary()));
    QVERIFY(general.minimumCurrent().values().isEmpty());
    // The last permitted code of the analyzer's list.
    QCOMPARE(int(general.averagingTime(0)), 13);
    QCOMPARE(general.registrationStandardMode(), RegistrationStandardMode::Disabled);
}

// DC exists on single phase (1) and split phase (2) systems; the other rows fold to 1 when DC is
// chosen.
void TstVtl15CpsGeneral::dcFoldsMains_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("expected");
    QTest::newRow("wye N") << 3 << 1;
    QTest::newRow("split phase kept") << 2 << 2;
    QTest::newRow("delta") << 4 << 1;
    QTest::newRow("single phase") << 1 << 1;
}

void TstVtl15CpsGeneral::dcFoldsMains()
{
    QFETCH(int, mains);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setMainsType(quint8(mains));
    // Attached after the setup, so that it counts the change of frequency alone.
    QSignalSpy spy(&general, SIGNAL(signalDataChanged()));
    general.setNominalFrequency(2);
    QCOMPARE(int(general.mainsType()), expected);
    QVERIFY(general.isDc());
    // The frequency and the mains type may both change in this call, but listeners hear of it
    // once, with both already in place.
    QCOMPARE(spy.count(), 1);
    QVERIFY(std::isnan(general.effectiveNominalFrequency()));
}

// Transducers have no effect on DC. The test sets up both at 50 Hz, checks that they scale, and
// then switches to DC.
void TstVtl15CpsGeneral::dcDisablesTransducers()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setClampsType(5);
    general.setNominalVoltage(230);
    general.voltageTransducer().setChecked(true);
    general.voltageTransducer().setPrimary(15000);
    general.voltageTransducer().setSecondary(100);
    general.currentTransducer().setChecked(true);
    general.currentTransducer().setPrimary(1000);
    general.currentTransducer().setSecondary(5);
    // With the transducer in use, the nominal voltage is its primary rating and not the code 230.
    QCOMPARE(general.effectiveNominalVoltage(true), 15000.0);
    QCOMPARE(general.currentTransducer().ratio(), 200.0);

    general.setNominalFrequency(2);
    // isChecked() answers whether the transducer is in effect, isUsed() what the user chose; only
    // the first turns false on DC.
    QVERIFY(!general.voltageTransducer().isChecked());
    // An inactive transducer has the ratio 1, so code that multiplies by the ratio needs no
    // special case.
    QCOMPARE(general.voltageTransducer().ratio(), 1.0);
    QCOMPARE(general.currentTransducer().ratio(), 1.0);
    // The primary rating no longer counts, and the answer returns to the voltage code.
    QCOMPARE(general.effectiveNominalVoltage(true), 230.0);
    // The user's choice is kept for when the transducer is available again.
    QVERIFY(general.voltageTransducer().isUsed());
}

// Mains types 6 and 7 need clamps that the analyzer allows and otherwise fall back to 4 and 5. The
// column "change" selects the setter that has to trigger the check: 0 for the frequency, 1 for the
// start mode, 2 for the clamps.
void TstVtl15CpsGeneral::aronMainsNeedAllowedClamps_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("delta aron, frequency") << 6 << 0 << 4;
    QTest::newRow("delta aron, start mode") << 6 << 1 << 4;
    QTest::newRow("delta aron, clamps") << 6 << 2 << 4;
    QTest::newRow("wye aron, clamps") << 7 << 2 << 5;
    QTest::newRow("delta kept") << 4 << 2 << 4;
}

void TstVtl15CpsGeneral::aronMainsNeedAllowedClamps()
{
    QFETCH(int, mains);
    QFETCH(int, change);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setMainsType(quint8(mains));
    // Clamps 9 are not on the analyzer's lists.
    if (change == 0) {
        // Clamps 1 are allowed at first. The list is emptied just before the frequency is set, so
        // the fallback can come only from that last call.
        general.setClampsType(1);
        general.setMainsType(quint8(mains));
        analyzer.clamps[1] = {};
        general.setNominalFrequency(1);
    } else if (change == 1) {
        general.setClampsType(9);
        // Choosing clamps 9 has already folded the mains, so the type is put back to give the
        // start mode something to check.
        general.setMainsType(quint8(mains));
        general.setStartMode(2);
    } else {
        general.setClampsType(9);
    }
    QCOMPARE(int(general.mainsType()), expected);

    // The opposite case: with clamps 9 on both lists, a change of start mode must leave types 6
    // and 7 alone.
    general.setMainsType(quint8(mains));
    analyzer.clamps[0] = {1, 9};
    analyzer.clamps[1] = {1, 9};
    general.setStartMode(3);
    QCOMPARE(int(general.mainsType()), mains);
}

// applyMainsType() fits the requested type to the clamps and the frequency before storing it.
// setMainsType() does not: the voltage tests rely on it to keep a delta on DC.
void TstVtl15CpsGeneral::applyMainsTypeFits_data()
{
    QTest::addColumn<int>("clamps");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("expected");
    QTest::newRow("delta aron, clamps allowed") << 1 << 0 << 6 << 6;
    QTest::newRow("delta aron, clamps not allowed") << 9 << 0 << 6 << 4;
    QTest::newRow("wye aron, clamps not allowed") << 9 << 0 << 7 << 5;
    QTest::newRow("wye on DC") << 0 << 2 << 5 << 1;
}

void TstVtl15CpsGeneral::applyMainsTypeFits()
{
    QFETCH(int, clamps);
    QFETCH(int, frequency);
    QFETCH(int, mains);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // The frequency and clamps are set before the mains type, because the request is fitted to
    // what is stored at that moment.
    general.setNominalFrequency(quint8(frequency));
    general.setClampsType(quint8(clamps));
    // No row expects type 2, so the first request is a real change and gives one signal.
    general.setMainsType(2);
    QSignalSpy changed(&general, SIGNAL(signalDataChanged()));
    general.applyMainsType(quint8(mains));
    QCOMPARE(int(general.mainsType()), expected);
    QCOMPARE(changed.count(), expected == 2 ? 0 : 1);
    // Asking again for a type that does not fit is fitted to the same result, so nothing changes
    // and no signal follows, even though the requested number differs from the stored one.
    general.applyMainsType(quint8(mains));
    QCOMPARE(changed.count(), expected == 2 ? 0 : 1);
}

// The voltage entered is what the mains shows. With a neutral it must itself be a permitted code;
// without one it is a phase-to-phase voltage and is converted, 400 to 230. An expected 64 is the
// default code and marks a refused value.
void TstVtl15CpsGeneral::setNominalVoltageValue_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("volts");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("warns");
    QTest::newRow("delta 400 is 230") << 4 << 0 << 400.0 << 230 << false;
    QTest::newRow("wye N 400 is 400") << 3 << 0 << 400.0 << 400 << false;
    QTest::newRow("wye N 690 refused") << 3 << 0 << 690.0 << 64 << true;
    QTest::newRow("wye N 230") << 3 << 0 << 230.0 << 230 << false;
    // A delta accepts both 120 and 208, and both end up as code 120.
    QTest::newRow("delta 120 is 120") << 4 << 0 << 120.0 << 120 << false;
    QTest::newRow("delta 208 is 120") << 4 << 0 << 208.0 << 120 << false;
    QTest::newRow("delta 220 AC is 127") << 4 << 0 << 220.0 << 127 << false;
    // On DC there is no conversion, so the same 220 V that gives 127 on AC stays 220.
    QTest::newRow("delta 220 DC is 220") << 4 << 2 << 220.0 << 220 << false;
    QTest::newRow("delta 830") << 4 << 0 << 830.0 << 480 << false;
    QTest::newRow("single phase DC 24") << 1 << 2 << 24.0 << 24 << false;
    // The permitted codes of a single phase system depend on the current: 24 V is accepted on DC
    // and refused on AC, 230 V is refused on DC.
    QTest::newRow("single phase DC 230 refused") << 1 << 2 << 230.0 << 64 << true;
    QTest::newRow("single phase AC 24 refused") << 1 << 0 << 24.0 << 64 << true;
    QTest::newRow("fraction refused") << 4 << 0 << 400.5 << 64 << true;
    QTest::newRow("NaN refused") << 3 << 0 << std::nan("") << 64 << true;
    // The value is far beyond the range of int. Such a conversion is undefined in C++, so the size
    // has to be checked before the cast.
    QTest::newRow("huge refused") << 3 << 0 << 1.0e300 << 64 << true;
}

void TstVtl15CpsGeneral::setNominalVoltageValue()
{
    QFETCH(int, mains);
    QFETCH(int, frequency);
    QFETCH(double, volts);
    QFETCH(int, expected);
    QFETCH(bool, warns);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNominalFrequency(quint8(frequency));
    // The mains type comes after the frequency because choosing DC folds a delta or wye to single
    // phase; the other way round the DC row for the delta would test type 1.
    general.setMainsType(quint8(mains));
    QSignalSpy spy(&general, SIGNAL(signalDataChanged()));
    // The message is matched by its beginning, so the test does not depend on how a NaN or 1e300
    // is printed.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid nominal voltage value "));
    general.setNominalVoltageValue(volts);
    QCOMPARE(general.nominalVoltageCode(), expected);
    // A refused value leaves the section unchanged and silent; an accepted one signals once.
    QCOMPARE(spy.count(), expected != 64 ? 1 : 0);
}

// Without a neutral a voltage is phase-to-phase; every row of the conversion table.
void TstVtl15CpsGeneral::phaseToPhaseValueToCode_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("volts");
    QTest::addColumn<int>("expected");
    // For most pairs the code is about the voltage divided by the square root of 3, 400 / 1.732 =
    // 230.9 giving 230, but the codes are nominal values and not exact results, so a table is
    // needed. 24, 48, 72 and 120 map to themselves.
    const int rows[][2] = {{24, 24},   {48, 48},   {72, 72},   {100, 58},  {110, 64},  {120, 120},
                           {190, 110}, {200, 115}, {208, 120}, {220, 127}, {230, 133}, {380, 220},
                           {400, 230}, {415, 240}, {440, 254}, {460, 265}, {480, 277}, {500, 290},
                           {600, 346}, {690, 400}, {800, 462}, {830, 480}};
    for (const auto& row : rows) {
        QTest::newRow(qPrintable(QStringLiteral("%1 V at 50 Hz").arg(row[0])))
            << 0 << double(row[0]) << row[1];
    }
    QTest::newRow("220 V on DC") << 2 << 220.0 << 220;
    QTest::newRow("400 V at 60 Hz") << 1 << 400.0 << 230;
}

void TstVtl15CpsGeneral::phaseToPhaseValueToCode()
{
    QFETCH(int, frequency);
    QFETCH(double, volts);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setMainsType(5);
    general.setNominalFrequency(quint8(frequency));
    // DC folds the mains to single phase; the delta is set again so that there is no neutral.
    general.setMainsType(4);
    // Starts from 462 and not from the default 64, so that the row for 110 V, which expects 64,
    // proves that a code was stored.
    general.setNominalVoltage(462);
    general.setNominalVoltageValue(volts);
    QCOMPARE(general.nominalVoltageCode(), expected);
}

// Every code of the nominal-voltage table and its phase-to-phase voltage.
void TstVtl15CpsGeneral::phaseToPhaseVoltageOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("expected");
    // The reverse of the table above for the codes that have a phase-to-phase voltage. 120 V was
    // also accepted as an input for code 120, but the way back gives 208.
    const int rows[][2] = {{58, 100},  {64, 110},  {110, 190}, {115, 200}, {120, 208}, {127, 220},
                           {133, 230}, {220, 380}, {230, 400}, {240, 415}, {254, 440}, {265, 460},
                           {277, 480}, {290, 500}, {346, 600}, {400, 690}, {462, 800}, {480, 830}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << double(row[1]);
    // 24, 48 and 72 are accepted as voltages, yet they have no phase-to-phase counterpart. The
    // result is NaN with the same warning as for 231, which is no code, so NaN here does not tell
    // the two cases apart.
    QTest::newRow("24 has none") << 24 << std::nan("");
    QTest::newRow("48 has none") << 48 << std::nan("");
    QTest::newRow("72 has none") << 72 << std::nan("");
    QTest::newRow("not a code") << 231 << std::nan("");
}

void TstVtl15CpsGeneral::phaseToPhaseVoltageOfCode()
{
    QFETCH(int, code);
    QFETCH(double, expected);
    if (std::isnan(expected)) {
        // The message names the code, so it is built from the row. It has to be announced before
        // the call that prints it.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid nominal voltage: %1").arg(code)));
        QVERIFY(std::isnan(Vtl15CpsGeneral::phaseToPhaseVoltage(code)));
        return;
    }
    QCOMPARE(Vtl15CpsGeneral::phaseToPhaseVoltage(code), expected);
    QVERIFY(Vtl15CpsGeneral::isNominalVoltageCode(code));

    // A delta records the phase-to-phase value as nominal, a wye the code itself.
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNominalVoltage(code);
    // The section starts as mains type 3, a wye with neutral, where code 230 means 230 V. As a
    // delta the same stored code means 400 V.
    QCOMPARE(general.nominalVoltageOfMains(), double(code));
    general.setMainsType(4);
    QCOMPARE(general.nominalVoltageOfMains(), expected);
}

void TstVtl15CpsGeneral::mainsNeutral_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("neutral");
    // Entry i belongs to mains type i + 1, since the types start at 1. Types 1, 2, 3, 8 and 10
    // have a neutral. The loop below runs to 12, the number of entries, and the two must stay
    // equal.
    const bool neutral[] = {true,  true, true,  false, false, false,
                            false, true, false, true,  false, false};
    for (int mains = 1; mains <= 12; ++mains)
        QTest::newRow(qPrintable(QString::number(mains))) << mains << neutral[mains - 1];
}

void TstVtl15CpsGeneral::mainsNeutral()
{
    QFETCH(int, mains);
    QFETCH(bool, neutral);
    QCOMPARE(Vtl15CpsGeneral::mainsTypeHasNeutral(quint8(mains)), neutral);
}

// DC and an unknown code both give NaN, but DC is a valid choice and stays silent while the
// unknown code warns. Callers that need to tell them apart use isDc().
void TstVtl15CpsGeneral::nominalFrequency_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("hertz");
    QTest::newRow("50 Hz") << 0 << 50.0;
    QTest::newRow("60 Hz") << 1 << 60.0;
    QTest::newRow("DC") << 2 << std::nan("");
    QTest::newRow("not a code") << 3 << std::nan("");
}

void TstVtl15CpsGeneral::nominalFrequency()
{
    QFETCH(int, code);
    QFETCH(double, hertz);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNominalFrequency(quint8(code));
    if (code > 2)
        QTest::ignoreMessage(QtWarningMsg, "invalid nominal frequency: 3");
    const double actual = general.effectiveNominalFrequency();
    if (std::isnan(hertz))
        QVERIFY(std::isnan(actual));
    else
        QCOMPARE(actual, hertz);
    QCOMPARE(general.isDc(), code == 2);
}

// The additional averaging sets the registration mode sent to the analyzer, and a mode read back
// fixes the additional averaging: both tables row by row.
void TstVtl15CpsGeneral::additionalAveragingAndRegistrationMode_data()
{
    // The column "mode" is the registration mode after the write, starting from 0. Codes 4, 5, 6,
    // 7 and 9 select the modes 7, 4, 8, 9 and 10; codes 8 and 13 have no mode of their own and
    // leave the 0.
    QTest::addColumn<int>("additional");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("effective");
    // Mode 0 before the write: codes outside the table leave it.
    QTest::newRow("1 s") << 4 << 7 << 4;
    QTest::newRow("3 s") << 5 << 4 << 5;
    QTest::newRow("5 s") << 6 << 8 << 6;
    QTest::newRow("10 s") << 7 << 9 << 7;
    QTest::newRow("30 s") << 9 << 10 << 9;
    QTest::newRow("15 s leaves the mode") << 8 << 0 << 8;
    QTest::newRow("10 min leaves the mode") << 13 << 0 << 13;
}

void TstVtl15CpsGeneral::additionalAveragingAndRegistrationMode()
{
    QFETCH(int, additional);
    QFETCH(int, mode);
    QFETCH(int, effective);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setAdditionalAveragingTime(quint8(additional));
    QCOMPARE(int(general.additionalAveragingCode()), additional);
    QCOMPARE(general.registrationModeRead(), mode);
    // In the rows that set a mode, the mode leads back to the same code, so the effective and the
    // stored averaging agree.
    QCOMPARE(int(general.additionalAveragingTime()), effective);

    // A mode read from an analyzer fixes the averaging whatever code is stored.
    const int fixedByMode[][2] = {{4, 5}, {7, 4}, {8, 6}, {9, 7}, {10, 9}};
    for (const auto& row : fixedByMode) {
        general.setRegistrationModeRead(row[0]);
        QCOMPARE(int(general.additionalAveragingTime()), row[1]);
        // Kind 2 takes its averaging from the same rule, so it must follow the mode as well.
        QCOMPARE(int(general.averagingTime(2)), row[1]);
    }
    // These modes force nothing. The stored code shows through again, which proves that the loop
    // above overrode it without overwriting it.
    for (const int free : {0, 1, 2, 3, 5, 6}) {
        general.setRegistrationModeRead(free);
        QCOMPARE(int(general.additionalAveragingTime()), additional);
    }
}

// Firmware versions compare part by part as numbers; a version not known never passes.
void TstVtl15CpsGeneral::firmwareAtLeastSpecVersion_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("expected");
    QTest::newRow("equal") << "1.30"
                           << "1.30" << true;
    QTest::newRow("above") << "1.30"
                           << "1.31" << true;
    QTest::newRow("below") << "1.30"
                           << "1.29" << false;
    // Compared as numbers, minor version 10 is above 9. Compared as text, "1.10" would sort below
    // "1.9" and both of these rows would turn round.
    QTest::newRow("two-digit minor above one-digit") << "1.9"
                                                     << "1.10" << true;
    QTest::newRow("one-digit minor below two-digit") << "1.10"
                                                     << "1.9" << false;
    QTest::newRow("higher major") << "1.99"
                                  << "2.00" << true;
    QTest::newRow("unknown firmware") << "1.30"
                                      << "" << false;
    QTest::newRow("no required version") << ""
                                         << "1.00" << true;
}

void TstVtl15CpsGeneral::firmwareAtLeastSpecVersion()
{
    QFETCH(QString, required);
    QFETCH(QString, firmware);
    QFETCH(bool, expected);
    FakeGeneralAnalyzer analyzer;
    analyzer.requiredVersion = required;
    Vtl15CpsGeneral general;
    general.setFirmwareVersion(firmware);
    // The required version comes from the analyzer. Before one is attached there is nothing to
    // compare with, and the answer is false whatever the firmware.
    QVERIFY(!general.isFirmwareAtLeastSpecVersion());
    general.setAnalyzer(&analyzer);
    QCOMPARE(general.isFirmwareAtLeastSpecVersion(), expected);
}

// Three sources compete for the voltage: a transducer with a ratio other than 1, the code itself
// for phase-to-neutral, and the code's phase-to-phase counterpart, 230 giving 400. Split phase is
// a case of its own, as its two halves add up: 2 * 230 = 460.
void TstVtl15CpsGeneral::effectiveNominalVoltage_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("phaseToNeutral");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("warns");
    // A checked voltage transducer's rating (primary, secondary); NaN, NaN leaves it unchecked.
    QTest::addColumn<double>("primary");
    QTest::addColumn<double>("secondary");
    const double none = std::nan("");
    QTest::newRow("delta 230 phase-to-phase")
        << 4 << 230 << false << 400.0 << false << none << none;
    QTest::newRow("delta 230 phase-to-neutral")
        << 4 << 230 << true << 230.0 << false << none << none;
    QTest::newRow("split phase 230") << 2 << 230 << false << 460.0 << false << none << none;
    QTest::newRow("wye 120") << 3 << 120 << false << 208.0 << false << none << none;
    // Code 24 is valid but has no phase-to-phase voltage, so this question gives NaN and a
    // warning.
    QTest::newRow("24 has no phase-to-phase") << 3 << 24 << false << none << true << none << none;
    QTest::newRow("invalid code") << 3 << 65 << true << none << true << none << none;
    QTest::newRow("transducer primary whatever the kind")
        << 4 << 230 << false << 15000.0 << false << 15000.0 << 100.0;
    // A rating of 100 to 100 scales nothing, so the primary is not taken as the nominal voltage
    // and code 230 on a delta answers 400.
    QTest::newRow("transducer 1:1 falls back to the code")
        << 4 << 230 << false << 400.0 << false << 100.0 << 100.0;
    // With no secondary there is no ratio to calculate, but the primary alone is enough to name
    // the nominal voltage.
    QTest::newRow("transducer without secondary gives its primary")
        << 3 << 230 << true << 20000.0 << false << 20000.0 << none;
}

void TstVtl15CpsGeneral::effectiveNominalVoltage()
{
    QFETCH(int, mains);
    QFETCH(int, code);
    QFETCH(bool, phaseToNeutral);
    QFETCH(double, expected);
    QFETCH(bool, warns);
    QFETCH(double, primary);
    QFETCH(double, secondary);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setMainsType(quint8(mains));
    // The setter takes the number as it is, even 65, which is no code. The warning is expected
    // from the read further down.
    general.setNominalVoltage(code);
    // A NaN primary means that the row uses no transducer, and it is left unchecked.
    if (!std::isnan(primary)) {
        general.voltageTransducer().setChecked(true);
        general.voltageTransducer().setPrimary(primary);
        general.voltageTransducer().setSecondary(secondary);
    }
    // Announced directly before the call under test. Were the warning printed earlier, by one of
    // the setters, the announcement would stay unmatched and the test would fail.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid nominal voltage: %1").arg(code)));
    const double actual = general.effectiveNominalVoltage(phaseToNeutral);
    if (std::isnan(expected))
        QVERIFY(std::isnan(actual));
    else
        QCOMPARE(actual, expected);
}

// How a stored code is fitted to the permitted ones: a code on the list is kept, 11 falls to the
// next smaller entry 10, and 3, which has nothing below it, takes the last entry 13, as does the
// unset 255. With an empty list there is nothing to fit to and the code stays.
void TstVtl15CpsGeneral::averagingTimeList_data()
{
    QTest::addColumn<QList<quint8>>("permitted");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    const QList<quint8> list{4, 10, 13};
    QTest::newRow("unset gives last") << list << 255 << 13;
    QTest::newRow("permitted kept") << list << 10 << 10;
    QTest::newRow("next smaller") << list << 11 << 10;
    QTest::newRow("none smaller gives last") << list << 3 << 13;
    QTest::newRow("empty list keeps code") << QList<quint8>() << 7 << 7;
}

void TstVtl15CpsGeneral::averagingTimeList()
{
    QFETCH(QList<quint8>, permitted);
    QFETCH(int, stored);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    analyzer.averaging = permitted;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setAveragingTime(quint8(stored));
    QCOMPARE(int(general.averagingTime(0)), expected);
    // Kind 2 follows the same list as kind 0 as long as no registration mode forces its averaging.
    QCOMPARE(int(general.averagingTime(2)), expected);
}

// Covers the cases where the user's averaging code is overruled. Code 4 is stored at the start and
// is on the analyzer's list, so an answer other than 4 comes from a rule and not from the list.
void TstVtl15CpsGeneral::averagingTimeFixedRules()
{
    FakeGeneralAnalyzer analyzer;
    FakeNormSource norms;
    norms.addNorm(kNorm, {NP::Nec22087});
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNormSource(&norms);
    general.setAveragingTime(4);

    // Norm kinds always use the norm interval.
    QCOMPARE(int(general.averagingTime(1)), 13);
    QCOMPARE(int(general.averagingTime(3)), 13);
    general.setNormName(kNorm);
    // The selected norm carries the Nec22087 parameter, which lengthens the norm interval from 13
    // to 14.
    QCOMPARE(int(general.averagingTime(1)), 14);
    general.setNormName(QString());

    // R26-family analyzers record the norm with fixed averaging and ignore the user's code.
    analyzer.type = 2;
    general.setEn50160(true);
    QCOMPARE(int(general.averagingTime(0)), 13);
    // While the norm is recorded with fixed averaging the setter ignores the request, so the
    // stored code stays 4 and is in force again once the norm is switched off.
    general.setAveragingTime(10);
    QCOMPARE(int(general.averagingCode()), 4);
    general.setEn50160(false);
    QCOMPARE(int(general.averagingTime(0)), 4);

    // A registration mode with fixed additional averaging.
    general.setAdditionalAveragingTime(9);
    // Overrides the mode that the line above selected by itself: code 9 implies mode 10, which
    // would force 9 again and show nothing. Mode 8 forces 6.
    general.setRegistrationModeRead(8);
    QCOMPARE(int(general.additionalAveragingTime()), 6);
    QCOMPARE(int(general.averagingTime(2)), 6);
    // Mode 0 forces nothing, and the stored 9 comes back.
    general.setRegistrationModeRead(0);
    QCOMPARE(int(general.additionalAveragingTime()), 9);

    // Component averaging never exceeds the main averaging.
    general.setAveragingTime(13);
    general.setVoltageAveragingTime(14);
    general.setCurrentAveragingTime(4);
    QCOMPARE(int(general.voltageAveragingTime()), 13);
    QCOMPARE(int(general.currentAveragingTime()), 4);
}

// The rows fix which rule wins when a norm meets several. With the norm recording off the answer
// is 0 whatever the norm holds, and a norm without special features gives 1.
void TstVtl15CpsGeneral::registrationStandardMode_data()
{
    QTest::addColumn<bool>("en50160");
    QTest::addColumn<QList<int>>("parameters");
    QTest::addColumn<bool>("powerFifteen");
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("additional");
    QTest::addColumn<int>("expected");
    // The rows expecting the GOST mode carry all four of these unbalance parameters and the
    // fifteen-minute power flag; without the flag the same norm is treated as a plain one.
    const QList<int> gost{NP::UnbalanceNegativePartial, NP::UnbalanceNegativeWeek,
                          NP::UnbalanceZeroPartial, NP::UnbalanceZeroWeek};
    const QList<int> chilean{NP::FrequencyInterval, NP::PstPartial,
                             NP::VoltageHarmonicsExtendedThresholds};
    const QString pl = QStringLiteral("pl_PL");
    QTest::newRow("off") << false << gost << true << pl << 255 << 0;
    QTest::newRow("plain norm") << true << QList<int>() << false << QString() << 255 << 1;
    // This norm meets both conditions, and the country decides before the parameters do.
    QTest::newRow("polish before GOST") << true << gost << true << pl << 255 << 2;
    QTest::newRow("GOST") << true << gost << true << QStringLiteral("ru_RU") << 255 << 3;
    QTest::newRow("GOST needs fifteen minutes") << true << gost << false << QString() << 255 << 1;
    // Adding the IEEE parameter to a norm that would count as Chilean changes the mode from 5 to
    // 4.
    QTest::newRow("IEEE before Chilean")
        << true << (chilean + QList<int>{NP::IEEE519}) << false << QString() << 255 << 4;
    QTest::newRow("Chilean") << true << chilean << false << QString() << 255 << 5;
    // The norm holds the Nec22087 parameter too, but the Chilean set is recognised first and the
    // answer is 5.
    QTest::newRow("Chilean before NEC")
        << true << (chilean + QList<int>{NP::Nec22087}) << false << QString() << 255 << 5;
    QTest::newRow("NEC") << true << QList<int>{NP::Nec22087} << false << QString() << 255 << 6;
    // For micro-installations the additional averaging picks the mode: codes 4, 6, 7 and 9 give 7,
    // 8, 9 and 10. The 3 s code 5 has no such mode and falls back to 1.
    QTest::newRow("micro 1s") << true << QList<int>{NP::Microinstallations} << false << QString()
                              << 4 << 7;
    QTest::newRow("micro 5s") << true << QList<int>{NP::Microinstallations} << false << QString()
                              << 6 << 8;
    QTest::newRow("micro 10s") << true << QList<int>{NP::Microinstallations} << false << QString()
                               << 7 << 9;
    QTest::newRow("micro 30s") << true << QList<int>{NP::Microinstallations} << false << QString()
                               << 9 << 10;
    QTest::newRow("micro 3s is EN")
        << true << QList<int>{NP::Microinstallations} << false << QString() << 5 << 1;
    // Here the country does not win: the micro-installation rule is applied before the Polish one.
    QTest::newRow("polish micro is micro")
        << true << QList<int>{NP::Microinstallations} << false << pl << 4 << 7;
}

void TstVtl15CpsGeneral::registrationStandardMode()
{
    QFETCH(bool, en50160);
    QFETCH(QList<int>, parameters);
    QFETCH(bool, powerFifteen);
    QFETCH(QString, country);
    QFETCH(int, additional);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    FakeNormSource norms;
    // The norm has to be in the source under the name selected below, since the section looks its
    // parameters up there.
    norms.addNorm(kNorm, parameters, powerFifteen, false, country);
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNormSource(&norms);
    general.setEn50160(en50160);
    general.setNormName(kNorm);
    general.setAdditionalAveragingTime(quint8(additional));
    // Cast to int because QCOMPARE needs the same type on both sides and the expected mode comes
    // from an int column.
    QCOMPARE(int(general.registrationStandardMode()), expected);
}

// With the norm recording off, the averaging alone decides: code 1 gives set 0, code 3 gives set 1
// and 13 gives set 4. With it on and the firmware marked as supported, the main kind still follows
// the averaging while kind 1 gets the norm set 3. Without that mark, the analyzer's answer or the
// firmware version chooses between sets 2 and 3.
void TstVtl15CpsGeneral::measureSetCode_data()
{
    QTest::addColumn<bool>("en50160");
    QTest::addColumn<bool>("firmwareSupported");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<bool>("normSet");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("expected");
    QTest::newRow("off half period") << false << false << 0 << 1 << false << "1.40" << 0;
    QTest::newRow("off 200 ms") << false << false << 0 << 3 << false << "1.40" << 1;
    QTest::newRow("off other") << false << false << 0 << 13 << false << "1.40" << 4;
    QTest::newRow("supported main kind") << true << true << 0 << 3 << false << "1.40" << 1;
    QTest::newRow("supported norm kind") << true << true << 1 << 3 << false << "1.40" << 3;
    QTest::newRow("norm set query") << true << false << 0 << 3 << true << "1.00" << 3;
    QTest::newRow("old firmware") << true << false << 0 << 3 << false << "1.08" << 2;
    QTest::newRow("norm set firmware") << true << false << 0 << 3 << false << "1.30" << 3;
    // The minor version counts as a number, 100 against 9. As text "1.100" would sort below "1.9"
    // and the two rows would be swapped.
    QTest::newRow("numeric not text order") << true << false << 2 << 3 << false << "1.100" << 3;
    QTest::newRow("one digit minor") << true << false << 2 << 3 << false << "1.9" << 2;
}

void TstVtl15CpsGeneral::measureSetCode()
{
    QFETCH(bool, en50160);
    QFETCH(bool, firmwareSupported);
    QFETCH(int, kind);
    QFETCH(int, averaging);
    QFETCH(bool, normSet);
    QFETCH(QString, firmware);
    QFETCH(int, expected);
    FakeGeneralAnalyzer analyzer;
    analyzer.normSet = normSet;
    // An empty list keeps averaging codes as stored. With the default list the codes 1 and 3 could
    // be replaced by a permitted one, and the rows would no longer test what they name.
    analyzer.averaging = {};
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setEn50160(en50160);
    general.setFirmwareSupported(firmwareSupported);
    general.setAveragingTime(quint8(averaging));
    general.setFirmwareVersion(firmware);
    QCOMPARE(general.measureSetCode(kind), expected);
}

// The twin types have the code of the plain type plus 16 and the same current: 1 and 17 give 3000
// A, 5 and 21 give 100 A. Type 0 answers 0 and type 16 NaN, both without a warning, as they are
// valid choices without a known current; the remaining NaN rows warn.
void TstVtl15CpsGeneral::clampsNominalCurrent_data()
{
    QTest::addColumn<int>("clamps");
    QTest::addColumn<bool>("transducer");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("warns");
    QTest::newRow("none") << 0 << false << 0.0 << false;
    QTest::newRow("flexible") << 1 << false << 3000.0 << false;
    QTest::newRow("flexible twin") << 17 << false << 3000.0 << false;
    QTest::newRow("K-12") << 2 << false << 1000.0 << false;
    QTest::newRow("K-23") << 3 << false << 1000.0 << false;
    QTest::newRow("K-12 twin") << 18 << false << 1000.0 << false;
    QTest::newRow("K-23 twin") << 19 << false << 1000.0 << false;
    QTest::newRow("K-34") << 4 << false << 10.0 << false;
    QTest::newRow("K-34 twin") << 20 << false << 10.0 << false;
    QTest::newRow("K-45") << 5 << false << 100.0 << false;
    QTest::newRow("K-45 twin") << 21 << false << 100.0 << false;
    QTest::newRow("6000 A") << 8 << false << 6000.0 << false;
    QTest::newRow("1500 A twin") << 25 << false << 1500.0 << false;
    QTest::newRow("WQX-x") << 7 << false << std::nan("") << true;
    QTest::newRow("K-PS 40A") << 10 << false << std::nan("") << true;
    QTest::newRow("K-PS 400A") << 11 << false << std::nan("") << true;
    QTest::newRow("WQ-x twin") << 22 << false << std::nan("") << true;
    QTest::newRow("WQX-x twin") << 23 << false << std::nan("") << true;
    QTest::newRow("6000 A twin") << 24 << false << 6000.0 << false;
    QTest::newRow("1500 A") << 9 << false << 1500.0 << false;
    QTest::newRow("automatic") << 16 << false << std::nan("") << false;
    QTest::newRow("WQ-x") << 6 << false << std::nan("") << true;
    QTest::newRow("unknown") << 30 << false << std::nan("") << true;
    // 100 A times the ratio 1000 / 5 = 200 gives 20000 A.
    QTest::newRow("K-45 with transducer 1000/5") << 5 << true << 20000.0 << false;
}

void TstVtl15CpsGeneral::clampsNominalCurrent()
{
    QFETCH(int, clamps);
    QFETCH(bool, transducer);
    QFETCH(double, expected);
    QFETCH(bool, warns);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // The stored clamps stay at 5 in all rows. The type asked about is the argument passed further
    // down, which need not be the stored one.
    general.setClampsType(5);
    general.currentTransducer().setChecked(transducer);
    general.currentTransducer().setPrimary(1000);
    general.currentTransducer().setSecondary(5);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid clamps type"));
    const double actual = general.clampsNominalCurrent(quint8(clamps));
    if (std::isnan(expected))
        QVERIFY(std::isnan(actual));
    else
        QCOMPARE(actual, expected);

    // A zero rating gives no value rather than an infinite ratio.
    general.currentTransducer().setSecondary(0);
    // A transducer in use with a secondary of 0 has no ratio and gives NaN. One not in use still
    // has the ratio 1, so the result is NaN exactly when the row uses the transducer.
    QCOMPARE(std::isnan(general.currentTransducer().ratio()), transducer);
}

// Walks one section through a chain of changes, so each block depends on the state left by the one
// before. It separates the stored choice, such as npeVoltage(), from the effective one, such as
// isNpeVoltageEnabled().
void TstVtl15CpsGeneral::neutralOptions()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);

    // N current needs stored clamps.
    general.setNCurrentEnabled(true);
    QVERIFY(!general.nCurrent());
    general.setClampsType(1);
    general.setNCurrentEnabled(true);
    QVERIFY(general.isNCurrentEnabled());
    general.setNCurrentCalculationEnabled(true);
    QVERIFY(general.isNCurrentCalculationEnabled());
    general.setNpeVoltageEnabled(true);
    QVERIFY(general.isNpeVoltageEnabled());

    // Without a neutral the stored choices stay, but nothing is enabled.
    general.setMainsType(4);
    QVERIFY(!general.isNpeVoltageEnabled());
    QVERIFY(!general.isNCurrentEnabled());
    QVERIFY(!general.isNCurrentCalculationEnabled());
    QVERIFY(general.npeVoltage());
    // Back to mains with a neutral, so that the next answers depend on the analyzer and not on the
    // mains type.
    general.setMainsType(3);

    analyzer.npeMeasurable = false;
    QVERIFY(!general.isNpeVoltageAvailable());
    // When the analyzer calculates the N current in any case, there is nothing left for the user
    // to choose. The option is then unavailable but counts as enabled, and below it stays so even
    // on a delta without a neutral.
    analyzer.nAlwaysCalculated = true;
    QVERIFY(!general.isNCurrentCalculationAvailable());
    general.setMainsType(4);
    QVERIFY(general.isNCurrentCalculationEnabled());

    QTest::ignoreMessage(QtWarningMsg, "invalid mains type 13");
    QVERIFY(!Vtl15CpsGeneral::mainsTypeHasNeutral(13));
    // The inverters' 1-phase and 3-phase 4-wire systems have a neutral, the 3-wire one none.
    QVERIFY(Vtl15CpsGeneral::mainsTypeHasNeutral(14));
    QVERIFY(!Vtl15CpsGeneral::mainsTypeHasNeutral(15));
    QVERIFY(Vtl15CpsGeneral::mainsTypeHasNeutral(16));

    // Minimum current follows the clamps and the analyzer.
    general.minimumCurrent().setChecked(true);
    QVERIFY(general.minimumCurrent().isChecked());
    // Clamps 9 are not on the analyzer's lists, so the effective type reads as 0 and the minimum
    // current, which needs clamps, is no longer in effect.
    general.setClampsType(9);
    QVERIFY(!general.minimumCurrent().isChecked());
    QCOMPARE(int(general.clampsType()), 0);
}

// N current needs a neutral, AC mains and stored clamps; N-PE voltage a neutral and AC mains.
// A choice that is not available is not stored either.
void TstVtl15CpsGeneral::neutralOptionsNeedEveryCondition_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("clamps");
    QTest::addColumn<bool>("nCurrent");
    QTest::addColumn<bool>("npeVoltage");
    // The first rows meet the conditions on different mains types and frequencies; the later ones
    // take a condition away and show which option is lost with it. Missing clamps cost the N
    // current alone, a missing neutral both.
    QTest::newRow("wye N, 50 Hz, clamps") << 3 << 0 << 1 << true << true;
    QTest::newRow("two and a half element, 60 Hz") << 8 << 1 << 2 << true << true;
    QTest::newRow("transducers four-wire") << 10 << 0 << 1 << true << true;
    QTest::newRow("no clamps") << 3 << 0 << 0 << false << true;
    QTest::newRow("delta, no neutral") << 4 << 0 << 1 << false << false;
    QTest::newRow("wye aron, no neutral") << 7 << 0 << 1 << false << false;
    // DC folds the wye into single phase, which has a neutral: DC alone withholds both.
    QTest::newRow("DC with neutral and clamps") << 3 << 2 << 5 << false << false;
}

void TstVtl15CpsGeneral::neutralOptionsNeedEveryCondition()
{
    QFETCH(int, mains);
    QFETCH(int, frequency);
    QFETCH(int, clamps);
    QFETCH(bool, nCurrent);
    QFETCH(bool, npeVoltage);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setMainsType(quint8(mains));
    general.setClampsType(quint8(clamps));
    // Set last, so that DC folds the mains type chosen above as it would in use.
    general.setNominalFrequency(quint8(frequency));
    QCOMPARE(general.isNCurrentAvailable(), nCurrent);
    QCOMPARE(general.isNpeVoltageAvailable(), npeVoltage);
    // Both are requested in each row, allowed or not. Afterwards the stored and the effective
    // answers must agree with the availability.
    general.setNCurrentEnabled(true);
    general.setNpeVoltageEnabled(true);
    QCOMPARE(general.nCurrent(), nCurrent);
    QCOMPARE(general.isNCurrentEnabled(), nCurrent);
    QCOMPARE(general.npeVoltage(), npeVoltage);
    QCOMPARE(general.isNpeVoltageEnabled(), npeVoltage);
}

namespace {

using Action = std::function<void(Vtl15CpsGeneral&)>;

// One setter call and the number of signals expected from it. The action takes the section as an
// argument, so the table can be built before a section exists and be reused for a fresh one.
struct SignalRow
{
    const char* name;
    Action action;
    int expected;
};

// The data function and the test both read this table. Being a static local it is built once, on
// first use, and the references and names taken from it stay valid to the end of the program. An
// expected 0 marks a setter that never signals, or, for NaN over NaN, a write that changes
// nothing: a plain comparison would take two NaNs for different and signal.
const std::vector<SignalRow>& signalRows()
{
    static const std::vector<SignalRow> rows{
        {"mains", [](Vtl15CpsGeneral& g) { g.setMainsType(4); }, 1},
        {"frequency", [](Vtl15CpsGeneral& g) { g.setNominalFrequency(1); }, 1},
        {"start mode", [](Vtl15CpsGeneral& g) { g.setStartMode(4); }, 1},
        {"clamps", [](Vtl15CpsGeneral& g) { g.setClampsType(2); }, 1},
        {"averaging", [](Vtl15CpsGeneral& g) { g.setAveragingTime(10); }, 1},
        {"additional averaging", [](Vtl15CpsGeneral& g) { g.setAdditionalAveragingTime(6); }, 1},
        {"en50160", [](Vtl15CpsGeneral& g) { g.setEn50160(true); }, 1},
        {"norm name", [](Vtl15CpsGeneral& g) { g.setNormName(QStringLiteral("x.xml")); }, 1},
        {"nominal voltage", [](Vtl15CpsGeneral& g) { g.setNominalVoltage(230); }, 1},
        {"nominal voltage value", [](Vtl15CpsGeneral& g) { g.setNominalVoltageValue(230); }, 1},
        {"passive power", [](Vtl15CpsGeneral& g) { g.setPassivePowerMethod(0); }, 1},
        {"voltage averaging", [](Vtl15CpsGeneral& g) { g.setVoltageAveragingTime(4); }, 1},
        {"current averaging", [](Vtl15CpsGeneral& g) { g.setCurrentAveragingTime(4); }, 1},
        {"UR1", [](Vtl15CpsGeneral& g) { g.setControlSignalUR1Enabled(true); }, 1},
        {"UR2", [](Vtl15CpsGeneral& g) { g.setControlSignalUR2Enabled(true); }, 1},
        {"level A", [](Vtl15CpsGeneral& g) { g.setFirmwareLevelA(false); }, 1},
        {"level B", [](Vtl15CpsGeneral& g) { g.setFirmwareLevelB(false); }, 1},
        {"data layout", [](Vtl15CpsGeneral& g) { g.setDataLayoutFlag(true); }, 1},
        {"npe voltage", [](Vtl15CpsGeneral& g) { g.setNpeVoltageEnabled(true); }, 1},
        {"transducer primary", [](Vtl15CpsGeneral& g) { g.voltageTransducer().setPrimary(100); },
         1},
        {"transducer NaN over NaN",
         [](Vtl15CpsGeneral& g) { g.voltageTransducer().setPrimary(std::nan("")); }, 0},
        {"minimum current value", [](Vtl15CpsGeneral& g) { g.minimumCurrent().setValue(1, 0.5); },
         1},
        {"harmonics order plain", [](Vtl15CpsGeneral& g) { g.setHarmonicsOrder(40); }, 0},
        {"norm backup plain", [](Vtl15CpsGeneral& g) { g.setNormBackedUp(true); }, 0},
        {"mode read plain", [](Vtl15CpsGeneral& g) { g.setRegistrationModeRead(4); }, 0},
        {"firmware plain", [](Vtl15CpsGeneral& g) { g.setFirmwareVersion(QStringLiteral("1.2")); },
         0},
        {"firmware flags plain",
         [](Vtl15CpsGeneral& g) {
             // Three setters share one row, since none of them may signal; a single signal from
             // any of them makes the count differ from 0.
             g.setFirmwareSupported(true);
             g.setFirmwareCapable(true);
             g.setFirmwareCurrent(true);
         },
         0},
    };
    return rows;
}

} // namespace

void TstVtl15CpsGeneral::signalsOncePerChange_data()
{
    QTest::addColumn<int>("row");
    // The column holds the row's index and not the action, because a test column needs a type
    // known to Qt's meta-type system.
    for (std::size_t i = 0; i < signalRows().size(); ++i)
        QTest::newRow(signalRows()[i].name) << int(i);
}

void TstVtl15CpsGeneral::signalsOncePerChange()
{
    QFETCH(int, row);
    const SignalRow& r = signalRows()[std::size_t(row)];
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    QSignalSpy spy(&general, SIGNAL(signalDataChanged()));
    r.action(general);
    QCOMPARE(spy.count(), r.expected);
    // The same action again on the changed section: the value is now equal to the stored one, so
    // the count must not grow.
    r.action(general);
    QCOMPARE(spy.count(), r.expected);
}

// The transducers and the minimum current are objects with signals of their own, which the section
// passes on as its own change.
void TstVtl15CpsGeneral::bubblesFromMembers()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // Clamps come first, because the minimum current depends on them, and before the spies, so
    // that this change is not counted.
    general.setClampsType(1);
    QSignalSpy section(&general, SIGNAL(signalDataChanged()));
    QSignalSpy member(&general.currentTransducer(), SIGNAL(signalDataChanged()));
    general.currentTransducer().setChecked(true);
    general.minimumCurrent().setChecked(true);
    QCOMPARE(member.count(), 1);
    // One signal from the transducer and one from the minimum current; the transducer's own spy
    // saw just the first.
    QCOMPARE(section.count(), 2);

    // The additional code and the registration mode it implies change together: one signal.
    general.setAdditionalAveragingTime(4);
    QCOMPARE(general.registrationModeRead(), 7);
    QCOMPARE(section.count(), 3);
    // Code 8 implies no registration mode, so mode 7 from the previous call stays. The code itself
    // did change, which is the fourth signal.
    general.setAdditionalAveragingTime(8);
    QCOMPARE(general.registrationModeRead(), 7);
    QCOMPARE(section.count(), 4);
}

// Covers assignment and copy construction. The source differs from the defaults in each setting
// compared below, so a setting left out of the copy would show.
void TstVtl15CpsGeneral::assignmentCopiesSilently()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral source;
    source.setAnalyzer(&analyzer);
    source.setMainsType(4);
    source.setNominalVoltage(230);
    source.setClampsType(1);
    source.voltageTransducer().setChecked(true);
    source.voltageTransducer().setPrimary(20000);
    source.minimumCurrent().setValue(1, 2.5);
    source.setFirmwareVersion(QStringLiteral("1.40"));

    Vtl15CpsGeneral target;
    // Attached before the assignment, which replaces many settings at once and must not signal for
    // them.
    QSignalSpy spy(&target, SIGNAL(signalDataChanged()));
    target = source;
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(target.mainsType()), 4);
    QCOMPARE(target.nominalVoltageCode(), 230);
    // The pointer is copied, so both sections use the same analyzer, which has to outlive both.
    QCOMPARE(target.analyzer(), &analyzer);
    QCOMPARE(target.voltageTransducer().primary(), 20000.0);
    QCOMPARE(target.minimumCurrent().value(1), 2.5);
    QCOMPARE(target.firmwareVersion(), QStringLiteral("1.40"));
    QVERIFY(target.voltageTransducer().isChecked());

    // The copy's members report to the copy, not to the source.
    Vtl15CpsGeneral copy(source);
    QSignalSpy copySpy(&copy, SIGNAL(signalDataChanged()));
    QSignalSpy sourceSpy(&source, SIGNAL(signalDataChanged()));
    copy.voltageTransducer().setPrimary(30000);
    QCOMPARE(copySpy.count(), 1);
    QCOMPARE(sourceSpy.count(), 0);
    // The ratings are separate values too: 30000 in the copy leaves 20000 in the source.
    QCOMPARE(source.voltageTransducer().primary(), 20000.0);
}

VTL_TEST_MAIN_CORE(TstVtl15CpsGeneral)
#include "tst_vtl15cpsgeneral.moc"
