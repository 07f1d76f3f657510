// ctest-labels: unit
// The R26 harmonics adapter: harmonics answers decoded from their bytes fill the live harmonics
// data of the active mains wires by table mode and clamps, with DC first, percentages of the RMS
// value and of the fundamental, THD, K factor, powers and angles; missing vectors and zero
// references leave no value.
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CtmR26LiveGet.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using Data = Vtl15CplHarmonicsData;

namespace {

// NaN stands for "no value" in the expectations. It never equals itself, so checks must test it
// with std::isnan.
const float kNone = std::nanf("");

// Each quantity is one bit, so a request is a mask of them; all five together give 115. decoded()
// matches these same numbers against what quantitiesOf() returns, and a number that differed would
// leave its series at zero.
constexpr int kVoltage = 1;
constexpr int kCurrent = 2;
constexpr int kAngle = 16;
constexpr int kActive = 32;
constexpr int kReactive = 64;
constexpr int kAll = kVoltage | kCurrent | kAngle | kActive | kReactive;

// What a check reads of a wire's harmonics data.
enum Read {
    // Each entry names one getter call of readOf(). The OfRms and OfFundamental entries read the
    // same harmonics as percentages of those two references.
    Read_Voltage,
    Read_VoltageOfRms,
    Read_VoltageOfFundamental,
    Read_Current,
    Read_CurrentOfRms,
    Read_CurrentOfFundamental,
    Read_Active,
    Read_Reactive,
    Read_Angle,
    Read_Cosine,
    Read_ThdURms,
    Read_ThdIFundamental,
    Read_KFactor
};

// The tables fill this by position in braces, so the order of the fields must stay as it is.
struct Expected
{
    Wire wire;
    Read read;
    int index; // element of a list; unused for single values
    float value;
};

// In the voltage and current getters the first argument picks absolute values (0) or percentages
// (1), and the second the reference, 1 for RMS and 0 for the fundamental. An index past the end
// gives -1 rather than NaN, so a list that is too short cannot pass where "no value" is expected.
float readOf(const Data& data, Read read, int index)
{
    switch (read) {
    case Read_Voltage: return data.voltageHarmonics(0, 0).value(index, -1.0f);
    case Read_VoltageOfRms: return data.voltageHarmonics(1, 1).value(index, -1.0f);
    case Read_VoltageOfFundamental: return data.voltageHarmonics(1, 0).value(index, -1.0f);
    case Read_Current: return data.currentHarmonics(0, 0).value(index, -1.0f);
    case Read_CurrentOfRms: return data.currentHarmonics(1, 1).value(index, -1.0f);
    case Read_CurrentOfFundamental: return data.currentHarmonics(1, 0).value(index, -1.0f);
    case Read_Active: return data.activePowerHarmonics().value(index, -1.0f);
    case Read_Reactive: return data.reactivePowerHarmonics().value(index, -1.0f);
    case Read_Angle: return data.phaseUI().value(index, -1.0f);
    case Read_Cosine: return data.cosPhi().value(index, -1.0f);
    // The THD getters take the same choice of reference: thdU(1) must return element 17 of the
    // instantaneous block and thdI(0) element 20.
    case Read_ThdURms: return data.thdU(1);
    case Read_ThdIFundamental: return data.thdI(0);
    case Read_KFactor: return data.kFactor();
    }
    return -1.0f;
}

// Writes the four bytes low byte first whatever the host's byte order, so 1.0f becomes 00 00 80
// 3F.
void appendFloat(QByteArray& bytes, float value)
{
    uchar raw[4];
    qToLittleEndian(value, raw);
    bytes.append(reinterpret_cast<const char*>(raw), 4);
}

// The "Od" frame 1 answer of a wire as the analyzer sends it: 26 instantaneous values (voltage
// RMS 250 V, DC 0.5 V, current RMS 10 A, DC 0.1 A, THD 3 / 3.1 / 20 / 21 %, K factor 1.7), then
// 50 values per quantity asked: voltage 200 V then the order in volts, current 8 A then 1 A,
// angles 0, pi/2, pi then 0 rad, active power 1000 W then the order, reactive power 500 var.
Vtl15CmmR26LiveModeHarmonics decoded(Wire wire, int quantities, float voltageRms = 250.0f)
{
    // Elements not set below stay zero. With all five quantities the payload is 26 + 5 * 50 = 276
    // floats, or 1104 bytes, before the checksum.
    QVector<float> instantaneous(Vtl15CmmR26InstantaneousValues::kValueCount, 0.0f);
    instantaneous[0] = voltageRms;
    instantaneous[2] = 0.5f;
    instantaneous[3] = 10.0f;
    instantaneous[4] = 0.1f;
    // The block holds PF, cos and tan first, then the four THD, then the K factor.
    instantaneous[17] = 3.0f;
    instantaneous[18] = 3.1f;
    instantaneous[19] = 20.0f;
    instantaneous[20] = 21.0f;
    instantaneous[21] = 1.7f;
    QByteArray payload;
    for (float value : instantaneous)
        appendFloat(payload, value);
    // The series carry no tag of their own in the payload, so they are written in the order that
    // the message class itself lists them.
    for (int quantity : Vtl15CmmR26LiveModeHarmonics::quantitiesOf(quantities)) {
        for (int i = 0; i < Vtl15CmmR26LiveModeHarmonics::kSeriesLength; ++i) {
            // A series starts at the fundamental and has no DC element. The DC parts come from
            // elements 2 and 4 of the instantaneous block, and the adapter has to put them at
            // index 0.
            const int order = i + 1;
            float value = 0.0f;
            switch (quantity) {
            case kVoltage: value = order == 1 ? 200.0f : float(order); break;
            case kCurrent: value = order == 1 ? 8.0f : 1.0f; break;
            // Orders 2 and 3 get pi/2 and pi so that the change to degrees shows as 90 and 180,
            // and the cosine of order 3 as -1.
            case kAngle: value = order == 2 ? 1.5707964f : order == 3 ? 3.1415927f : 0.0f; break;
            case kActive: value = order == 1 ? 1000.0f : float(order); break;
            case kReactive: value = 500.0f; break;
            }
            appendFloat(payload, value);
        }
    }
    // The telegram has to know the wire and quantities before it takes the answer, because the
    // size it expects depends on how many series were asked for.
    Vtl15CmmR26LiveModeHarmonics asked;
    asked.setWire(int(wire));
    asked.setQuantities(quantities);
    Vtl15CmmR26LiveModeHarmonicsPhase frame;
    frame.setFrameType(Vtl15CmmR26LiveModeHarmonicsPhase::kFrameHarmonics);
    frame.setHarmonics(asked);
    Vtl15CtmR26LiveGet telegram;
    telegram.setLiveValues(frame);
    // The checksum covers the payload alone and follows it.
    const QByteArray answer = payload + Vtl15CmgR26CrcCalculator().calculate(payload);
    // The size is compared first, so setAnswer() only sees an answer of the expected length. The
    // QtTest check macros return without a value and cannot be used in a function that returns
    // one, hence qFatal, which ends the program.
    if (answer.size() != telegram.answerSize() || telegram.setAnswer(answer) != Status_Ok)
        qFatal("harmonics answer not decoded");
    return telegram.liveValues().harmonics();
}

// One table row's setup. The defaults are the full case, three wires with clamps and all
// quantities, and each row changes only what it is about. Mains type 1 is single phase and 7 is
// Aron.
struct Case
{
    int mains = 3;
    bool clamps = true;
    int tableMode = 0;
    int quantities = kAll;
    float voltageRms = 250.0f;
};

} // namespace

