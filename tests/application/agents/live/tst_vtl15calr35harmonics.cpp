// ctest-labels: unit
// The harmonics and interharmonics adapters of the R35 family and of the R18, fed by real
// answer bytes (the phase values of the wire and its harmonics parts, bits 1 to 256): the lists
// of the shown wire by table mode, their percentages, the distortion figures, the angles in
// degrees; nothing of current without currents measured; a share of a zero base as no value;
// a part of the wrong length refused without touching the rest; the R18 without neutral voltage
// harmonics, power harmonics and interharmonics.
#include "R35LiveFixture.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

constexpr float kPiThird = 1.0471976f;
constexpr float kDegreesPerRadian = 57.29578f;

// The values of each harmonics part (bit) of the answers: amplitudes with their fundamental
// first, angles in radians, 51 groups of interharmonics.
QVector<float> part(int bit)
{
    QVector<float> values(bit >= 128 ? 51 : 50);
    switch (bit) {
    case 1:
        values.fill(2.0f);
        values[0] = 230.0f;
        break;
    case 2:
        values.fill(0.3f);
        values[0] = 9.0f;
        break;
    case 4: values.fill(0.5f); break;
    case 8: values.fill(0.25f); break;
    case 16: values.fill(kPiThird); break;
    case 32: values.fill(100.0f); break;
    case 64: values.fill(50.0f); break;
    case 128: values.fill(0.4f); break;
    case 256: values.fill(0.2f); break;
    }
    return values;
}

QByteArray harmonicsAnswer(int quantities)
{
    QVector<float> values;
    for (int bit = 1; bit <= 256; bit <<= 1) {
        if (quantities & bit)
            values += part(bit);
    }
    return r35FloatBytes(values);
}

// The 30 phase values of a wire, in the order of the answer: RMS voltage 231 (or rms), DC
// voltage 1, RMS current 10, DC current 0.5, THD 3 and 4, current THD 5 and 6, TID 0.7 and 0.8,
// current TID 0.9 and 1.1, K factor 1.2.
QByteArray phaseAnswer(float rms = 231.0f)
{
    QVector<float> values(30, kNoValue);
    values[0] = rms;
    values[2] = 1.0f;
    values[3] = 10.0f;
    values[4] = 0.5f;
    values[17] = 3.0f;
    values[18] = 4.0f;
    values[19] = 5.0f;
    values[20] = 6.0f;
    values[21] = 0.7f;
    values[22] = 0.8f;
    values[23] = 0.9f;
    values[24] = 1.1f;
    values[25] = 1.2f;
    return r35FloatBytes(values);
}

bool allNoValue(const QVector<float>& values)
{
    return std::all_of(values.cbegin(), values.cend(), [](float v) { return std::isnan(v); });
}

// The list has 51 elements: first, then second at order 1 and rest at the orders above.
bool isList(const QVector<float>& values, float first, float second, float rest)
{
    if (values.size() != 51)
        return false;
    if (std::isnan(first) ? !std::isnan(values.at(0)) : !qFuzzyCompare(values.at(0), first))
        return false;
    if (!qFuzzyCompare(values.at(1), second))
        return false;
    return std::all_of(values.cbegin() + 2, values.cend(),
                       [rest](float v) { return qFuzzyCompare(v, rest); });
}

} // namespace

class TstVtl15CalR35Harmonics : public QObject
{
    Q_OBJECT

    static Vtl15CplHarmonicsData& harmonics(Wire wire)
    {
        return R35LiveFixture::live().harmonics().data(wire);
    }
    static Vtl15CplInterharmonicsData& interharmonics(Wire wire)
    {
        return R35LiveFixture::live().interharmonics().data(wire);
    }

    // Only wire shown, in the table mode.
    static void show(Wire shown, int mode = 0)
    {
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            R35LiveFixture::live().harmonics().user(wire).setActivity(wire == shown);
            R35LiveFixture::live().harmonics().user(wire).setTableMode(mode);
            R35LiveFixture::live().interharmonics().user(wire).setActivity(wire == shown);
        }
    }

    static Status pollHarmonics(R35LiveFixture& fixture, Wire wire, int preset, int quantities,
                                float rms = 231.0f)
    {
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_AggregatePhase,
                            phaseAnswer(rms));
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Harmonics,
                            harmonicsAnswer(quantities));
        Vtl15CmotHarmonics operation(wire, quint32(preset));
        return fixture.handler->process(operation);
    }

