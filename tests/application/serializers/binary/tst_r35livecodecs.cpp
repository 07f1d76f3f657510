// The live payloads of the R35 family: the measurements request and its value blocks, the
// quadrant block of the present analyzer's set, harmonics, time plot, phasor and waveforms, with
// the request bytes and answer lengths of the protocol and answers of every wrong length.

#include "R35LiveFeatures.h"
#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15CmmR35Parameters.h"
#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15CssR35mmAggregateValues_Entire.h"
#include "Vtl15CssR35mmHarmonics_Arguments.h"
#include "Vtl15CssR35mmHarmonics_Results.h"
#include "Vtl15CssR35mmParameters_Arguments.h"
#include "Vtl15CssR35mmParameters_Results.h"
#include "Vtl15CssR35mmPhaseValues_Entire.h"
#include "Vtl15CssR35mmPhasor_Entire.h"
#include "Vtl15CssR35mmQuadrantValues_Entire.h"
#include "Vtl15CssR35mmTimePlot_Entire.h"
#include "Vtl15CssR35mmWaveforms_Arguments.h"
#include "Vtl15CssR35mmWaveforms_Results.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;
using Aggregate = Vtl15CmmR35AggregateValues;
using Waveforms = Vtl15CmmR35Waveforms;

namespace {

// Serves as the provider that switches a feature on. Tests pass its address to the setters of
// R35LiveFeatures, and nullptr takes it away again.
bool yes()
{
    return true;
}

// Builds payload bytes from numbers, four per value with the low byte first. 230.0f has the bit
// pattern 0x43660000 and becomes 00 00 66 43. The byte order is fixed here, so the expected bytes
// are the same on a big-endian host.
QByteArray floats(const QVector<float>& values)
{
    QByteArray bytes;
    for (float value : values) {
        QByteArray item(4, '\0');
        qToLittleEndian(VtlTest::bitsOf(value), item.data());
        bytes.append(item);
    }
    return bytes;
}

// Inverse of floats() for one value. The offset counts bytes, not values, and is not checked
// against the length, so callers compare the size of the block first.
float floatAt(const QByteArray& bytes, int offset)
{
    float value = 0.0f;
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + offset);
    // Copying the bits keeps them exactly and avoids reading an integer through a float pointer,
    // which the aliasing rules of C++ forbid.
    std::memcpy(&value, &bits, 4);
    return value;
}

// The record a waveform request of these bytes prepares.
Waveforms requested(const QByteArray& request)
{
    // The codec works on the record through the pointer it is given, so format, channels and
    // periods of the returned record all come from the request bytes.
    Waveforms waveforms;
    Vtl15CssR35mmWaveforms_Arguments(&waveforms).deserialize(request);
    return waveforms;
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot whose name ends in _data
// fills the table for the slot of the same name. Most tests code a record, compare the bytes, then
// decode into a second record. The Arguments codec must come before the Results codec on a
// receiving record, unless the test sets the requested parts by hand, because an answer does not
// say which parts it holds.
class TstR35LiveCodecs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a comparison failed
    // and the test returned early. The providers are shared by the whole process, so one left set
    // would change the quadrant or harmonic set that the next test meets.
    void cleanup()
    {
        R35LiveFeatures::setReducedQuadrantSetProvider(nullptr);
        R35LiveFeatures::setExtendedHarmonicSetProvider(nullptr);
    }
    void measurementsRequests_data();
    void measurementsRequests();
    void measurementsRequestOfAnUnknownWire();
    void receivedMeasurementsRequest();
    void measurementsAnswerLayout();
    void measurementsAnswerOfWrongLength();
    void quadrantSet_data();
    void quadrantSet();
    void quadrantBlockEdges_data();
    void quadrantBlockEdges();
    void aggregateBlockOrder();
    void phaseBlockRoundTrip();
    void valueBlockOffsets_data();
    void valueBlockOffsets();
    void wireCodes_data();
    void wireCodes();
    void harmonicsRequest();
    void harmonicsAnswer();
    void harmonicsExtendedSet();
    void timePlotAndPhasor();
    void waveformRequestAndLengths_data();
    void waveformRequestAndLengths();
    void waveformAnswerRoundTrip_data();
    void waveformAnswerRoundTrip();
    void waveformChannelsAt60Hz();
    void waveformCountsFromThisAnswer();
    void waveformAnswerRefused();
};

// The request is a 16-bit mask with the low byte first: 0x01 asks for the aggregate block, 0x02 to
// 0x10 for L1, L2, L3 and N, 0x20 for the temperature. The answer has 96 bytes for the aggregate
// block, 120 for each wire and 4 for the temperature. A wireMask of -1 means that prepare() is not
// called.
void TstR35LiveCodecs::measurementsRequests_data()
{
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<int>("wireMask");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answerBytes");
    QTest::newRow("aggregate only") << true << -1 << false << QByteArray::fromHex("0100") << 96;
    // Wire mask 0x09 is L1 and N. Moved up by one bit it gives 0x12, and with 0x20 for the
    // temperature 0x32, sent as 32 00. The answer takes 2 * 120 + 4 = 244 bytes.
    QTest::newRow("L1, N and temperature")
        << false << 0x09 << true << QByteArray::fromHex("3200") << 244;
    QTest::newRow("everything but quadrants")
        << true << 0x0F << true << QByteArray::fromHex("3f00") << 96 + 480 + 4;
}

