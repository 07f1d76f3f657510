/*
 * Checks how voltage event codes are put together, taken apart and matched with measuring
 * channels. The rows show the layout of the low byte: the kind (1 dip, 2 swell, 3 interruption) in
 * the lowest bits, 8 for a per-phase event, 16 for a polyphase one, and 32, 64 and 128 for L1, L2
 * and L3. The tests go from predicates on a single code, through the bit arithmetic, to the sets
 * and lists of codes used for a channel or kind. Sets are compared where order does not matter,
 * vectors where order and repeats do.
 */
#include "Vtl15VoltageEventCodes.h"
#include "VtlTest.h"

using namespace Vtl15;

using ChannelSet = QSet<quint8>;
using CodeSet = QSet<qint32>;
using CodeVector = QVector<qint32>;

class TstVtl15VoltageEventCodes : public QObject
{
    Q_OBJECT

private slots:
    void voltageEventPredicates_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("perPhase");
        QTest::addColumn<bool>("polyphase");
        // 41 is 1 + 8 + 32: kind 1, the per-phase bit and phase L1.
        QTest::newRow("dip on L1") << 0 << 41 << true << false;
        QTest::newRow("interruption on L1 L2") << 0 << (3 | 8 | 96) << true << false;
        // 249 is 1 + 8 + 16 + 224, a valid kind with both selector bits, yet a low byte from 240
        // on belongs to neither group.
        QTest::newRow("low byte 240 or more") << 0 << 249 << false << false;
        QTest::newRow("not a voltage") << 1 << 41 << false << false;
        QTest::newRow("kind 0") << 0 << (8 | 32) << false << false;
        QTest::newRow("kind 4") << 0 << (4 | 8 | 32) << false << false;
        QTest::newRow("polyphase swell") << 0 << 18 << false << true;
        // The predicates do not exclude each other: 1 + 8 + 16 + 32 is 57, below 240, and counts
        // as both.
        QTest::newRow("both selector bits") << 0 << (1 | 8 | 16 | 32) << true << true;
        QTest::newRow("bare kind") << 0 << 3 << false << false;
        // 130 is 2 + 128. Its lowest bits look like a swell, but neither selector bit is set.
        QTest::newRow("average") << 0 << 130 << false << false;
        // Bits above the low byte are ignored, so 0x100 + 41 is judged like 41.
        QTest::newRow("high bits above low byte") << 0 << (0x100 | 41) << true << false;
    }

    void voltageEventPredicates()
    {
        QFETCH(int, measureType);
        QFETCH(int, value);
        QFETCH(bool, perPhase);
        QFETCH(bool, polyphase);
        QCOMPARE(isPerPhaseVoltageEvent(quint8(measureType), value), perPhase);
        QCOMPARE(isPolyphaseVoltageEvent(quint8(measureType), value), polyphase);
    }

    void rvcPredicates()
    {
        QVERIFY(isRvc(37));
        QVERIFY(!isRvc(0));
        QVERIFY(isPolyphaseRvc(37, 3));
        QVERIFY(!isPolyphaseRvc(37, 2));
        QVERIFY(!isPolyphaseRvc(0, 3));
        QVERIFY(isPolyphaseRvcCode(37, 3));
        // The code form also accepts phase bits: 0x60 adds L1 and L2 to kind 3, and the answer
        // stays true.
        QVERIFY(isPolyphaseRvcCode(37, 3 | 0x60));
        QVERIFY(!isPolyphaseRvcCode(37, 2));
        QVERIFY(!isPolyphaseRvcCode(0, 3));
    }

    void codeArithmetic()
    {
        QCOMPARE(eventKind(0x1EB), 3);
        // Keeps the kind and sets the per-phase bit, dropping the rest: 0xF3 has kind 3, so 3 + 8
        // is 11.
        QCOMPARE(perPhaseCode(0xF3), 11);
        // Works differently from perPhaseCode: the low byte stays, phases included, and 16 is
        // added, so 0x1E9 becomes 0xE9 + 0x10.
        QCOMPARE(polyphaseCode(0x1E9), 0xF9);
        // The phase bits move down by five: 0xA9 holds 32 and 128, which become 1 and 4. The set
        // lists them singly, the mask adds them up to 5.
        QCOMPARE(phaseMaskSet(0xA9), (QSet<int>{1, 4}));
        QCOMPARE(phaseMaskSet(0x09), QSet<int>());
        QCOMPARE(phaseMask(0xA9), 5);
        QCOMPARE(phaseMask(0xE0), 7);
    }

    void channelsOfCode_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<ChannelSet>("channels");
        // 105 is 1 + 8 + 32 + 64. L1 brings channels 7, 0 and 11, L2 brings 8, 1 and 12, and
        // channel 4, the voltage between them, comes in because both phases are present.
        QTest::newRow("L1 and L2") << 105 << ChannelSet{7, 0, 11, 8, 1, 12, 4};
        QTest::newRow("kind 0") << 96 << ChannelSet();
        QTest::newRow("L3 only") << (2 | 8 | 128) << ChannelSet{9, 2, 13};
        QTest::newRow("L1 and L3") << (3 | 8 | 160) << ChannelSet{7, 0, 11, 9, 2, 13, 6};
        // Even with all three phases, channels 3 (NPE) and 10 (N) are left out, as they belong to
        // no phase.
        QTest::newRow("all phases")
            << (1 | 8 | 224) << ChannelSet{0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13};
        QTest::newRow("no phase") << 9 << ChannelSet();
    }

    void channelsOfCode()
    {
        QFETCH(int, value);
        QFETCH(ChannelSet, channels);
        QCOMPARE(Vtl15::channelsOfCode(value), channels);
    }

    void perPhaseCodesOfChannel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<CodeSet>("codes");
        // A voltage between two phases is matched by a code that names either of them: 73 is L2
        // alone, 137 is L3 alone. Only 41, L1 alone, is missing. channelsOfCode is stricter and
        // lists such a channel only when both phases are set, so the two functions are not exact
        // inverses.
        QTest::newRow("L2L3") << 1 << 5 << CodeSet{73, 105, 137, 169, 201, 233};
        QTest::newRow("NPE") << 1 << 3 << CodeSet();
        QTest::newRow("L1N") << 2 << 0 << CodeSet{42, 106, 170, 234};
        QTest::newRow("L2") << 3 << 8 << CodeSet{75, 107, 203, 235};
        QTest::newRow("L3PE") << 1 << 13 << CodeSet{137, 169, 201, 233};
        QTest::newRow("L3L1") << 3 << 6 << CodeSet{43, 107, 139, 171, 203, 235};
        QTest::newRow("L1L2") << 1 << 4 << CodeSet{41, 73, 105, 169, 201, 233};
        QTest::newRow("N") << 1 << 10 << CodeSet();
        // Channel 254 stands for any channel and gives all seven non-empty combinations of the
        // three phases.
        QTest::newRow("any") << 1 << 254 << CodeSet{41, 73, 105, 137, 169, 201, 233};
        QTest::newRow("total") << 1 << 14 << CodeSet();
        QTest::newRow("kind 0") << 0 << 0 << CodeSet();
        QTest::newRow("kind 4") << 4 << 0 << CodeSet();
        // The kind must be passed by itself. A full code such as 41 is not reduced to its kind and
        // gives nothing.
        QTest::newRow("full code as kind") << 41 << 0 << CodeSet();
    }

    void perPhaseCodesOfChannel()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(CodeSet, codes);
        QCOMPARE(Vtl15::perPhaseCodesOfChannel(kind, quint8(channel)), codes);
    }

    void polyphaseCodes()
    {
        QCOMPARE(polyphaseCodesOfKind(1), CodeSet{17});
        QCOMPARE(polyphaseCodesOfKind(2), CodeSet{18});
        // An interruption also exists as the bare kind 3 without the polyphase bit, so both 3 and
        // 19 have to be matched.
        QCOMPARE(polyphaseCodesOfKind(3), (CodeSet{3, 19}));
        QCOMPARE(polyphaseCodesOfKind(4), CodeSet());
        QCOMPARE(polyphaseCodesOfKind(0), CodeSet());
        QCOMPARE(swellAndInterruptionKinds(), (CodeVector{2, 3}));
    }

    void interruptionCodes()
    {
        QCOMPARE(allPhaseToNeutralChannels(), (ChannelSet{0, 1, 2}));
        // The seven phase combinations on top of kind 3, as 3 + 32 * m for m from 1 to 7, in
        // rising order and without a selector bit.
        QCOMPARE(polyphaseInterruptionCodes(), (CodeVector{35, 67, 99, 131, 163, 195, 227}));
        QCOMPARE(interruptionCodeOfChannels({0, 2}), 3 | 32 | 128);
        // Only the phase-to-neutral channels 0, 1 and 2 contribute a phase bit; 7 and 4 are passed
        // over although they involve L1.
        QCOMPARE(interruptionCodeOfChannels({1, 7, 4}), 3 | 64);
        QCOMPARE(interruptionCodeOfChannels({}), 3);
        // Each channel adds the four codes that contain its phase: 35, 99, 163 and 227 for L1, 67,
        // 99, 195 and 227 for L2. The merged list is sorted and keeps repeats, hence 99 and 227
        // twice.
        QCOMPARE(interruptionCodesOfChannels({0, 1}),
                 (CodeVector{35, 67, 99, 99, 163, 195, 227, 227}));
        QCOMPARE(interruptionCodesOfChannels({2, 8, 13}), (CodeVector{131, 163, 195, 227}));
        QCOMPARE(interruptionCodesOfChannels({}), CodeVector());
        // Three channels with four codes each give twelve entries; 227, which names all three
        // phases, appears three times.
        QCOMPARE(interruptionCodesOfChannels({0, 1, 2}),
                 (CodeVector{35, 67, 99, 99, 131, 163, 163, 195, 195, 227, 227, 227}));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15VoltageEventCodes)
#include "tst_vtl15voltageeventcodes.moc"