private slots:
    // Table mode 0: voltage and current harmonics with both percentages, the THDs, the K factor
    // and the angles; the angles of voltage and current only when the analyzer gave them (from
    // firmware 1.31).
    void voltageAndCurrent_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("withAngles");
        QTest::newRow("firmware 1.31: bits 1, 2, 4, 8, 16") << "1.31" << true;
        QTest::newRow("firmware 1.30: bits 1, 2, 16") << "1.30" << false;
        QTest::newRow("firmware 2.05 compares as a number") << "2.05" << true;
    }

    void voltageAndCurrent()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, withAngles);
        R35LiveFixture fixture;
        fixture.firmware = firmware;
        fixture.setPoint(3);
        show(Wire_L2);
        QCOMPARE(pollHarmonics(fixture, Wire_L2, 0, withAngles ? 31 : 19), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);

        const Vtl15CplHarmonicsData& data = harmonics(Wire_L2);
        QVERIFY(isList(data.voltageHarmonics(0, 0), 1.0f, 230.0f, 2.0f));
        QVERIFY(isList(data.voltageHarmonics(1, 1), 100.0f / 231.0f, 23000.0f / 231.0f,
                       200.0f / 231.0f));
        QVERIFY(isList(data.voltageHarmonics(1, 0), 100.0f / 230.0f, 100.0f, 200.0f / 230.0f));
        QCOMPARE(data.thdU(1), 3.0f);
        QCOMPARE(data.thdU(0), 4.0f);
        QVERIFY(isList(data.currentHarmonics(0, 0), 0.5f, 9.0f, 0.3f));
        QVERIFY(isList(data.currentHarmonics(1, 1), 5.0f, 90.0f, 3.0f));
        QVERIFY(isList(data.currentHarmonics(1, 0), 50.0f / 9.0f, 100.0f, 30.0f / 9.0f));
        QCOMPARE(data.thdI(1), 5.0f);
        QCOMPARE(data.thdI(0), 6.0f);
        QCOMPARE(data.kFactor(), 1.2f);
        QVERIFY(isList(data.phaseUI(), kNoValue, 60.0f, 60.0f));
        QVERIFY(isList(data.cosPhi(), kNoValue, 0.5f, 0.5f));
        if (withAngles) {
            QVERIFY(isList(data.phaseU(), kNoValue, 0.5f * kDegreesPerRadian,
                           0.5f * kDegreesPerRadian));
            QVERIFY(isList(data.phaseI(), kNoValue, 0.25f * kDegreesPerRadian,
                           0.25f * kDegreesPerRadian));
        } else {
            QVERIFY(allNoValue(data.phaseU()));
            QVERIFY(allNoValue(data.phaseI()));
        }
        QVERIFY(allNoValue(data.activePowerHarmonics()));
        for (Wire other : {Wire_L1, Wire_L3, Wire_N})
            QVERIFY(allNoValue(harmonics(other).voltageHarmonics(0, 0)));
    }

    // Without currents measured only the voltage lists and THDs are written: no current, no
    // angles.
    void currentsNotMeasured()
    {
        R35LiveFixture fixture;
        fixture.setPoint(1, false);
        show(Wire_L1);
        QCOMPARE(pollHarmonics(fixture, Wire_L1, 0, 31), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        QVERIFY(isList(harmonics(Wire_L1).voltageHarmonics(0, 0), 1.0f, 230.0f, 2.0f));
        QCOMPARE(harmonics(Wire_L1).thdU(0), 4.0f);
        QVERIFY(allNoValue(harmonics(Wire_L1).currentHarmonics(0, 0)));
        QVERIFY(std::isnan(harmonics(Wire_L1).thdI(0)));
        QVERIFY(allNoValue(harmonics(Wire_L1).phaseUI()));
        QVERIFY(allNoValue(harmonics(Wire_L1).phaseU()));
    }

    // Table mode 1: the power harmonics after the DC power, the THDs and the angles.
    void powers()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        show(Wire_L3, 1);
        QCOMPARE(pollHarmonics(fixture, Wire_L3, 1, 124), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        const Vtl15CplHarmonicsData& data = harmonics(Wire_L3);
        QVERIFY(isList(data.activePowerHarmonics(), 0.5f, 100.0f, 100.0f));
        QVERIFY(isList(data.reactivePowerHarmonics(), kNoValue, 50.0f, 50.0f));
        QCOMPARE(data.thdU(1), 3.0f);
        QCOMPARE(data.thdI(0), 6.0f);
        QVERIFY(isList(data.phaseUI(), kNoValue, 60.0f, 60.0f));
        QVERIFY(
            isList(data.phaseU(), kNoValue, 0.5f * kDegreesPerRadian, 0.5f * kDegreesPerRadian));
        QVERIFY(allNoValue(data.voltageHarmonics(0, 0)));
    }

    // A zero RMS value makes the share of it no value (not infinite); the rest is written.
    void zeroRmsGivesNoShare()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        show(Wire_L1);
        QCOMPARE(pollHarmonics(fixture, Wire_L1, 0, 31, 0.0f), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        QVERIFY(allNoValue(harmonics(Wire_L1).voltageHarmonics(1, 1)));
        QVERIFY(isList(harmonics(Wire_L1).voltageHarmonics(1, 0), 100.0f / 230.0f, 100.0f,
                       200.0f / 230.0f));
    }

    // A wire no longer shown ends cleared; a table mode other than 0 and 1 is refused.
    void hiddenWiresClearedAndBadModeRefused()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        show(Wire_L1);
        QCOMPARE(pollHarmonics(fixture, Wire_L1, 0, 31), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        QVERIFY(!allNoValue(harmonics(Wire_L1).voltageHarmonics(0, 0)));
        show(Wire_L2, 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid wire argument:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Invalid measurement identifier argument: 2"));
        QCOMPARE(fixture.handler->requestHarmonics(), Status_ArgumentInvalid);
        QVERIFY(allNoValue(harmonics(Wire_L1).voltageHarmonics(0, 0)));
    }

    // A part of another length than 50 (a record the codec did not make) is refused: its lists
    // stay cleared, the other parts and the figures are written.
    void partOfTheWrongLengthRefused()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        show(Wire_L1);
        Vtl15CmmR35Harmonics record;
        record.setWire(Wire_L1);
        Vtl15CmmR35HarmonicValues voltage(49);
        voltage.setValues(QVector<float>(49, 2.0f));
        record.setValues(Vtl15CmmR35Consts::HarmonicQuantity_VoltageAmplitudes, voltage);
        Vtl15CmmR35HarmonicValues current(50);
        current.setValues(part(2));
        record.setValues(Vtl15CmmR35Consts::HarmonicQuantity_CurrentAmplitudes, current);
        Vtl15CmlR35 data;
        data.setHarmonics(Wire_L1, record);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid harmonics size: 49"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Harmonics, data),
                 Status_Ok);
        QVERIFY(allNoValue(harmonics(Wire_L1).voltageHarmonics(0, 0)));
        QCOMPARE(harmonics(Wire_L1).currentHarmonics(0, 0).at(1), 9.0f);
    }

    // Interharmonics: the 51 groups of voltage and current with their shares of the RMS value
    // and of the fundamental, and the TID figures; a zero base gives no share.
    void interharmonicGroups_data()
    {
        QTest::addColumn<float>("rms");
        QTest::addColumn<bool>("currents");
        QTest::newRow("with currents") << 231.0f << true;
        QTest::newRow("currents not measured") << 231.0f << false;
        QTest::newRow("zero RMS voltage") << 0.0f << true;
    }

    void interharmonicGroups()
    {
        QFETCH(float, rms);
        QFETCH(bool, currents);
        R35LiveFixture fixture;
        fixture.setPoint(3, currents);
        show(Wire_N);
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_AggregatePhase,
                            phaseAnswer(rms));
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Harmonics,
                            harmonicsAnswer(387));
        Vtl15CmotInterharmonics operation(Wire_N);
        QCOMPARE(fixture.handler->process(operation), Status_Ok);
        QCOMPARE(fixture.handler->requestInterharmonics(), Status_Ok);

        const Vtl15CplInterharmonicsData& data = interharmonics(Wire_N);
        const QVector<float> groups = data.voltageInterharmonics(0, 0);
        QCOMPARE(groups, QVector<float>(51, 0.4f));
        if (rms == 0.0f)
            QVERIFY(allNoValue(data.voltageInterharmonics(1, 1)));
        else
            QVERIFY(
                isList(data.voltageInterharmonics(1, 1), 40.0f / rms, 40.0f / rms, 40.0f / rms));
        QVERIFY(isList(data.voltageInterharmonics(1, 0), 40.0f / 230.0f, 40.0f / 230.0f,
                       40.0f / 230.0f));
        QCOMPARE(data.tidU(1), 0.7f);
        QCOMPARE(data.tidU(0), 0.8f);
        if (currents) {
            QCOMPARE(data.currentInterharmonics(0, 0), QVector<float>(51, 0.2f));
            QVERIFY(isList(data.currentInterharmonics(1, 1), 2.0f, 2.0f, 2.0f));
            QVERIFY(
                isList(data.currentInterharmonics(1, 0), 20.0f / 9.0f, 20.0f / 9.0f, 20.0f / 9.0f));
            QCOMPARE(data.tidI(1), 0.9f);
            QCOMPARE(data.tidI(0), 1.1f);
        } else {
            QVERIFY(allNoValue(data.currentInterharmonics(0, 0)));
            QVERIFY(std::isnan(data.tidI(0)));
        }
    }

    // The R18: no voltage harmonics of N (its currents are adapted), power harmonics and
    // interharmonics refused with Status_NotSupported.
    void r18Variant()
    {
        R35LiveFixture fixture(true);
        fixture.setPoint(3);
        show(Wire_N);
        QCOMPARE(pollHarmonics(fixture, Wire_N, 0, 31), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        QVERIFY(allNoValue(harmonics(Wire_N).voltageHarmonics(0, 0)));
        QVERIFY(std::isnan(harmonics(Wire_N).thdU(0)));
        QVERIFY(isList(harmonics(Wire_N).currentHarmonics(0, 0), 0.5f, 9.0f, 0.3f));

        show(Wire_N, 1);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^Failure to process power data\\. Status: Status_NotSupported"));
        QCOMPARE(fixture.handler->requestHarmonics(), Status_NotSupported);

        interharmonics(Wire_N).setVoltageTidRms(1.0f);
        QCOMPARE(fixture.handler->requestInterharmonics(), Status_NotSupported);
        QCOMPARE(interharmonics(Wire_N).tidU(1), 1.0f);
    }
};

VTL_TEST_MAIN(TstVtl15CalR35Harmonics)
#include "tst_vtl15calr35harmonics.moc"
