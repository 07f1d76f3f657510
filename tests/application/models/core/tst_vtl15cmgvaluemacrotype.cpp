/*
 * Checks the coarser key that groups value types into families. Construction folds variant measure
 * types into a base type, and equality, matching and hashing then ignore the value except for
 * voltage and RVC. Further tests follow the conversions: one value type to its family, a list to
 * its distinct families, and a kind with channels to the set of codes that may stand for it. The
 * normalisation test shares a warning counter and the previous message handler through file-level
 * variables.
 */
#include "Vtl15CmgValueMacroType.h"
#include "VtlTest.h"

#include <cstring>

using namespace Vtl15;

using MacroSet = QSet<Vtl15CmgValueMacroType>;
using ChannelSet = QSet<quint8>;

namespace {

// Reset by normalisation() before each construction it measures.
int gWarnings = 0;
// Must hold the handler that was active before countWarnings() was installed, as each message is
// passed on through it.
QtMessageHandler gPreviousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        ++gWarnings;
    // Forwarding keeps QtTest's own handler in the chain; without it the messages registered with
    // ignoreMessage() would never be seen as received.
    gPreviousHandler(type, context, message);
}

// Copies the object's raw memory, so the expected strings also fix its size: 18 hex digits mean
// nine bytes without padding.
QByteArray bytesOf(const Vtl15CmgValueMacroType& macroType)
{
    return QByteArray(reinterpret_cast<const char*>(&macroType), int(sizeof(macroType)));
}

} // namespace

class TstVtl15CmgValueMacroType : public QObject
{
    Q_OBJECT

private slots:
    void bytes()
    {
        // Reads as type ff, channel ff, the value 255 in four little-endian bytes, order ff and
        // two zero flags.
        QCOMPARE(bytesOf(Vtl15CmgValueMacroType()).toHex(), QByteArray("ffffff000000ff0000"));
        // The bytes after the value are cleared, whatever the value type carried.
        const Vtl15CmgValueMacroType fromValueType(
            Vtl15CmgValueType(MTVoltageHarmonics, 7, 130, 5, true, true));
        // 0f is type 15, 07 the channel and 82 the value 130. The order 5 and both flags are gone.
        QCOMPARE(bytesOf(fromValueType).toHex(), QByteArray("0f0782000000000000"));
        // The cleared order byte comes back as order 0, not as -1, which means no order. The two
        // are unequal in Vtl15CmgValueType.
        QCOMPARE(fromValueType.toValueType(), Vtl15CmgValueType(15, 7, 130, 0));
    }

    void normalisation_data()
    {
        QTest::addColumn<int>("incoming");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("warns");
        // Pairs of the incoming type and the one stored. Several variants may share a base, as 209
        // and 213 both become 45. Neighbours such as 111 and 116 pass through unchanged, which
        // fixes the edges of the range 112 to 115.
        const QList<QPair<int, int>> rows = {
            {0, 0},     {37, 37},  {111, 111}, {112, 5},   {113, 5},   {114, 5},   {115, 5},
            {209, 45},  {213, 45}, {210, 203}, {214, 203}, {211, 204}, {215, 204}, {212, 205},
            {216, 205}, {217, 46}, {218, 206}, {219, 207}, {220, 208}, {221, 12},  {222, 12},
            {240, 12},  {235, 4},  {236, 5},   {242, 5},   {243, 5},   {237, 6},   {238, 7},
            {241, 13},  {248, 25}, {252, 26},  {116, 116}, {239, 239}, {253, 253}, {255, 255},
        };
        for (const auto& row : rows)
            QTest::addRow("%d", row.first) << row.first << row.second << false;
        // These codes are reported but still stored as given, so a caller gets its own number
        // back. 253 and 255 in the table above bracket 254 and must stay silent.
        for (int invalid : {202, 230, 231, 232, 233, 234, 254})
            QTest::addRow("%d invalid", invalid) << invalid << invalid << true;
    }