void TstR35LiveCodecs::measurementsRequests()
{
    QFETCH(bool, aggregate);
    QFETCH(int, wireMask);
    QFETCH(bool, temperature);
    QFETCH(QByteArray, request);
    QFETCH(int, answerBytes);
    Vtl15CmmR35Parameters parameters;
    // A part is asked for by being present in the record. Its content does not matter to the
    // request, so a default Aggregate is enough.
    if (aggregate)
        parameters.setAggregateValues(Aggregate());
    if (wireMask >= 0)
        parameters.prepare(wireMask);
    if (temperature)
        parameters.setTemperature(21.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).serialize(written), Status_Ok);
    QCOMPARE(written, request);
    // The same record also plays the analyzer: the parts it holds decide the length of the answer,
    // just as they decided the bits of the request.
    QByteArray answer;
    QCOMPARE(Vtl15CssR35mmParameters_Results(&parameters).serialize(answer), Status_Ok);
    QCOMPARE(answer.size(), answerBytes);
}

void TstR35LiveCodecs::measurementsRequestOfAnUnknownWire()
{
    Vtl15CmmR35Parameters parameters;
    // The four wires take the mask bits 0x01 to 0x08, so 0x10 names none that this request can
    // carry.
    parameters.prepare(0x10);
    // The buffer starts with known text, so the last comparison shows that both refused
    // serializations left it as it was.
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35mmParameters_Results(&parameters).serialize(written),
             Status_ArgumentInvalid);
    // 120 bytes is the right length for one wire, so the refusal comes from the wire and not from
    // the size.
    QCOMPARE(Vtl15CssR35mmParameters_Results(&parameters).deserialize(QByteArray(120, '\0')),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
}

void TstR35LiveCodecs::receivedMeasurementsRequest()
{
    Vtl15CmmR35Parameters parameters;
    // A temperature already in the record must not survive a new request: after decoding, the part
    // is present again but reads 0.0 until an answer fills it.
    parameters.setTemperature(5.0f);
    // All sixteen bits are set, including some that stand for no part in these tests. They do not
    // make the request invalid.
    QCOMPARE(
        Vtl15CssR35mmParameters_Arguments(&parameters).deserialize(QByteArray::fromHex("ffff")),
        Status_Ok);
    QVERIFY(parameters.aggregateValues() != nullptr);
    QCOMPARE(parameters.wires().size(), 4);
    QCOMPARE(*parameters.temperature(), 0.0f);
    QVERIFY(parameters.quadrantValues() != nullptr);
    // With no provider set the full quadrant set applies: 24 parameters in 4 columns give 96
    // values, the 384 bytes of its block.
    QCOMPARE(parameters.quadrantValues()->size(), 96);
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).deserialize(QByteArray::fromHex("01")),
             Status_SizeInvalid);
    // The one-byte request was refused before the record was changed, so the four wires of the
    // earlier request are still there.
    QCOMPARE(parameters.wires().size(), 4);
}

void TstR35LiveCodecs::measurementsAnswerLayout()
{
    Vtl15CmmR35Parameters request;
    // 0x0032 asks for L1, N and the temperature.
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&request).deserialize(QByteArray::fromHex("3200")),
             Status_Ok);
    // Parts that were not asked for leave no gap. L1 takes bytes 0 to 119, N follows directly at
    // 120 although L2 and L3 lie between them in the mask, and the temperature ends the answer at
    // 240.
    QByteArray answer = QByteArray(240, '\0') + floats({23.5f});
    // RMS voltage of L1 (offset 0) and of N (offset 120).
    answer.replace(0, 4, floats({230.0f}));
    answer.replace(120, 4, floats({1.5f}));
    QCOMPARE(Vtl15CssR35mmParameters_Results(&request).deserialize(answer), Status_Ok);
    QCOMPARE(request.phaseValues(Wire_L1).voltage(Vtl15CmmR35PhaseValues::VoltageType_Rms), 230.0f);
    QCOMPARE(request.phaseValues(Wire_N).voltage(Vtl15CmmR35PhaseValues::VoltageType_Rms), 1.5f);
    QCOMPARE(*request.temperature(), 23.5f);
}

void TstR35LiveCodecs::measurementsAnswerOfWrongLength()
{
    Vtl15CmmR35Parameters request;
    request.setAggregateValues(Aggregate());
    // The copy is taken before the two refusals, so the final comparison shows that an answer one
    // byte too short or too long changes nothing in the record.
    const Vtl15CmmR35Parameters before = request;
    QCOMPARE(Vtl15CssR35mmParameters_Results(&request).deserialize(QByteArray(95, '\0')),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mmParameters_Results(&request).deserialize(QByteArray(97, '\0')),
             Status_SizeInvalid);
    QVERIFY(request == before);
}

// The two sets use different bits of the request, 0x0040 for the full one and 0x0100 for the
// reduced one. A parameter takes 4 columns of 4 bytes, so 384 bytes hold 24 parameters and 128
// bytes hold 8.
void TstR35LiveCodecs::quadrantSet_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("blockBytes");
    QTest::newRow("full set") << false << QByteArray::fromHex("4000") << 384;
    QTest::newRow("reduced set") << true << QByteArray::fromHex("0001") << 128;
}

void TstR35LiveCodecs::quadrantSet()
{
    QFETCH(bool, reduced);
    QFETCH(QByteArray, request);
    QFETCH(int, blockBytes);
    if (reduced)
        R35LiveFeatures::setReducedQuadrantSetProvider(&yes);
    Vtl15CmmR35Parameters parameters;
    Vtl15CmmR35QuadrantValues quadrants;
    // Parameter 1 is the second of the full set and 15 the second of the reduced one, so in both
    // rows the value must land at the same offset, (1 * 4 + 3) * 4 = 28. Column key 7 is the
    // total.
    quadrants.setValue(reduced ? 15 : 1, 7, 4.25f);
    parameters.setQuadrantValues(quadrants);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).serialize(written), Status_Ok);
    QCOMPARE(written, request);
    QByteArray answer;
    QCOMPARE(Vtl15CssR35mmParameters_Results(&parameters).serialize(answer), Status_Ok);
    QCOMPARE(answer.size(), blockBytes);
    // The second parameter of the set, column "total" (the fourth).
    QCOMPARE(floatAt(answer, (1 * 4 + 3) * 4), 4.25f);

    Vtl15CmmR35Parameters read;
    // The request has to be decoded first: it puts the quadrant part into the empty record, and
    // only then does the answer codec expect a quadrant block.
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&read).deserialize(request), Status_Ok);
    QCOMPARE(Vtl15CssR35mmParameters_Results(&read).deserialize(answer), Status_Ok);
    QCOMPARE(read.quadrantValues()->value(reduced ? 15 : 1, 7), 4.25f);
}