// Needed for the QtTest columns of these types, and has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(QList<Expected>)

class TstVtl15CalR26Harmonics : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

    // The settings belong to a program-wide instance and outlive a row, so prepare() writes what
    // the adapter depends on before each run.
    Vtl15CpsGeneral& general()
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
            .general();
    }
    // This model is shared between rows in the same way and still holds the results of the
    // previous one.
    Vtl15CplHarmonics& model()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics();
    }
    void prepare(const Case& c)
    {
        // The analyzer is a member that lives through all rows, and a row without clamps empties
        // its list, so the list is filled anew each time.
        m_analyzer.clamps = {{0, {0, 1, 2, 5}}, {1, {0, 1, 2, 5}}};
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(c.mains));
        if (!c.clamps)
            m_analyzer.clamps.clear();
        // All three wires get an active tab and 51 old values of 9, also when the mains has fewer
        // wires. A wire that the adapter skips without clearing would then show 9, which no row
        // expects.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            model().user(wire).setActivity(true);
            model().user(wire).setTableMode(c.tableMode);
            // Stale values that the adapter must clear.
            model().data(wire).setVoltageValues(QVector<float>(51, 9.0f));
        }
    }
    // The answers always hold all three wires, so when L2 and L3 end without values in the
    // single-phase row it is the mains type that caused it, not absent data.
    static Vtl15CclR26DataCluster cluster(const Case& c)
    {
        Vtl15CclR26DataCluster data;
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
            data.setHarmonics(wire, decoded(wire, c.quantities, c.voltageRms));
        return data;
    }