    void normalisation()
    {
        QFETCH(int, incoming);
        QFETCH(int, stored);
        QFETCH(bool, warns);
        if (warns)
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("Invalid MeasureType: %1").arg(incoming)));
        // The counter outlives a row, so a warning from an earlier row would otherwise be counted
        // again.
        gWarnings = 0;
        // Installed around the constructor alone, so that no other warning is counted.
        gPreviousHandler = qInstallMessageHandler(countWarnings);
        const Vtl15CmgValueMacroType macroType(quint8(incoming), 3, 130);
        // Restored before the checks, because a failing QCOMPARE returns from the function and
        // would leave the counting handler in place.
        qInstallMessageHandler(gPreviousHandler);
        // ignoreMessage() by itself would not fail a row that warns unexpectedly; the count does,
        // and it also catches a second warning for the same type.
        QCOMPARE(gWarnings, warns ? 1 : 0);
        QCOMPARE(int(macroType.measureType()), stored);
        QCOMPARE(int(macroType.channel()), 3);
        QCOMPARE(macroType.value(), 130);
    }

    void equalityAndMatching()
    {
        // The value 7 has no effect for a power type: it matches a value type with value 0 and
        // equals a macro type with value 0.
        const Vtl15CmgValueMacroType anyPower(MTPowerP, Vtl15CmgValueMacroType::kAnyChannel, 7);
        QVERIFY(anyPower.matches(Vtl15CmgValueType(MTPowerP, 2, 0)));
        QVERIFY(anyPower == Vtl15CmgValueMacroType(MTPowerP, 254, 0));
        // Objects that compare equal must hash alike, so the ignored value has to be left out of
        // the hash as well.
        QCOMPARE(qHash(anyPower), qHash(Vtl15CmgValueMacroType(MTPowerP, 254, 0)));
        QVERIFY(!anyPower.matches(Vtl15CmgValueType(MTPowerS, 2, 0)));
        // 15-minute variants fall into the family, but a value type is compared as it is.
        QVERIFY(anyPower == Vtl15CmgValueMacroType(MTPowerP15Min, 254, 130));
        QVERIFY(!anyPower.matches(Vtl15CmgValueType(MTPowerP15Min, 2, 130)));

        // Voltage (0) and RVC (37) are the types whose value counts in a comparison. Type 5 in the
        // third line has equal values and differs by its channel.
        QVERIFY(Vtl15CmgValueMacroType(0, 254, 3) != Vtl15CmgValueMacroType(0, 254, 4));
        QVERIFY(Vtl15CmgValueMacroType(37, 3, 1) != Vtl15CmgValueMacroType(37, 3, 2));
        QVERIFY(Vtl15CmgValueMacroType(5, 1, 3) != Vtl15CmgValueMacroType(5, 2, 3));

        const Vtl15CmgValueMacroType dipOnL1(MTVoltage, MeasureChannel_L1N, 1);
        QVERIFY(dipOnL1.matches(Vtl15CmgValueType(MTVoltage, MeasureChannel_L1N, 1)));
        QVERIFY(!dipOnL1.matches(Vtl15CmgValueType(MTVoltage, MeasureChannel_L2N, 1)));
        QVERIFY(!dipOnL1.matches(Vtl15CmgValueType(MTVoltage, MeasureChannel_L1N, 2)));
        // 254 acts as a wildcard for the value as well as for the channel. The value 41 is a dip
        // with a per-phase code, yet the wildcard accepts it.
        QVERIFY(Vtl15CmgValueMacroType(MTVoltage, 254, 254)
                    .matches(Vtl15CmgValueType(MTVoltage, MeasureChannel_L3N, 41)));
        QVERIFY(Vtl15CmgValueMacroType(MTRVC, 254, 254)
                    .matches(Vtl15CmgValueType(MTRVC, MeasureChannel_NPE, 3)));
    }

    // A voltage event code is reduced to its kind, the low three bits: 1 | 8 | 32 is 41 and
    // becomes 1, and 2 | 16 is 18 and becomes 2. Values that are not such codes are kept, and an
    // RVC value becomes the wildcard 254.
    void fromValueType_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("value");
        QTest::newRow("per-phase dip") << Vtl15CmgValueType(0, 0, 1 | 8 | 32) << 0 << 1;
        QTest::newRow("polyphase swell") << Vtl15CmgValueType(0, 1, 2 | 16) << 0 << 2;
        QTest::newRow("bare kind") << Vtl15CmgValueType(0, 1, 3) << 0 << 3;
        QTest::newRow("low byte 240 or more") << Vtl15CmgValueType(0, 1, 249) << 0 << 249;
        QTest::newRow("voltage average") << Vtl15CmgValueType(0, 1, 130) << 0 << 130;
        // Each condition alone: the low byte (not the whole value) below 240, a kind 1 to 3, and
        // one of the two selector bits.
        QTest::newRow("low byte below 240 in a wide value")
            << Vtl15CmgValueType(0, 1, 0x100 | 1 | 8) << 0 << 1;
        // The low byte of 0x1F1 is 0xF1, or 241. Kind 1 and the polyphase bit are both present, so
        // the limit of 240 alone keeps the value whole.
        QTest::newRow("polyphase bit with low byte 241")
            << Vtl15CmgValueType(0, 1, 0x1F1) << 0 << 0x1F1;
        QTest::newRow("kind 4 with per-phase bit") << Vtl15CmgValueType(0, 1, 4 | 8) << 0 << 12;
        QTest::newRow("no kind with polyphase bit") << Vtl15CmgValueType(0, 1, 16) << 0 << 16;
        QTest::newRow("rvc") << Vtl15CmgValueType(37, 3, 3) << 37 << 254;
        // The type is normalised on this path too, and a value outside voltage and RVC is carried
        // over even though it is not compared.
        QTest::newRow("energy variant") << Vtl15CmgValueType(221, 14, 130) << 12 << 130;
    }

    void fromValueType()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(int, measureType);
        QFETCH(int, value);
        const Vtl15CmgValueMacroType macroType = Vtl15CmgValueMacroType::fromValueType(valueType);
        QCOMPARE(int(macroType.measureType()), measureType);
        // Whatever channel the value type had, the family covers all of them.
        QCOMPARE(macroType.channel(), MeasureChannel_Any);
        QCOMPARE(macroType.value(), value);
    }

    // The key is type, channel and value moved up by 24, 16 and 8 bits and joined by OR, with 0xFE
    // in the lowest byte. Where the value is not compared, 0xFE takes its place, so both harmonics
    // rows give the same key.
    void hashKey_data()
    {
        QTest::addColumn<Vtl15CmgValueMacroType>("macroType");
        QTest::addColumn<quint32>("key");
        QTest::newRow("harmonics any value") << Vtl15CmgValueMacroType(15, 254, 130) << 0x0FFEFEFEu;
        QTest::newRow("harmonics other value") << Vtl15CmgValueMacroType(15, 254, 7) << 0x0FFEFEFEu;
        QTest::newRow("voltage kind") << Vtl15CmgValueMacroType(0, 254, 1) << 0x00FE01FEu;
        QTest::newRow("rvc any") << Vtl15CmgValueMacroType(37, 3, 254) << 0x2503FEFEu;
        // 0x0100 moved up by 8 bits lands on the bit already set by channel 1. OR leaves it at 1,
        // where a sum would give 0x000200FE.
        QTest::newRow("wide value overlaps") << Vtl15CmgValueMacroType(0, 1, 0x0100) << 0x000100FEu;
        QTest::newRow("negative value fills every byte")
            << Vtl15CmgValueMacroType(0, 2, -1) << 0xFFFFFFFEu;
        // 213 is stored as 45, which is 0x2D, so the key is that of the base type.
        QTest::newRow("variant stored as base") << Vtl15CmgValueMacroType(213, 2, 9) << 0x2D02FEFEu;
    }

    void hashKey()
    {
        QFETCH(Vtl15CmgValueMacroType, macroType);
        QFETCH(quint32, key);
        QCOMPARE(macroType.hashKey(), key);
        QCOMPARE(qHash(macroType, 9u), uint(key) ^ 9u);
    }

    void macroTypesOf()
    {
        // Eight entries that fall into four families. The value 1 | 8 | 128 joins the dip family
        // opened by 41, and the 15-minute power joins the plain one.
        const QVector<Vtl15CmgValueType> valueTypes = {
            Vtl15CmgValueType(MTCurrent, 7, 130),      Vtl15CmgValueType(MTVoltage, 0, 41),
            Vtl15CmgValueType(MTCurrent, 8, 130),      Vtl15CmgValueType(MTVoltage, 2, 1 | 8 | 128),
            Vtl15CmgValueType(MTCurrent, 9, 129),      Vtl15CmgValueType(MTVoltage, 1, 2 | 16),
            Vtl15CmgValueType(MTPowerP15Min, 14, 130), Vtl15CmgValueType(MTPowerP, 14, 130),
        };
        // Listed in the order in which each family first appears in the input. The value 0 is
        // arbitrary for current and power, where equality ignores it.
        const QVector<Vtl15CmgValueMacroType> expected = {
            Vtl15CmgValueMacroType(MTCurrent, 254, 0),
            Vtl15CmgValueMacroType(MTVoltage, 254, 1),
            Vtl15CmgValueMacroType(MTVoltage, 254, 2),
            Vtl15CmgValueMacroType(MTPowerP, 254, 0),
        };
        const QVector<Vtl15CmgValueMacroType> macroTypes =
            Vtl15CmgValueMacroType::macroTypesOf(valueTypes);
        QCOMPARE(macroTypes, expected);
        // The first occurrence is kept, with its own value.
        QCOMPARE(macroTypes.first().value(), 130);
        QCOMPARE(Vtl15CmgValueMacroType::macroTypesOf({}), QVector<Vtl15CmgValueMacroType>());
    }

    // With expansion, each channel gets the bare kind, its per-phase codes and the polyphase code.
    // For a dip on L1N the codes hold 1 | 8 | 32, and the bits 64 and 128 of the other phases run
    // through their four combinations: 41, 105, 169 and 233. The polyphase code is 1 | 16, or 17.
    void macroTypeSet_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<ChannelSet>("channels");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<MacroSet>("expected");
        QTest::newRow("dip on L1N expanded")
            << Vtl15CmgValueType(MTVoltage, 254, 1) << ChannelSet{0} << true
            << MacroSet{{0, 0, 1}, {0, 0, 41}, {0, 0, 105}, {0, 0, 169}, {0, 0, 233}, {0, 0, 17}};
        // On L3 the fixed phase bit is 128, so the codes start at 3 | 8 | 128, which is 139.
        QTest::newRow("interruption on L3 expanded")
            << Vtl15CmgValueType(MTVoltage, 254, 3) << ChannelSet{9} << true
            << MacroSet{{0, 9, 3}, {0, 9, 139}, {0, 9, 171}, {0, 9, 203}, {0, 9, 235}, {0, 9, 19}};
        QTest::newRow("dip not expanded")
            << Vtl15CmgValueType(MTVoltage, 254, 1) << ChannelSet{0, 1} << false
            << MacroSet{{0, 0, 1}, {0, 1, 1}};
        // 130 has low bits like those of kind 2, but it is an average, so the whole value decides
        // whether expansion applies.
        QTest::newRow("statistic is not a kind")
            << Vtl15CmgValueType(MTVoltage, 254, 130) << ChannelSet{0, 1} << true
            << MacroSet{{0, 0, 130}, {0, 1, 130}};
        // Codes per kind exist for voltage here; current yields one entry per channel even when
        // expansion is requested.
        QTest::newRow("current ignores expansion")
            << Vtl15CmgValueType(MTCurrent, 254, 1) << ChannelSet{7, 8} << true
            << MacroSet{{1, 7, 1}, {1, 8, 1}};
        QTest::newRow("variant normalised")
            << Vtl15CmgValueType(MTPowerTanPhiLPositive15Min, 254, 1) << ChannelSet{14} << false
            << MacroSet{{45, 14, 1}};
        QTest::newRow("no channels")
            << Vtl15CmgValueType(MTVoltage, 254, 1) << ChannelSet() << true << MacroSet();
    }

    void macroTypeSet()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(ChannelSet, channels);
        QFETCH(bool, expand);
        QFETCH(MacroSet, expected);
        QCOMPARE(Vtl15CmgValueMacroType::macroTypeSet(valueType, channels, expand), expected);
    }

    void expandedSetSpansChannels()
    {
        const MacroSet set = Vtl15CmgValueMacroType::macroTypeSet(
            Vtl15CmgValueType(MTVoltage, 254, 2), {0, 1, 2}, true);
        // Per channel: the kind, four per-phase codes and one polyphase code.
        QCOMPARE(set.size(), 18);
        // Channel 1 needs bit 64. The code with bit 32 alone names only the phase of channel 0, so
        // it must be missing for channel 1.
        QVERIFY(set.contains({0, 1, 2 | 8 | 64}));
        QVERIFY(!set.contains({0, 1, 2 | 8 | 32}));
        QVERIFY(set.contains({0, 2, 18}));
    }

    void metaType()
    {
        const int id = qRegisterMetaType<Vtl15CmgValueMacroType>();
        // The name includes the namespace, and a lookup by type name has to use this exact
        // spelling.
        QCOMPARE(QByteArray(QMetaType::typeName(id)), QByteArray("Vtl15::Vtl15CmgValueMacroType"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgValueMacroType)
#include "tst_vtl15cmgvaluemacrotype.moc"