// Every part asked for, under each set; the last parameter of the set in the total column ends
// the block; a pair that the record does not hold travels as 0.0; a quadrant block of the other
// set's size is refused.
void TstR35LiveCodecs::quadrantBlockEdges_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answerBytes");
    QTest::addColumn<int>("lastParameter");
    QTest::addColumn<int>("lastOffset");
    // Parameter 23 is the last of 24, so its total column starts at (23 * 4 + 3) * 4 = 380, four
    // bytes before the end of the block.
    QTest::newRow("full set") << false << QByteArray::fromHex("7f00") << 96 + 480 + 4 + 384 << 23
                              << 380;
    // Parameter 21 is the eighth and last of the reduced set, which gives (7 * 4 + 3) * 4 = 124.
    // The request loses bit 0x40 and gains 0x0100, hence 3f 01.
    QTest::newRow("reduced set") << true << QByteArray::fromHex("3f01") << 96 + 480 + 4 + 128 << 21
                                 << 124;
}

void TstR35LiveCodecs::quadrantBlockEdges()
{
    QFETCH(bool, reduced);
    QFETCH(QByteArray, request);
    QFETCH(int, answerBytes);
    QFETCH(int, lastParameter);
    QFETCH(int, lastOffset);
    // The record is built under the other set, then coded under this one.
    if (!reduced)
        R35LiveFeatures::setReducedQuadrantSetProvider(&yes);
    Vtl15CmmR35QuadrantValues quadrants;
    // The switch comes after the record was constructed and before it is filled and coded. The
    // block must follow the set in force at coding time, not the one at construction.
    R35LiveFeatures::setReducedQuadrantSetProvider(reduced ? &yes : nullptr);
    quadrants.setValue(lastParameter, 7, 9.5f);
    Vtl15CmmR35Parameters parameters;
    parameters.setAggregateValues(Aggregate());
    parameters.prepare(0x0F);
    parameters.setTemperature(20.0f);
    parameters.setQuadrantValues(quadrants);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).serialize(written), Status_Ok);
    QCOMPARE(written, request);
    QByteArray answer;
    QCOMPARE(Vtl15CssR35mmParameters_Results(&parameters).serialize(answer), Status_Ok);
    QCOMPARE(answer.size(), answerBytes);
    // The quadrant block closes the answer, behind the temperature, so it can be cut off from the
    // right without adding up the parts before it.
    const QByteArray block = answer.right(reduced ? 128 : 384);
    QCOMPARE(floatAt(block, lastOffset), 9.5f);
    // Parameter 0 is no part of the reduced set; 22 and 23 lie beyond it.
    if (!reduced)
        QCOMPARE(VtlTest::bitsOf(floatAt(block, 0)), VtlTest::bitsOf(0.0f));

    Vtl15CmmR35QuadrantValues read;
    // The full and the reduced block are told apart by the set in force alone. A block of 128
    // bytes under the full set, or of 384 under the reduced one, is an error of size and is not
    // decoded as the other set.
    const int otherSize = reduced ? 384 : 128;
    QCOMPARE(Vtl15CssR35mmQuadrantValues_Entire(&read).deserialize(QByteArray(otherSize, '\0')),
             Status_SizeInvalid);
}

void TstR35LiveCodecs::aggregateBlockOrder()
{
    Aggregate values;
    // Only this one value is set, so its place at offset 60 and the filling of the unset neighbour
    // at 64 can both be seen.
    values.setVoltage(Aggregate::VoltageType_SequencePositive, 230.0f);
    Aggregate lacking;
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmAggregateValues_Entire(&values).serialize(written), Status_Ok);
    QCOMPARE(written.size(), 96);
    QCOMPARE(floatAt(written, 60), 230.0f);
    // A value that was not set travels as 0x7FFFFFFF, which is a NaN. The comparison uses the
    // bits, since a NaN is unequal to itself as a float. Quadrant values differ here: a missing
    // one travels as 0.0.
    QCOMPARE(qFromLittleEndian<quint32>(written.constData() + 64), 0x7FFFFFFFu);

    QByteArray block(96, '\0');
    // The zero sequence unbalance comes before the negative one. Two different numbers, 4.0 and
    // 3.0, make an exchange of the two visible.
    block.replace(68, 4, floats({4.0f}));
    block.replace(72, 4, floats({3.0f}));
    block.replace(0, 4, floats({50.0f}));
    QCOMPARE(Vtl15CssR35mmAggregateValues_Entire(&lacking).deserialize(block), Status_Ok);
    QCOMPARE(lacking.voltage(Aggregate::VoltageType_UnbalanceZero), 4.0f);
    QCOMPARE(lacking.voltage(Aggregate::VoltageType_UnbalanceNegative), 3.0f);
    QCOMPARE(lacking.coefficient(Aggregate::CoefficientType_Frequency), 50.0f);
    // 92 bytes is a whole number of values, but one short of the 24 that the block needs.
    QCOMPARE(Vtl15CssR35mmAggregateValues_Entire(&lacking).deserialize(block.left(92)),
             Status_SizeInvalid);
}