private slots:
    void valuesFollowTableModeAndClamps_data()
    {
        QTest::addColumn<Case>("setup");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QList<Expected>>("checks");
        // The percentages follow from decoded(): 200 V of 250 V RMS is 80 %, DC 0.5 V is 0.2 % of
        // RMS and 0.25 % of the 200 V fundamental, and 1 A of 8 A is 12.5 %. DC has no angle. The
        // active power is in the answer but stays out in table mode 0.
        QTest::newRow("voltage and current: DC first, percentages, THD, K factor")
            << Case() << QStringList()
            << QList<Expected>{{Wire_L2, Read_Voltage, 0, 0.5f},
                               {Wire_L2, Read_Voltage, 1, 200.0f},
                               {Wire_L2, Read_Voltage, 3, 3.0f},
                               {Wire_L2, Read_VoltageOfRms, 1, 80.0f},
                               {Wire_L2, Read_VoltageOfRms, 0, 0.2f},
                               {Wire_L2, Read_VoltageOfFundamental, 0, 0.25f},
                               {Wire_L2, Read_VoltageOfFundamental, 1, 100.0f},
                               {Wire_L2, Read_VoltageOfFundamental, 3, 1.5f},
                               {Wire_L1, Read_Current, 0, 0.1f},
                               {Wire_L1, Read_Current, 1, 8.0f},
                               {Wire_L1, Read_CurrentOfRms, 1, 80.0f},
                               {Wire_L1, Read_CurrentOfFundamental, 2, 12.5f},
                               {Wire_L3, Read_ThdURms, 0, 3.0f},
                               {Wire_L3, Read_ThdIFundamental, 0, 21.0f},
                               {Wire_L3, Read_KFactor, 0, 1.7f},
                               {Wire_L1, Read_Angle, 0, kNone},
                               {Wire_L1, Read_Angle, 2, 90.0f},
                               {Wire_L1, Read_Angle, 3, 180.0f},
                               {Wire_L1, Read_Cosine, 1, 1.0f},
                               {Wire_L1, Read_Cosine, 3, -1.0f},
                               {Wire_L1, Read_Active, 1, kNone}};
        // Table mode 1 shows the powers. Active power at DC is 0.5 V * 0.1 A = 0.05 W, and
        // reactive power has no DC value. Angles and current THD are kept, while voltages and the
        // K factor have no value here.
        Case power;
        power.tableMode = 1;
        QTest::newRow("harmonics powers: DC power the product of the DC parts")
            << power << QStringList()
            << QList<Expected>{
                   {Wire_L1, Read_Active, 0, 0.05f},          {Wire_L1, Read_Active, 1, 1000.0f},
                   {Wire_L1, Read_Active, 7, 7.0f},           {Wire_L1, Read_Reactive, 0, kNone},
                   {Wire_L1, Read_Reactive, 1, 500.0f},       {Wire_L1, Read_Angle, 2, 90.0f},
                   {Wire_L1, Read_ThdIFundamental, 0, 21.0f}, {Wire_L1, Read_Voltage, 1, kNone},
                   {Wire_L1, Read_KFactor, 0, kNone}};
        // The answer still carries currents and angles, so the adapter must drop them because of
        // the clamps, not for want of data.
        Case noClamps;
        noClamps.clamps = false;
        QTest::newRow("no clamps: voltages only")
            << noClamps << QStringList()
            << QList<Expected>{{Wire_L1, Read_Voltage, 1, 200.0f},
                               {Wire_L1, Read_Current, 1, kNone},
                               {Wire_L1, Read_Angle, 2, kNone},
                               {Wire_L1, Read_KFactor, 0, kNone}};
        // Copies the row above, so the clamps stay off; every value of the powers table, the
        // voltage THD included, is then left out.
        Case noClampsPower = noClamps;
        noClampsPower.tableMode = 1;
        QTest::newRow("no clamps, powers: nothing")
            << noClampsPower << QStringList()
            << QList<Expected>{{Wire_L1, Read_Active, 1, kNone},
                               {Wire_L1, Read_Voltage, 1, kNone},
                               {Wire_L1, Read_ThdURms, 0, kNone}};
        Case single;
        single.mains = 1;
        QTest::newRow("single phase: L2 and L3 cleared")
            << single << QStringList()
            << QList<Expected>{{Wire_L1, Read_Voltage, 1, 200.0f},
                               {Wire_L2, Read_Voltage, 1, kNone},
                               {Wire_L3, Read_Voltage, 1, kNone}};
        // The adapter warns and fills no wire, yet still returns Status_Ok, and the old values are
        // gone.
        Case aron;
        aron.mains = 7;
        QTest::newRow("Aron: no wire") << aron << QStringList{"Value not handled in switch: "}
                                       << QList<Expected>{{Wire_L1, Read_Voltage, 1, kNone}};
        // Without the current series even its DC element has no value, although the instantaneous
        // block holds 0.1 A. The K factor comes from that block and so remains.
        Case voltageOnly;
        voltageOnly.quantities = kVoltage;
        QTest::newRow("answer without current or angles: they stay no value")
            << voltageOnly << QStringList()
            << QList<Expected>{{Wire_L1, Read_Voltage, 1, 200.0f},
                               {Wire_L1, Read_Current, 0, kNone},
                               {Wire_L1, Read_CurrentOfFundamental, 1, kNone},
                               {Wire_L1, Read_Angle, 2, kNone},
                               {Wire_L1, Read_KFactor, 0, 1.7f}};
        // The mirror case: DC voltage is missing along with its series, while the voltage THD
        // still comes from the instantaneous block.
        Case currentOnly;
        currentOnly.quantities = kCurrent;
        QTest::newRow("answer without voltage: no fundamental read, no value")
            << currentOnly << QStringList()
            << QList<Expected>{{Wire_L1, Read_Voltage, 0, kNone},
                               {Wire_L1, Read_VoltageOfFundamental, 1, kNone},
                               {Wire_L1, Read_ThdURms, 0, 3.0f},
                               {Wire_L1, Read_Current, 1, 8.0f}};
        // 200 V over 0 V would be infinite, so the share of RMS must be no value. The share of the
        // fundamental does not use RMS and stays 200 / 200 = 100 %.
        Case zeroRms;
        zeroRms.voltageRms = 0.0f;
        QTest::newRow("zero RMS voltage: no percentage of it, no infinity")
            << zeroRms << QStringList()
            << QList<Expected>{{Wire_L1, Read_Voltage, 1, 200.0f},
                               {Wire_L1, Read_VoltageOfRms, 1, kNone},
                               {Wire_L1, Read_VoltageOfFundamental, 1, 100.0f}};
        Case missingRms;
        missingRms.voltageRms = kNone;
        QTest::newRow("missing RMS voltage: no percentage of it")
            << missingRms << QStringList()
            << QList<Expected>{{Wire_L1, Read_VoltageOfRms, 1, kNone},
                               {Wire_L1, Read_VoltageOfFundamental, 1, 100.0f}};
    }
    void valuesFollowTableModeAndClamps()
    {
        QFETCH(Case, setup);
        QFETCH(QStringList, warnings);
        QFETCH(QList<Expected>, checks);
        prepare(setup);
        const Vtl15CclR26DataCluster data = cluster(setup);
        // Expected warnings must be registered before adapt() runs; QtTest also fails the row if
        // one of them never comes.
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Harmonics, data),
                 Status_Ok);
        for (const Expected& check : checks) {
            const float value = readOf(model().data(check.wire), check.read, check.index);
            const QString where = QStringLiteral("wire %1 read %2 [%3]: %4")
                                      .arg(int(check.wire))
                                      .arg(int(check.read))
                                      .arg(check.index)
                                      .arg(double(value));
            // NaN needs its own branch because each comparison with it is false. Otherwise the
            // tolerance is relative, 0.01 for 1000, with a floor of 1e-5 for values below 1.
            if (std::isnan(check.value))
                QVERIFY2(std::isnan(value), qPrintable(where));
            else
                QVERIFY2(qAbs(value - check.value) <= 1e-5f * qMax(1.0f, qAbs(check.value)),
                         qPrintable(where));
        }
    }

    // Only the wires whose tab is active are adapted; an unknown table mode stops at that wire
    // with Status_ArgumentInvalid, after the wires before it.
    void activityAndTableMode()
    {
        // Starts from the full case and changes two wires: L2 is switched off, and L3 gets a table
        // mode the adapter does not know. L1 stays valid.
        prepare(Case());
        model().user(Wire_L2).setActivity(false);
        model().user(Wire_L3).setTableMode(2);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Invalid measurement identifier argument: +2"));
        QCOMPARE(
            Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Harmonics, cluster(Case())),
            Status_ArgumentInvalid);
        // L1 keeps its result although the call as a whole fails. L2 and L3 read NaN instead of
        // the 9 from prepare(), so the old values are cleared on a wire with an inactive tab and
        // on the one that stops the run.
        QCOMPARE(model().data(Wire_L1).voltageHarmonics(0, 0).value(1), 200.0f);
        QVERIFY(std::isnan(model().data(Wire_L2).voltageHarmonics(0, 0).value(1)));
        QVERIFY(std::isnan(model().data(Wire_L3).voltageHarmonics(0, 0).value(1)));
        // The model outlives this slot, so both wires go back to the state the other rows use.
        model().user(Wire_L2).setActivity(true);
        model().user(Wire_L3).setTableMode(0);
    }
};

VTL_TEST_MAIN(TstVtl15CalR26Harmonics)
#include "tst_vtl15calr26harmonics.moc"
