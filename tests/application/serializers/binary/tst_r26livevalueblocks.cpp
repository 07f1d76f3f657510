// ctest-variants: de_DE
// The blocks of R26 live values (phase, shared, total, aggregated, instantaneous) and the base
// parameters of "Ob" built from them: each identifier lands at its byte offset, lengths are
// checked exactly or as a minimum as each block is framed, bad identifiers warn and change
// nothing, and the request codes of the frame types that share one code.

#include "VtlTest.h"

#include "Vtl15CssR26mmAggregatedValues_Entire.h"
#include "Vtl15CssR26mmBaseParameters_Entire.h"
#include "Vtl15CssR26mmBaseParameters_Request.h"
#include "Vtl15CssR26mmInstantaneousValues_Entire.h"
#include "Vtl15CssR26mmPhaseValues_Entire.h"
#include "Vtl15CssR26mmShared_Entire.h"
#include "Vtl15CssR26mmTotalValues_Entire.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;

namespace {

// A block of count floats that are all 0 but value at byte offset.
QByteArray blockWith(int bytes, int offset, float value)
{
    // The zero fill gives every other float the value 0.0, so a reader that looks at the wrong
    // slot gets 0 and not the planted value.
    QByteArray block(bytes, '\0');
    // qToLittleEndian writes four bytes through a bare pointer without a bounds check, so offset +
    // 4 must not exceed bytes. In a 112-byte block the last valid offset is 108.
    qToLittleEndian(value, reinterpret_cast<uchar*>(block.data() + offset));
    return block;
}

// Every whole float of a block: its index + 0.5; the bytes of a block that ends inside a float
// stay 0.
QByteArray countingBlock(int bytes)
{
    QByteArray block(bytes, '\0');
    // The bound counts whole floats only. With 150 bytes the last index is 36, since 4 * 36 + 4 =
    // 148, and two bytes stay 0; with 144 bytes it is 35, which holds 35.5. Small halves are exact
    // in a float, so comparing them needs no tolerance.
    for (int i = 0; 4 * i + 4 <= bytes; ++i)
        qToLittleEndian(float(i) + 0.5f, reinterpret_cast<uchar*>(block.data() + 4 * i));
    return block;
}

// Selects which getter a data row goes through. The values travel through the int "group" column,
// hence the int() casts in the rows. No record kind supports all groups, and each read() below
// sends a group it doesn't name to its last getter.
enum Group {
    Type,
    Coefficient,
    Energy,
    Component,
    Quantity,
    Power,
    Ingredient
};

// The value a record of kind Record gives for (group, identifier).
template <typename Record>
float read(const Record& record, int group, int id);

// Any group other than Type and Coefficient ends in energy(), so a row with a group that phase
// values don't have would test an energy slot instead of failing to build.
template <>
float read(const Vtl15CmmR26PhaseValues& r, int group, int id)
{
    return group == Type       ? r.typeValue(id)
        : group == Coefficient ? r.coefficient(id)
                               : r.energy(id);
}

// Energy is the default branch here. Aggregated rows may use Type, Coefficient, Component and
// Energy.
template <>
float read(const Vtl15CmmR26AggregatedValues& r, int group, int id)
{
    switch (group) {
    case Type: return r.typeValue(id);
    case Coefficient: return r.coefficient(id);
    case Component: return r.componentValue(id);
    default: return r.energy(id);
    }
}

// Ingredient is the default branch here, and Type has no getter: a Type row for total values would
// be read as an ingredient.
template <>
float read(const Vtl15CmmR26TotalValues& r, int group, int id)
{
    switch (group) {
    case Quantity: return r.quantity(id);
    case Power: return r.power(id);
    case Energy: return r.energy(id);
    case Coefficient: return r.coefficient(id);
    default: return r.ingredient(id);
    }
}

// Coefficient is the default branch here, unlike in the three readers above, so keep the groups of
// new rows within Quantity, Power, Energy and Coefficient.
template <>
float read(const Vtl15CmmR26InstantaneousValues& r, int group, int id)
{
    switch (group) {
    case Quantity: return r.quantity(id);
    case Power: return r.power(id);
    case Energy: return r.energy(id);
    default: return r.coefficient(id);
    }
}

// Proves one identifier-to-offset pair in both directions: decode a block with a single non-zero
// float, fetch it through the getter, then encode the record again. Codec must be constructible
// from a Record pointer. A failing check returns from this helper only, so the caller should do
// nothing after it that relies on success.
template <typename Record, typename Codec>
void checkOffset(int bytes, int group, int id, int offset)
{
    Record record;
    // A fresh record reports NaN for a value that was not set. Checked before decoding, this shows
    // that the value seen later came from the block.
    QVERIFY(std::isnan(read(record, group, id)));
    QCOMPARE(Codec(&record).deserialize(blockWith(bytes, offset, 0.98f)), Status_Ok);
    QCOMPARE(read(record, group, id), 0.98f);
    QByteArray image;
    QCOMPARE(Codec(&record).serialize(image), Status_Ok);
    // Comparing the whole image also checks the length, and that the other slots are written as 0
    // with nothing shifted.
    QCOMPARE(image, blockWith(bytes, offset, 0.98f));
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, so X_data and X must agree on
// column names and types; QFETCH looks the columns up by name.
class TstR26LiveValueBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Offsets are in bytes, so the float index is offset / 4. Identifiers neither start at the
    // front of a block nor rise with the offset: in the phase block coefficient 3 is at 0,
    // coefficient 0 at 52, energy 6 at 76 and energy 4 at 84. An offset can't be computed from an
    // identifier.
    void identifierOffsets_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("identifier");
        QTest::addColumn<int>("offset");
        const QString phase = QStringLiteral("phase");
        const QString aggregated = QStringLiteral("aggregated");
        const QString total = QStringLiteral("total");
        const QString inst = QStringLiteral("instantaneous");
        QTest::newRow("phase coefficient 3 first") << phase << int(Coefficient) << 3 << 0;
        QTest::newRow("phase coefficient 15") << phase << int(Coefficient) << 15 << 24;
        QTest::newRow("phase type 0") << phase << int(Type) << 0 << 28;
        QTest::newRow("phase coefficient 0") << phase << int(Coefficient) << 0 << 52;
        QTest::newRow("phase energy 4") << phase << int(Energy) << 4 << 84;
        QTest::newRow("phase energy 6") << phase << int(Energy) << 6 << 76;
        // Offset 108 is the last float of the 112-byte phase block, so together with the row at
        // offset 0 both ends are covered.
        QTest::newRow("phase coefficient 9 last") << phase << int(Coefficient) << 9 << 108;
        QTest::newRow("aggregated type 4") << aggregated << int(Type) << 4 << 16;
        QTest::newRow("aggregated coefficient 2") << aggregated << int(Coefficient) << 2 << 28;
        QTest::newRow("aggregated component 9") << aggregated << int(Component) << 9 << 68;
        QTest::newRow("aggregated coefficient 13") << aggregated << int(Coefficient) << 13 << 72;
        QTest::newRow("aggregated energy 6") << aggregated << int(Energy) << 6 << 92;
        QTest::newRow("aggregated energy 4") << aggregated << int(Energy) << 4 << 100;
        // The last float of the 108-byte aggregated block. As in the phase block, energy 6 comes
        // before energy 4, here at 92 and 100.
        QTest::newRow("aggregated coefficient 12") << aggregated << int(Coefficient) << 12 << 104;
        // Quantity identifiers differ between blocks: 5 is valid here and 4 is refused, while the
        // instantaneous block takes 4 and refuses 5.
        QTest::newRow("total frequency") << total << int(Quantity) << 5 << 0;
        QTest::newRow("total power 3") << total << int(Power) << 3 << 16;
        QTest::newRow("total energy 0") << total << int(Energy) << 0 << 20;
        QTest::newRow("total coefficient 11") << total << int(Coefficient) << 11 << 52;
        QTest::newRow("total ingredient 9") << total << int(Ingredient) << 9 << 92;
        QTest::newRow("instantaneous quantity 4") << inst << int(Quantity) << 4 << 16;
        QTest::newRow("instantaneous power 0") << inst << int(Power) << 0 << 20;
        QTest::newRow("instantaneous energy 4") << inst << int(Energy) << 4 << 52;
        // The coefficients of this block follow an order of their own: 8, 0, 11, 4 and 7 appear at
        // rising offsets 56, 68, 84, 88 and 100, the last being the final float of 104 bytes.
        QTest::newRow("instantaneous coefficient 8") << inst << int(Coefficient) << 8 << 56;
        QTest::newRow("instantaneous coefficient 0") << inst << int(Coefficient) << 0 << 68;
        QTest::newRow("instantaneous coefficient 11") << inst << int(Coefficient) << 11 << 84;
        QTest::newRow("instantaneous coefficient 4") << inst << int(Coefficient) << 4 << 88;
        QTest::newRow("instantaneous coefficient 7") << inst << int(Coefficient) << 7 << 100;
    }