void TstR35LiveCodecs::phaseBlockRoundTrip()
{
    // Each value equals its own index, so a number read back names its place: 17 stands at offset
    // 17 * 4 = 68. Thirty values fill the 120 bytes of the block.
    QVector<float> values;
    for (int i = 0; i < 30; ++i)
        values.append(float(i));
    Vtl15CmmR35PhaseValues phase;
    QCOMPARE(Vtl15CssR35mmPhaseValues_Entire(&phase).deserialize(floats(values)), Status_Ok);
    // Offset 68 (value 17) is the first THD figure of the voltage, offset 100 (25) the K factor.
    QCOMPARE(phase.voltage(Vtl15CmmR35PhaseValues::VoltageType_ThdA), 17.0f);
    QCOMPARE(phase.coefficient(Vtl15CmmR35PhaseValues::CoefficientType_KFactor), 25.0f);
    QCOMPARE(phase.current(Vtl15CmmR35PhaseValues::CurrentType_TidB), 24.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmPhaseValues_Entire(&phase).serialize(written), Status_Ok);
    // Writing the block again yields the same bytes, so none of the thirty values is lost or moved
    // between decoding and encoding.
    QCOMPARE(written, floats(values));
}

// Every value of both blocks at its offset, from the protocol's tables: the value stored
// under one key is written there alone (every other value no value) and read back from there.
void TstR35LiveCodecs::valueBlockOffsets_data()
{
    using Phase = Vtl15CmmR35PhaseValues;
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<int>("map"); // 0 voltage, 1 current, 2 power, 3 energy, 4 coefficient
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("offset");
    // The keys come from different enums, so they are stored as int. The map number tells
    // setValueOf() and valueOf() which enum to turn them back into.
    const auto row = [](const char* name, bool aggregate, int map, int key, int offset) {
        QTest::newRow(name) << aggregate << map << key << offset;
    };
    // The aggregate rows rise in steps of 4 from 0 to 92 without a gap: 24 values, 96 bytes. A
    // value added to the block needs its row here and a new block size in valueBlockOffsets().
    row("aggregate frequency", true, 4, Aggregate::CoefficientType_Frequency, 0);
    row("aggregate P", true, 2, Aggregate::PowerType_Active, 4);
    row("aggregate Q", true, 2, Aggregate::PowerType_Reactive, 8);
    row("aggregate S", true, 2, Aggregate::PowerType_Apparent, 12);
    row("aggregate D", true, 2, Aggregate::PowerType_Distortion, 16);
    row("aggregate EP+", true, 3, Aggregate::EnergyType_ActivePositive, 20);
    row("aggregate EP-", true, 3, Aggregate::EnergyType_ActiveNegative, 24);
    row("aggregate EQ+", true, 3, Aggregate::EnergyType_ReactivePositive, 28);
    row("aggregate EQ-", true, 3, Aggregate::EnergyType_ReactiveNegative, 32);
    row("aggregate ES", true, 3, Aggregate::EnergyType_Apparent, 36);
    row("aggregate PF", true, 4, Aggregate::CoefficientType_PowerFactor, 40);
    row("aggregate cos", true, 4, Aggregate::CoefficientType_CosPhi, 44);
    row("aggregate tan", true, 4, Aggregate::CoefficientType_TanPhi, 48);
    row("aggregate other", true, 4, Aggregate::CoefficientType_Other, 52);
    row("aggregate U0", true, 0, Aggregate::VoltageType_SequenceZero, 56);
    row("aggregate U1", true, 0, Aggregate::VoltageType_SequencePositive, 60);
    row("aggregate U2", true, 0, Aggregate::VoltageType_SequenceNegative, 64);
    row("aggregate U0/U1", true, 0, Aggregate::VoltageType_UnbalanceZero, 68);
    row("aggregate U2/U1", true, 0, Aggregate::VoltageType_UnbalanceNegative, 72);
    row("aggregate I0", true, 1, Aggregate::CurrentType_SequenceZero, 76);
    row("aggregate I1", true, 1, Aggregate::CurrentType_SequencePositive, 80);
    row("aggregate I2", true, 1, Aggregate::CurrentType_SequenceNegative, 84);
    row("aggregate I0/I1", true, 1, Aggregate::CurrentType_UnbalanceZero, 88);
    row("aggregate I2/I1", true, 1, Aggregate::CurrentType_UnbalanceNegative, 92);
    // The phase rows run from 0 to 116 in the same way: 30 values, 120 bytes. Voltage and current
    // figures alternate in places, so the offset does not follow from the map and key alone.
    row("phase U", false, 0, Phase::VoltageType_Rms, 0);
    row("phase U phase to phase", false, 0, Phase::VoltageType_RmsPhaseToPhase, 4);
    row("phase U DC", false, 0, Phase::VoltageType_Dc, 8);
    row("phase I", false, 1, Phase::CurrentType_Rms, 12);
    row("phase I DC", false, 1, Phase::CurrentType_Dc, 16);
    row("phase P", false, 2, Phase::PowerType_Active, 20);
    row("phase Q", false, 2, Phase::PowerType_Reactive, 24);
    row("phase S", false, 2, Phase::PowerType_Apparent, 28);
    row("phase D", false, 2, Phase::PowerType_Distortion, 32);
    row("phase EP+", false, 3, Phase::EnergyType_ActivePositive, 36);
    row("phase EP-", false, 3, Phase::EnergyType_ActiveNegative, 40);
    row("phase EQ+", false, 3, Phase::EnergyType_ReactivePositive, 44);
    row("phase EQ-", false, 3, Phase::EnergyType_ReactiveNegative, 48);
    row("phase ES", false, 3, Phase::EnergyType_Apparent, 52);
    row("phase PF", false, 4, Phase::CoefficientType_PowerFactor, 56);
    row("phase cos", false, 4, Phase::CoefficientType_CosPhi, 60);
    row("phase tan", false, 4, Phase::CoefficientType_TanPhi, 64);
    row("phase THD U first", false, 0, Phase::VoltageType_ThdA, 68);
    row("phase THD U second", false, 0, Phase::VoltageType_ThdB, 72);
    row("phase THD I first", false, 1, Phase::CurrentType_ThdA, 76);
    row("phase THD I second", false, 1, Phase::CurrentType_ThdB, 80);
    row("phase TID U first", false, 0, Phase::VoltageType_TidA, 84);
    row("phase TID U second", false, 0, Phase::VoltageType_TidB, 88);
    row("phase TID I first", false, 1, Phase::CurrentType_TidA, 92);
    row("phase TID I second", false, 1, Phase::CurrentType_TidB, 96);
    row("phase K", false, 4, Phase::CoefficientType_KFactor, 100);
    row("phase crest U", false, 4, Phase::CoefficientType_CrestFactorVoltage, 104);
    row("phase crest I", false, 4, Phase::CoefficientType_CrestFactorCurrent, 108);
    row("phase Pst", false, 4, Phase::CoefficientType_Pst, 112);
    row("phase Plt", false, 4, Phase::CoefficientType_Plt, 116);
}

namespace {

// Picks the setter by map number and casts the key to the enum of the record type at hand. Both
// records offer the same five setters and enum names, which lets one template serve the two of
// them. The default branch takes map 4, the coefficients.
template <typename Record>
void setValueOf(Record& record, int map, int key, float value)
{
    switch (map) {
    case 0: record.setVoltage(typename Record::VoltageType(key), value); break;
    case 1: record.setCurrent(typename Record::CurrentType(key), value); break;
    case 2: record.setPower(typename Record::PowerType(key), value); break;
    case 3: record.setEnergy(typename Record::EnergyType(key), value); break;
    default: record.setCoefficient(typename Record::CoefficientType(key), value); break;
    }
}

// Reading counterpart of setValueOf(). The two must agree on the map numbers, or checkOffset()
// would look for a value in another map than the one it wrote.
template <typename Record>
float valueOf(const Record& record, int map, int key)
{
    switch (map) {
    case 0: return record.voltage(typename Record::VoltageType(key));
    case 1: return record.current(typename Record::CurrentType(key));
    case 2: return record.power(typename Record::PowerType(key));
    case 3: return record.energy(typename Record::EnergyType(key));
    default: return record.coefficient(typename Record::CoefficientType(key));
    }
}

// Checks one key in both directions, each time with a fresh record. A failing QCOMPARE returns
// from this function only, so the function must be void, and the caller does nothing after calling
// it.
template <typename Record, typename Codec>
void checkOffset(int map, int key, int offset, int blockBytes)
{
    Record record;
    setValueOf(record, map, key, 42.5f);
    QByteArray written;
    QCOMPARE(Codec(&record).serialize(written), Status_Ok);
    QCOMPARE(written.size(), blockBytes);
    // Goes through the whole block value by value, so a key that is written to a second place as
    // well is found too.
    for (int at = 0; at < blockBytes; at += 4) {
        if (at == offset)
            QCOMPARE(floatAt(written, at), 42.5f);
        else
            QCOMPARE(qFromLittleEndian<quint32>(written.constData() + at), 0x7FFFFFFFu);
    }
    QByteArray block = QByteArray(blockBytes, '\0');
    // A number different from the 42.5 written above and from the zeros around it, so it can only
    // have been read from this offset.
    block.replace(offset, 4, floats({-7.25f}));
    Record read;
    QCOMPARE(Codec(&read).deserialize(block), Status_Ok);
    QCOMPARE(valueOf(read, map, key), -7.25f);
}

} // namespace

void TstR35LiveCodecs::valueBlockOffsets()
{
    QFETCH(bool, aggregate);
    QFETCH(int, map);
    QFETCH(int, key);
    QFETCH(int, offset);
    if (aggregate)
        checkOffset<Aggregate, Vtl15CssR35mmAggregateValues_Entire>(map, key, offset, 96);
    else
        checkOffset<Vtl15CmmR35PhaseValues, Vtl15CssR35mmPhaseValues_Entire>(map, key, offset, 120);
}

// Each wire alone in the three requests that name wires: its flag in the measurements request,
// its code in the harmonics request, its bit of the voltage and of the current channels in the
// waveform request; each read back as that wire.
void TstR35LiveCodecs::wireCodes_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<QByteArray>("measurements");
    QTest::addColumn<QByteArray>("harmonics");
    QTest::addColumn<QByteArray>("voltageWaveform");
    QTest::addColumn<QByteArray>("currentWaveform");
    // The columns hold hex text. In the measurements request L1 is mask bit 0x02, in the harmonics
    // request it is code 00 ahead of the quantity mask 0x0001. The waveform request has the
    // format, then one byte with voltage channels in its low four bits and current channels in the
    // high four, then the number of periods.
    QTest::newRow("L1") << int(Wire_L1) << QByteArray("0200") << QByteArray("000100")
                        << QByteArray("020102") << QByteArray("021002");
    QTest::newRow("L2") << int(Wire_L2) << QByteArray("0400") << QByteArray("010100")
                        << QByteArray("020202") << QByteArray("022002");
    QTest::newRow("L3") << int(Wire_L3) << QByteArray("0800") << QByteArray("020100")
                        << QByteArray("020402") << QByteArray("024002");
    // N is the fourth wire: flag 0x10, code 03, channel bit 0x08 for the voltage and 0x80 for the
    // current.
    QTest::newRow("N") << int(Wire_N) << QByteArray("1000") << QByteArray("030100")
                       << QByteArray("020802") << QByteArray("028002");
}