    void identifierOffsets()
    {
        QFETCH(QString, block);
        QFETCH(int, group);
        QFETCH(int, identifier);
        QFETCH(int, offset);
        // The sizes passed below are whole blocks: 112, 108, 96 and 104 bytes, or 28, 27, 24 and
        // 26 floats. A misspelled block name would fall through to the instantaneous case.
        if (block == QLatin1String("phase"))
            checkOffset<Vtl15CmmR26PhaseValues, Vtl15CssR26mmPhaseValues_Entire>(
                112, group, identifier, offset);
        else if (block == QLatin1String("aggregated"))
            checkOffset<Vtl15CmmR26AggregatedValues, Vtl15CssR26mmAggregatedValues_Entire>(
                108, group, identifier, offset);
        else if (block == QLatin1String("total"))
            checkOffset<Vtl15CmmR26TotalValues, Vtl15CssR26mmTotalValues_Entire>(
                96, group, identifier, offset);
        else
            checkOffset<Vtl15CmmR26InstantaneousValues, Vtl15CssR26mmInstantaneousValues_Entire>(
                104, group, identifier, offset);
    }

    // Each expected warning is registered before the call that emits it. Qt Test fails the
    // function if a registered message doesn't arrive, so these lines assert the warnings and
    // don't merely silence them. Texts must match to the character.
    void badIdentifiersWarnAndChangeNothing()
    {
        Vtl15CmmR26PhaseValues phase;
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eEnergyType: 5");
        QVERIFY(std::isnan(phase.energy(5)));
        // The setter's text has no colon before the number, the getter's has one.
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eEnergyType 5");
        phase.setEnergy(5, 1.0f);
        // Getters of an unset record give NaN, yet two unset records must compare equal. The
        // records' equality therefore can't be a plain float comparison of those values, because
        // NaN is unequal to itself.
        QCOMPARE(phase, Vtl15CmmR26PhaseValues());

        Vtl15CmmR26AggregatedValues aggregated;
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eType: 5");
        QVERIFY(std::isnan(aggregated.energy(5)));
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eCoefficient: 5");
        aggregated.setCoefficient(5, 1.0f);
        QCOMPARE(aggregated, Vtl15CmmR26AggregatedValues());

        Vtl15CmmR26TotalValues total;
        // One refused call emits two warnings here, and each registration consumes one message, so
        // both lines are needed.
        QTest::ignoreMessage(QtWarningMsg, "Invalid quantity identifier: 4");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(std::isnan(total.quantity(4)));
        // The warning gives the actual size, then the expected one: 24 floats make the 96-byte
        // block. A vector of the wrong size is refused whole, without filling the first 23 values.
        QTest::ignoreMessage(QtWarningMsg, "Invalid vector size A: 23 E: 24");
        total.setValues(QVector<float>(23, 1.0f));
        QCOMPARE(total, Vtl15CmmR26TotalValues());

        Vtl15CmmR26InstantaneousValues instantaneous;
        QTest::ignoreMessage(QtWarningMsg, "Invalid quantity identifier: 5");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        instantaneous.setQuantity(5, 1.0f);
        QCOMPARE(instantaneous, Vtl15CmmR26InstantaneousValues());

        Vtl15CmmR26Shared shared;
        // Wire_PE has the value 16 and no place in the shared block.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 16");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QVERIFY(std::isnan(shared.value(Wire_PE, 1)));
        // Kinds run up to 8, so 9 is the first one past the end: 36 floats for four wires leave
        // nine for each.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 9");
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        shared.setValue(Wire_L1, 9, 1.0f);
        QCOMPARE(shared, Vtl15CmmR26Shared());
    }