void TstR35LiveCodecs::wireCodes()
{
    QFETCH(int, wire);
    QFETCH(QByteArray, measurements);
    QFETCH(QByteArray, harmonics);
    QFETCH(QByteArray, voltageWaveform);
    QFETCH(QByteArray, currentWaveform);
    const Wire theWire = Wire(wire);

    Vtl15CmmR35Parameters parameters;
    // The value of the wire is itself its bit in the mask that prepare() takes, so a single wire
    // can be passed directly.
    parameters.prepare(wire);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&parameters).serialize(written), Status_Ok);
    QCOMPARE(written.toHex(), measurements);
    Vtl15CmmR35Parameters readParameters;
    QCOMPARE(Vtl15CssR35mmParameters_Arguments(&readParameters)
                 .deserialize(QByteArray::fromHex(measurements)),
             Status_Ok);
    QCOMPARE(readParameters.wires(), QList<Wire>{theWire});

    Vtl15CmmR35Harmonics harmonicsRecord;
    harmonicsRecord.setWire(theWire);
    harmonicsRecord.prepare(Vtl15CmmR35Consts::HarmonicQuantity_VoltageAmplitudes);
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&harmonicsRecord).serialize(written), Status_Ok);
    QCOMPARE(written.toHex(), harmonics);
    Vtl15CmmR35Harmonics readHarmonics;
    // Decoding starts from L1, so in the rows of the other three wires the result must come from
    // the request bytes.
    readHarmonics.setWire(Wire_L1);
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&readHarmonics)
                 .deserialize(QByteArray::fromHex(harmonics)),
             Status_Ok);
    QCOMPARE(readHarmonics.wire(), theWire);

    for (int quantity : {0, 1}) {
        const QByteArray expected = quantity == 0 ? voltageWaveform : currentWaveform;
        Waveforms waveforms;
        waveforms.setDataFormat(Waveforms::DataFormat_Short);
        waveforms.setPeriods(2);
        // An empty sample list is enough to ask for a channel. The samples themselves come with
        // the answer.
        waveforms.setSamples(quantity, theWire, QVector<float>());
        QCOMPARE(Vtl15CssR35mmWaveforms_Arguments(&waveforms).serialize(written), Status_Ok);
        QCOMPARE(written.toHex(), expected);
        const Waveforms read = requested(QByteArray::fromHex(expected));
        QCOMPARE(read.channels(quantity), QList<Wire>{theWire});
        // The other quantity must have no channels, which shows that the two halves of the channel
        // byte are kept apart.
        QVERIFY(read.channels(1 - quantity).isEmpty());
    }
}

void TstR35LiveCodecs::harmonicsRequest()
{
    Vtl15CmmR35Harmonics harmonics;
    harmonics.setWire(Wire_L2);
    // 1 | 128 is the mask 0x0081. It follows the wire code 01 of L2 with its low byte first,
    // giving 01 81 00.
    harmonics.prepare(1 | 128);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&harmonics).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("018100"));

    Vtl15CmmR35Harmonics read;
    // Gives the record an earlier selection, which the decoded request has to replace.
    read.prepare(2);
    // Mask 0x09ff has ten bits set but nine quantities are taken over: a bit without a quantity is
    // passed over, not refused. An unknown wire is treated more strictly, as code 04 below shows.
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&read).deserialize(QByteArray::fromHex("03ff09")),
             Status_Ok);
    QCOMPARE(int(read.wire()), int(Wire_N));
    QCOMPARE(read.quantities().size(), 9);
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&read).deserialize(QByteArray::fromHex("040100")),
             Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&read).deserialize(QByteArray::fromHex("0001")),
             Status_SizeInvalid);
}

void TstR35LiveCodecs::harmonicsAnswer()
{
    Vtl15CmmR35Harmonics harmonics;
    QCOMPARE(
        Vtl15CssR35mmHarmonics_Arguments(&harmonics).deserialize(QByteArray::fromHex("018100")),
        Status_Ok);
    // Quantities follow each other in the order of their mask bits. The voltage amplitudes take 50
    // values, 0 to 49, and the interharmonics the remaining 51, starting with 50. Together that
    // makes 101 * 4 = 404 bytes.
    QVector<float> values;
    for (int i = 0; i < 101; ++i)
        values.append(float(i));
    const QByteArray answer = floats(values);
    QCOMPARE(answer.size(), 404);
    QCOMPARE(Vtl15CssR35mmHarmonics_Results(&harmonics).deserialize(answer), Status_Ok);
    QCOMPARE(
        harmonics.values(Vtl15CmmR35Consts::HarmonicQuantity_VoltageAmplitudes).values().at(49),
        49.0f);
    QCOMPARE(
        harmonics.values(Vtl15CmmR35Consts::HarmonicQuantity_VoltageInterharmonics).values().at(0),
        50.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmHarmonics_Results(&harmonics).serialize(written), Status_Ok);
    QCOMPARE(written, answer);

    // An answer that is one value short must leave the values of the earlier, complete answer in
    // place.
    const Vtl15CmmR35Harmonics before = harmonics;
    QTest::ignoreMessage(QtWarningMsg, "");
    QCOMPARE(Vtl15CssR35mmHarmonics_Results(&harmonics).deserialize(answer.left(400)),
             Status_SizeInvalid);
    QVERIFY(harmonics == before);

    harmonics.setValues(Vtl15CmmR35Consts::HarmonicQuantity_CurrentAmplitudes,
                        Vtl15CmmR35HarmonicValues(49));
    // 49 values are 196 bytes where this quantity needs 50, or 200 bytes. The expected message has
    // to be registered before the call that emits it, and the test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, "invalid sample stream size: 196 expected: 200");
    QCOMPARE(Vtl15CssR35mmHarmonics_Results(&harmonics).serialize(written), Status_SizeInvalid);
}