    // Phase and aggregated blocks must match their length exactly, so one byte more is refused as
    // well. Shared, total and instantaneous have a minimum, and surplus bytes at the end are
    // ignored: shared takes 144 of 150 bytes.
    void blockLengths_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("phase 111") << QStringLiteral("phase") << 111 << int(Status_SizeInvalid);
        QTest::newRow("phase 113") << QStringLiteral("phase") << 113 << int(Status_SizeInvalid);
        QTest::newRow("aggregated 107")
            << QStringLiteral("aggregated") << 107 << int(Status_SizeInvalid);
        QTest::newRow("aggregated 109")
            << QStringLiteral("aggregated") << 109 << int(Status_SizeInvalid);
        QTest::newRow("shared 150 takes its 144")
            << QStringLiteral("shared") << 150 << int(Status_Ok);
        QTest::newRow("shared 140") << QStringLiteral("shared") << 140 << int(Status_SizeInvalid);
        QTest::newRow("total 95") << QStringLiteral("total") << 95 << int(Status_SizeInvalid);
        QTest::newRow("instantaneous 120 takes its 104")
            << QStringLiteral("instantaneous") << 120 << int(Status_Ok);
        QTest::newRow("instantaneous 0")
            << QStringLiteral("instantaneous") << 0 << int(Status_SizeInvalid);
    }

    void blockLengths()
    {
        QFETCH(QString, block);
        QFETCH(int, bytes);
        QFETCH(int, status);
        const QByteArray input = countingBlock(bytes);
        // Phase and aggregated refuse a length without this warning. Registering the pattern for
        // them would fail the row, because the message would not arrive.
        if (status == Status_SizeInvalid && block != QLatin1String("phase")
            && block != QLatin1String("aggregated"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size:"));
        // Each branch has its own record type that goes out of scope with the branch, so status
        // and values are carried out for the common checks below.
        QVector<float> values;
        int result = 0;
        if (block == QLatin1String("phase")) {
            Vtl15CmmR26PhaseValues r;
            result = Vtl15CssR26mmPhaseValues_Entire(&r).deserialize(input);
            values = r.values();
        } else if (block == QLatin1String("aggregated")) {
            Vtl15CmmR26AggregatedValues r;
            result = Vtl15CssR26mmAggregatedValues_Entire(&r).deserialize(input);
            values = r.values();
        } else if (block == QLatin1String("shared")) {
            Vtl15CmmR26Shared r;
            result = Vtl15CssR26mmShared_Entire(&r).deserialize(input);
            values = r.values();
            // Only an accepted block holds numbers. Index 35 is the last of the 36 floats, hence
            // 35.5 for N and kind 8.
            if (result == Status_Ok)
                QCOMPARE(r.value(Wire_N, 8), 35.5f);
        } else if (block == QLatin1String("total")) {
            Vtl15CmmR26TotalValues r;
            result = Vtl15CssR26mmTotalValues_Entire(&r).deserialize(input);
            values = r.values();
        } else {
            Vtl15CmmR26InstantaneousValues r;
            result = Vtl15CssR26mmInstantaneousValues_Entire(&r).deserialize(input);
            values = r.values();
        }
        QCOMPARE(result, status);
        // A refused block leaves every value unset; a taken one holds the counting values.
        QCOMPARE(std::isnan(values.last()), status != Status_Ok);
        // The expected value comes from the record's own size. For 120 bytes given to the
        // instantaneous block, 26 values end at 25.5; taking the surplus floats too would end at
        // 29.5.
        if (status == Status_Ok)
            QCOMPARE(values.last(), float(values.size() - 1) + 0.5f);
    }

    // The image is a frame code followed by a wire code. Wires count 1 to 4 for L1, L2, L3 and N,
    // and some frame types share a code and differ in the wire byte alone.
    void baseParametersRequest_data()
    {
        QTest::addColumn<int>("frameType");
        QTest::addColumn<int>("wire");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("default") << 0 << int(Wire_L1) << QByteArray::fromHex("0001");
        QTest::newRow("frame 2 N") << 2 << int(Wire_N) << QByteArray::fromHex("0204");
        // Frames 2 and 3 share code 02, and frame 3 adds 4 to the wire: N is 4 + 4 = 8. Frames 4
        // and 5 share code 03 in the same way, so L1 of frame 5 is 05. Reading back, a wire byte
        // above 4 selects the second frame of the pair.
        QTest::newRow("frame 3 N") << 3 << int(Wire_N) << QByteArray::fromHex("0208");
        QTest::newRow("frame 4 L3") << 4 << int(Wire_L3) << QByteArray::fromHex("0303");
        QTest::newRow("frame 5 L1") << 5 << int(Wire_L1) << QByteArray::fromHex("0305");
        QTest::newRow("frame 6") << 6 << int(Wire_L2) << QByteArray::fromHex("0602");
        // From here on frame type and code run differently: 6 gives 06, 7 gives 04, 8 gives 05, 9
        // gives 07 and 10 gives 08. A cast between the two would be wrong.
        QTest::newRow("frame 7") << 7 << int(Wire_L1) << QByteArray::fromHex("0401");
        QTest::newRow("frame 8") << 8 << int(Wire_L1) << QByteArray::fromHex("0501");
        QTest::newRow("phasor L1") << 9 << int(Wire_L1) << QByteArray::fromHex("0701");
        QTest::newRow("time plot L2") << 10 << int(Wire_L2) << QByteArray::fromHex("0802");
    }

    void baseParametersRequest()
    {
        QFETCH(int, frameType);
        QFETCH(int, wire);
        QFETCH(QByteArray, image);
        Vtl15CmmR26BaseParameters record;
        record.setFrameType(frameType);
        record.setWire(wire);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmBaseParameters_Request(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);
        Vtl15CmmR26BaseParameters read;
        // Starting from L3 makes the rows that expect another wire prove that the wire byte was
        // decoded and not just left at its initial value.
        read.setWire(Wire_L3);
        QCOMPARE(Vtl15CssR26mmBaseParameters_Request(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.frameType(), frameType);
        QCOMPARE(int(read.wire()), wire);
    }

    void baseParametersRequestRefusals()
    {
        Vtl15CmmR26BaseParameters record;
        // 09 is not a frame code; frame type 9 is sent as 07. This refusal comes without a
        // registered warning, unlike the bad wire byte further down.
        QCOMPARE(
            Vtl15CssR26mmBaseParameters_Request(&record).deserialize(QByteArray::fromHex("0901")),
            Status_ArgumentInvalid);
        QCOMPARE(record, Vtl15CmmR26BaseParameters());
        // Code 00 is valid by itself, so it is the missing wire byte that refuses this request.
        QCOMPARE(
            Vtl15CssR26mmBaseParameters_Request(&record).deserialize(QByteArray::fromHex("00")),
            Status_SizeInvalid);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid argument:"));
        // The frame code 07 is good and only the wire 9 is bad. The comparison after it shows that
        // the frame type is not taken over on its own.
        QCOMPARE(
            Vtl15CssR26mmBaseParameters_Request(&record).deserialize(QByteArray::fromHex("0709")),
            Status_ArgumentInvalid);
        QCOMPARE(record, Vtl15CmmR26BaseParameters());

        // A valid type other than the default is set first, so the check below can tell "kept"
        // from "reset". Frame types end at 10.
        record.setFrameType(9);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 11");
        record.setFrameType(11);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 16");
        record.setWire(Wire_PE);
        QCOMPARE(record.frameType(), 9);
        // The generic values hold 50 floats, matching the 200-byte answers, so 49 are refused and
        // the first value is still unset.
        QTest::ignoreMessage(QtWarningMsg, "Invalid vector size: 49");
        record.setValues(QVector<float>(49, 1.0f));
        QVERIFY(std::isnan(record.values().first()));
    }

    // The sizes in floats are 27, 28, 50, 50, 15 and 36. Frame types 2 and 8 stand for those that
    // carry the generic values.
    void baseParametersAnswer_data()
    {
        QTest::addColumn<int>("frameType");
        QTest::addColumn<int>("bytes");
        QTest::newRow("aggregated") << 0 << 108;
        QTest::newRow("phase") << 1 << 112;
        QTest::newRow("values 2") << 2 << 200;
        QTest::newRow("values 8") << 8 << 200;
        QTest::newRow("phasor") << 9 << 60;
        QTest::newRow("shared") << 10 << 144;
    }

    void baseParametersAnswer()
    {
        QFETCH(int, frameType);
        QFETCH(int, bytes);
        QCOMPARE(Vtl15CssR26mmBaseParameters_Entire::payloadBytes(frameType), bytes);
        Vtl15CmmR26BaseParameters record;
        // The answer holds only values and no frame code, so the record must know its frame type
        // before decoding; it decides both the expected length and the block that is filled.
        record.setFrameType(frameType);
        const QByteArray image = countingBlock(bytes);
        QCOMPARE(Vtl15CssR26mmBaseParameters_Entire(&record).deserialize(image), Status_Ok);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmBaseParameters_Entire(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);
        if (frameType == 9)
            QCOMPARE(record.phasor().values().first(), 0.5f);
        // Index 10 holds 10.5. With nine floats for each wire, L2 starts at index 9, which makes
        // this its second value.
        if (frameType == 10)
            QCOMPARE(record.shared().value(Wire_L2, Vtl15CmmR26Shared::kVoltageKind), 10.5f);

        // One byte short: refused, the block as it was.
        const Vtl15CmmR26BaseParameters before = record;
        // The aggregated and phase blocks refuse silently, as in blockLengths(); the other frames
        // warn.
        if (frameType != Vtl15CmmR26BaseParameters::kFrameAggregated
            && frameType != Vtl15CmmR26BaseParameters::kFramePhase)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size:"));
        QCOMPARE(Vtl15CssR26mmBaseParameters_Entire(&record).deserialize(image.left(bytes - 1)),
                 Status_SizeInvalid);
        // The record held a decoded answer before the short one, so this shows that old values
        // survive a refusal and are not cleared.
        QCOMPARE(record, before);
    }

    void phasorAnswerOfOne()
    {
        Vtl15CmmR26BaseParameters record;
        record.setFrameType(Vtl15CmmR26BaseParameters::kFramePhasor);
        const QByteArray image = blockWith(60, 0, 1.0f);
        // Checks the test's own image against fixed bytes: 1.0f is 0x3f800000, lowest byte first.
        // The other images come from qToLittleEndian alone, so this pins the byte order
        // independently of the helper.
        QCOMPARE(image.left(4), QByteArray::fromHex("0000803f"));
        QCOMPARE(Vtl15CssR26mmBaseParameters_Entire(&record).deserialize(image), Status_Ok);
        QCOMPARE(record.phasor().values().at(0), 1.0f);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after the
// class; without it the meta-object is undefined at link time.
VTL_TEST_MAIN_CORE(TstR26LiveValueBlocks)
#include "tst_r26livevalueblocks.moc"