void TstR35LiveCodecs::harmonicsExtendedSet()
{
    Vtl15CmmR35Harmonics harmonics;
    harmonics.setWire(Wire_L1);
    // Without the extended set the request codec refuses this quantity. The provider is set only
    // afterwards, so one test sees both states.
    harmonics.setValues(Vtl15CmmR35Consts::HarmonicQuantity_Reserved, Vtl15CmmR35HarmonicValues());
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&harmonics).serialize(written),
             Status_ArgumentInvalid);
    R35LiveFeatures::setExtendedHarmonicSetProvider(&yes);
    // 2 | 1024 is the mask 0x0402, sent as 02 04 after wire code 00.
    harmonics.prepare(2 | 1024);
    QCOMPARE(Vtl15CssR35mmHarmonics_Arguments(&harmonics).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("000204"));
    // The 200 bytes are the 50 values of the first quantity alone. The reserved one adds nothing
    // to the answer length and stays at a count of 0.
    QCOMPARE(Vtl15CssR35mmHarmonics_Results(&harmonics).deserialize(QByteArray(200, '\0')),
             Status_Ok);
    QCOMPARE(harmonics.values(Vtl15CmmR35Consts::HarmonicQuantity_Reserved).count(), 0);
}

void TstR35LiveCodecs::timePlotAndPhasor()
{
    QVector<float> values;
    for (int i = 0; i < 15; ++i)
        values.append(float(i));
    Vtl15CmmR35TimePlot plot;
    // The time plot has two values for each of the four wires, 32 bytes in all. The second value
    // of N is the last one, index 7.
    QCOMPARE(Vtl15CssR35mmTimePlot_Entire(&plot).deserialize(floats(values.mid(0, 8))), Status_Ok);
    QCOMPARE(plot.value(Wire_N, 1), 7.0f);
    QCOMPARE(Vtl15CssR35mmTimePlot_Entire(&plot).deserialize(floats(values.mid(0, 8)).left(31)),
             Status_SizeInvalid);

    Vtl15CmmR26Phasor phasor;
    // The phasor has 15 values, five for each of three wires. Index 2 * 5 + 1 = 11 is the second
    // value of the third wire.
    QCOMPARE(Vtl15CssR35mmPhasor_Entire(&phasor).deserialize(floats(values)), Status_Ok);
    // Offset 44: the voltage angle of L3.
    QCOMPARE(phasor.values().at(2 * 5 + 1), 11.0f);
    QCOMPARE(Vtl15CssR35mmPhasor_Entire(&phasor).deserialize(floats(values) + "x"),
             Status_SizeInvalid);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmPhasor_Entire(&phasor).serialize(written), Status_Ok);
    QCOMPARE(written, floats(values));
}

void TstR35LiveCodecs::waveformRequestAndLengths_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answerBytes");
    // The first request byte is the format plus one. Channel byte 0x15 is L1 and L3 of the voltage
    // (0x05) and L1 of the current (0x10). The answer has 5 bytes of frequency data, then a 4-byte
    // scale and a sample block per channel: two periods of 205 one-byte samples are 410, so 5 + 3
    // * 414 = 1247 bytes.
    QTest::newRow("8-bit") << 0 << QByteArray::fromHex("011502") << 5 + 3 * (4 + 410);
    QTest::newRow("16-bit") << 1 << QByteArray::fromHex("021502") << 5 + 3 * (4 + 820);
    // At half rate a period has 103 one-byte samples, so two periods take 206 bytes per channel.
    QTest::newRow("half rate") << 2 << QByteArray::fromHex("031502") << 5 + 3 * (4 + 206);
}

void TstR35LiveCodecs::waveformRequestAndLengths()
{
    QFETCH(int, format);
    QFETCH(QByteArray, request);
    QFETCH(int, answerBytes);
    Waveforms waveforms;
    waveforms.setDataFormat(Waveforms::DataFormat(format));
    waveforms.setSamples(0, Wire_L1, {});
    waveforms.setSamples(0, Wire_L3, {});
    waveforms.setSamples(1, Wire_L1, {});
    waveforms.setPeriods(2);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mmWaveforms_Arguments(&waveforms).serialize(written), Status_Ok);
    QCOMPARE(written, request);

    Waveforms read = requested(request);
    // A request says nothing about the frequency, so the decoded record holds code 0 and no
    // measured value until an answer arrives.
    QCOMPARE(int(read.frequency()), 0);
    QVERIFY(std::isnan(read.frequencyValue()));
    QVERIFY(read.channels(0) == (QList<Wire>{Wire_L1, Wire_L3}));
    // One byte less is refused, while the full length passes even when filled with zeros:
    // frequency code 0 is a valid one, 50 Hz.
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&read).deserialize(QByteArray(answerBytes - 1, '\0')),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&read).deserialize(QByteArray(answerBytes, '\0')),
             Status_Ok);
}

void TstR35LiveCodecs::waveformAnswerRoundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frequency");
    QTest::newRow("16-bit, 50 Hz") << 1 << 0;
    QTest::newRow("8-bit, 60 Hz") << 0 << 1;
    QTest::newRow("half rate, 60 Hz") << 2 << 1;
}

void TstR35LiveCodecs::waveformAnswerRoundTrip()
{
    QFETCH(int, format);
    QFETCH(int, frequency);
    Waveforms analyzer;
    analyzer.setDataFormat(Waveforms::DataFormat(format));
    analyzer.setPeriods(1);
    analyzer.setFrequency(Frequency(frequency));
    analyzer.setFrequencyValue(frequency == 1 ? 59.9f : 50.1f);
    // Valid samples in one period. 60 Hz has a shorter period, so fewer samples fit: 205 * 50 / 60
    // gives about 171, and 103 at half rate gives about 86. The block in the answer keeps its 50
    // Hz size either way.
    const int valid = frequency == 1 ? (format == 2 ? 86 : 171) : (format == 2 ? 103 : 205);
    QVector<float> voltage(valid);
    QVector<float> current(valid);
    for (int i = 0; i < valid; ++i) {
        voltage[i] = 325.0f * std::sin(0.05f * i);
        current[i] = -10.0f + 0.1f * i;
    }
    analyzer.setSamples(0, Wire_L2, voltage);
    analyzer.setSamples(1, Wire_N, current);
    QByteArray answer;
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&analyzer).serialize(answer), Status_Ok);

    Waveforms received;
    // The answer carries neither format nor periods nor channels, so the receiving record must be
    // given the same ones as the sender before it can decode. The frequency is left out here,
    // since it comes with the answer.
    received.setDataFormat(Waveforms::DataFormat(format));
    received.setPeriods(1);
    received.setSamples(0, Wire_L2, {});
    received.setSamples(1, Wire_N, {});
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&received).deserialize(answer), Status_Ok);
    QCOMPARE(int(received.frequency()), frequency);
    QCOMPARE(received.frequencyValue(), analyzer.frequencyValue());
    // Samples travel as signed integers with one scale per channel, so they come back rounded. One
    // step is allowed as error: 325 / 127 is about 2.56 with one-byte samples, 325 / 32767 about
    // 0.01 with 16 bits. Half rate also uses one byte, so only format 1 has the fine step.
    const float voltageStep = 325.0f / (format == 1 ? 32767.0f : 127.0f);
    const float currentStep = 10.0f / (format == 1 ? 32767.0f : 127.0f);
    QCOMPARE(received.samples(0, Wire_L2).size(), valid);
    QCOMPARE(received.samples(1, Wire_N).size(), valid);
    for (int i = 0; i < valid; ++i) {
        QVERIFY(std::fabs(received.samples(0, Wire_L2).at(i) - voltage.at(i)) <= voltageStep);
        QVERIFY(std::fabs(received.samples(1, Wire_N).at(i) - current.at(i)) <= currentStep);
    }
}

void TstR35LiveCodecs::waveformChannelsAt60Hz()
{
    // Two 8-bit channels of one period at 60 Hz: each block holds 205 samples of which the
    // first 171 are valid. The second channel's samples start at its own block.
    QByteArray answer(1, '\x01');
    // The measured frequency comes first, then the scales of both channels, 1.0 and 2.0, ahead of
    // the first sample block.
    answer.append(floats({60.0f, 1.0f, 2.0f}));
    // The 34 bytes behind the valid samples are filled with 127, so a decoder that takes too many
    // samples, or starts the second channel right after sample 171, shows it at once.
    answer.append(QByteArray(171, '\x05')).append(QByteArray(34, '\x7f'));
    answer.append(QByteArray(171, '\x09')).append(QByteArray(34, '\x7f'));
    Waveforms received = requested(QByteArray::fromHex("011101"));
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&received).deserialize(answer), Status_Ok);
    QCOMPARE(received.samples(0, Wire_L1), QVector<float>(171, 5.0f));
    // Raw value 9 times the second scale 2.0 gives 18.
    QCOMPARE(received.samples(1, Wire_L1), QVector<float>(171, 18.0f));
}

void TstR35LiveCodecs::waveformCountsFromThisAnswer()
{
    Waveforms received = requested(QByteArray::fromHex("010101"));
    // Leaves a 60 Hz code in the record, as after an earlier answer. The new answer has code 0, so
    // the count must be the 205 samples of 50 Hz and not 171.
    received.setFrequency(Frequency_60Hz);
    QByteArray answer(1, '\0');
    answer.append(floats({50.0f, 1.0f})).append(QByteArray(205, '\x02'));
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&received).deserialize(answer), Status_Ok);
    QCOMPARE(received.samples(0, Wire_L1).size(), 205);
    QCOMPARE(int(received.frequency()), int(Frequency_50Hz));
}

void TstR35LiveCodecs::waveformAnswerRefused()
{
    Waveforms received = requested(QByteArray::fromHex("010101"));
    received.setSamples(0, Wire_L1, {1.0f, 2.0f});
    const Waveforms before = received;
    // Frequency code 3 is neither 50 nor 60 Hz. The length, 1 + 8 + 205 = 214 bytes, is right for
    // this request, so the refusal is one of content, and the two samples already stored must
    // stay.
    QByteArray answer(1, '\x03');
    answer.append(floats({50.0f, 1.0f})).append(QByteArray(205, '\x02'));
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&received).deserialize(answer), Status_ArgumentInvalid);
    QVERIFY(received == before);

    Waveforms badFormat = received;
    // The formats in use are 0 to 2, so 7 has no sample size from which a length could be worked
    // out.
    badFormat.setDataFormat(Waveforms::DataFormat(7));
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&badFormat).deserialize(answer),
             Status_ArgumentInvalid);
    Waveforms badWire = received;
    // The channel byte has room for L1, L2, L3 and N only, so PE is refused when decoding an
    // answer and when writing a request.
    badWire.setSamples(0, Wire_PE, {});
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&badWire).deserialize(answer), Status_ArgumentInvalid);
    // Format byte 04 is one past the last valid code, 03 for half rate.
    QCOMPARE(Vtl15CssR35mmWaveforms_Arguments(&received).deserialize(QByteArray::fromHex("040101")),
             Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35mmWaveforms_Arguments(&badWire).serialize(answer), Status_ArgumentInvalid);

    // The analyzer's side: a channel without its valid count of samples is not sent.
    Waveforms analyzer = requested(QByteArray::fromHex("010101"));
    // A decoded request leaves the frequency at 50 Hz, where one period needs 205 samples, so 204
    // is one too few.
    analyzer.setSamples(0, Wire_L1, QVector<float>(204));
    QCOMPARE(Vtl15CssR35mmWaveforms_Results(&analyzer).serialize(answer), Status_ArgumentInvalid);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
VTL_TEST_MAIN_CORE(TstR35LiveCodecs)
#include "tst_r35livecodecs.moc"
