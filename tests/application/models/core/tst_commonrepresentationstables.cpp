/*
 * Pins lookup functions for texts, nominal voltages, measure types, channel slots and mains forms
 * against literal expectations. A slot ending in _data fills a table, and Qt Test runs the slot of
 * the same name once per row, which fetches the columns by their string names. The measure group
 * and slot index tests sweep the whole byte range 0 to 255 instead, so a code that changes its
 * group fails although no row names it. No state passes from one test to the next.
 */
#include "CommonRepresentationsChannels.h"
#include "CommonRepresentationsMeasureGroups.h"
#include "CommonRepresentationsTexts.h"
#include "CommonRepresentationsVoltages.h"
#include "VtlTest.h"

using namespace CommonRepresentations;

class TstCommonRepresentationsTables : public QObject
{
    Q_OBJECT

private slots:
    void fixedTexts()
    {
        QCOMPARE(QString::fromStdString(noValueText()), QStringLiteral("---"));
        QCOMPARE(QString::fromStdString(overloadText()), QStringLiteral("OL"));
        QCOMPARE(decimalSeparator(), '.');
    }

    void nominalVoltages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("phaseToNeutral");
        QTest::addColumn<float>("phaseToPhase");
        // The lookup gives 0 as phase-to-phase voltage for a code that has a phase-to-neutral
        // value alone, as 24, 48 and 72 do.
        QTest::newRow("24") << 24 << 24.0f << 0.0f;
        QTest::newRow("48") << 48 << 48.0f << 0.0f;
        QTest::newRow("58") << 58 << 58.0f << 100.0f;
        QTest::newRow("72") << 72 << 72.0f << 0.0f;
        QTest::newRow("120") << 120 << 120.0f << 208.0f;
        QTest::newRow("230") << 230 << 230.0f << 400.0f;
        // The phase-to-phase values are table entries, not products: 240 times the square root of
        // three is about 415.7 and 480 gives about 831.4, while the rows want 415 and 830.
        QTest::newRow("240") << 240 << 240.0f << 415.0f;
        QTest::newRow("480") << 480 << 480.0f << 830.0f;
        QTest::newRow("64") << 64 << 64.0f << 110.0f;
        QTest::newRow("110") << 110 << 110.0f << 190.0f;
        QTest::newRow("115") << 115 << 115.0f << 200.0f;
        QTest::newRow("127") << 127 << 127.0f << 220.0f;
        QTest::newRow("133") << 133 << 133.0f << 230.0f;
        QTest::newRow("220") << 220 << 220.0f << 380.0f;
        QTest::newRow("254") << 254 << 254.0f << 440.0f;
        QTest::newRow("265") << 265 << 265.0f << 460.0f;
        QTest::newRow("277") << 277 << 277.0f << 480.0f;
        QTest::newRow("290") << 290 << 290.0f << 500.0f;
        QTest::newRow("346") << 346 << 346.0f << 600.0f;
        QTest::newRow("400") << 400 << 400.0f << 690.0f;
        QTest::newRow("462") << 462 << 462.0f << 800.0f;
        QTest::newRow("no voltage") << 999 << 0.0f << 0.0f;
        // There is no search for the nearest entry: 231 is one above a known code and still yields
        // 0 for both voltages.
        QTest::newRow("231 unknown") << 231 << 0.0f << 0.0f;
        QTest::newRow("0 unknown") << 0 << 0.0f << 0.0f;
        QTest::newRow("negative") << -230 << 0.0f << 0.0f;
    }

    void nominalVoltages()
    {
        QFETCH(int, code);
        QTEST(nominalVoltagePhaseToNeutral(code), "phaseToNeutral");
        QTEST(nominalVoltagePhaseToPhase(code), "phaseToPhase");
    }

    void measureGroups()
    {
        int currents = 0;
        int voltages = 0;
        QList<int> unbalance;
        const std::set<unsigned char> currentGroup = currentMeasureTypes();
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would not end.
        for (int value = 0; value <= 255; ++value) {
            const auto byte = static_cast<unsigned char>(value);
            currents += isCurrentMeasureType(byte) ? 1 : 0;
            voltages += isVoltageMeasureType(byte) ? 1 : 0;
            if (isUnbalanceMeasureType(byte))
                unbalance << value;
            // The set and the predicate have to agree on each byte, so a code added to one of them
            // alone fails here.
            QCOMPARE(currentGroup.count(byte) == 1, isCurrentMeasureType(byte));
        }
        QCOMPARE(currents, 70);
        QCOMPARE(voltages, 27);
        QCOMPARE(int(currentGroup.size()), 70);
        // This group cuts across the other two: 25 and 248 are also voltage codes, 26 and 252 also
        // current codes. The ascending order comes from the loop.
        QCOMPARE(unbalance, (QList<int>{25, 26, 248, 252}));

        // Exactly the codes of each group, not only as many.
        QSet<int> currentCodes{1,   3,   5,   6,   7,   8,   9,   10,  11,  12,  13,
                               14,  16,  17,  18,  19,  21,  23,  24,  26,  30,  32,
                               45,  46,  51,  112, 113, 114, 115, 128, 129, 195, 196,
                               197, 225, 226, 227, 233, 249, 250, 251, 252};
        // The 42 codes listed above, the 20 from 203 to 222 and the 8 from 236 to 243 add up to
        // the 70 counted earlier.
        for (int value = 203; value <= 222; ++value)
            currentCodes << value;
        for (int value = 236; value <= 243; ++value)
            currentCodes << value;
        const QSet<int> voltageCodes{0,   2,   4,   15,  20,  22,  25,  27,  28,
                                     29,  31,  33,  34,  35,  37,  38,  202, 224,
                                     228, 229, 232, 234, 235, 245, 246, 247, 248};
        for (int value = 0; value <= 255; ++value) {
            const auto byte = static_cast<unsigned char>(value);
            // The message carries the byte value, since the failed condition alone would not tell
            // which code is wrong.
            QVERIFY2(isCurrentMeasureType(byte) == currentCodes.contains(value),
                     qPrintable(QString::number(value)));
            QVERIFY2(isVoltageMeasureType(byte) == voltageCodes.contains(value),
                     qPrintable(QString::number(value)));
        }
        // Samples at the ends of the runs: 197 is in and 198 out, 202 is out and 203 in, 222 is in
        // and 223 out, 243 is in and 244 out.
        for (int value : {1, 112, 197, 203, 222, 227, 243, 252})
            QVERIFY(isCurrentMeasureType(static_cast<unsigned char>(value)));
        for (int value : {0, 2, 4, 198, 202, 223, 244, 253, 255})
            QVERIFY(!isCurrentMeasureType(static_cast<unsigned char>(value)));
        for (int value : {0, 38, 202, 224, 229, 248})
            QVERIFY(isVoltageMeasureType(static_cast<unsigned char>(value)));
        for (int value : {1, 36, 230, 249})
            QVERIFY(!isVoltageMeasureType(static_cast<unsigned char>(value)));
    }

    void channelSlots_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("L1N") << 0 << 0 << true;
        QTest::newRow("L2") << 8 << 8 << true;
        // From channel 9 on the slot is the channel plus one, which leaves slot 9 without a
        // channel.
        QTest::newRow("L3") << 9 << 10 << true;
        QTest::newRow("AC") << 17 << 18 << true;
        // 254 takes the last valid slot, 19. The rows below give 20, which equals
        // channelSlotCount() and is thus the first index outside an array of that size.
        QTest::newRow("any") << 254 << 19 << true;
        QTest::newRow("unknown") << 255 << 20 << false;
        QTest::newRow("18") << 18 << 20 << false;
        QTest::newRow("200") << 200 << 20 << false;
    }

    void channelSlots()
    {
        QFETCH(int, channel);
        QFETCH(int, slot);
        QFETCH(bool, inRange);
        const auto byte = static_cast<unsigned char>(channel);
        QCOMPARE(channelSlot(byte), slot);
        QCOMPARE(isChannelSlotInRange(slot), inRange);
        const std::optional<int> checked = checkedChannelSlot(byte);
        QCOMPARE(checked.has_value(), inRange);
        // An empty optional must not be dereferenced. The comparison above leaves the function on
        // a mismatch, so inRange guarantees a value here.
        if (inRange)
            QCOMPARE(*checked, slot);
    }

    void slotsOfTheMeasuredChannels()
    {
        for (int channel = 0; channel <= 17; ++channel)
            QCOMPARE(channelSlot(static_cast<unsigned char>(channel)),
                     channel <= 8 ? channel : channel + 1);
        // 18 measured channels, the gap at 9 and the slot of 254 make 20.
        QCOMPARE(channelSlotCount(), 20);
    }

    void checkedSlotsIndexEveryArrayElementButSlotNine()
    {
        QVector<int> uses(channelSlotCount(), 0);
        for (int channel = 0; channel <= 255; ++channel) {
            const std::optional<int> slot = checkedChannelSlot(static_cast<unsigned char>(channel));
            if (!slot)
                continue;
            // A failed check returns at once, so the increment below cannot index outside the
            // vector.
            QVERIFY(*slot >= 0 && *slot < uses.size());
            ++uses[*slot];
        }
        // Two bytes sharing a slot would count 2 and a slot that no byte reaches would count 0.
        for (int slot = 0; slot < channelSlotCount(); ++slot)
            QCOMPARE(uses.at(slot), slot == 9 ? 0 : 1);
        QVERIFY(!isChannelSlotInRange(-1));
        QVERIFY(!isChannelSlotInRange(channelSlotCount()));
    }

    void aronForms_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("withoutAron");
        QTest::addColumn<int>("withAron");
        QTest::newRow("single phase") << 1 << 1 << 1;
        QTest::newRow("3-phase 4-wire") << 3 << 3 << 3;
        // Delta is 4 and becomes 6 with Aron, wye is 5 and becomes 7. Either form is accepted as
        // input, so a value already in the wanted form stays: 6 with Aron is 6 again. Codes
        // without such a partner, -1 included, pass through unchanged.
        QTest::newRow("delta") << 4 << 4 << 6;
        QTest::newRow("wye") << 5 << 5 << 7;
        QTest::newRow("delta Aron") << 6 << 4 << 6;
        QTest::newRow("wye Aron") << 7 << 5 << 7;
        QTest::newRow("open delta") << 9 << 9 << 9;
        QTest::newRow("negative") << -1 << -1 << -1;
    }

    void aronForms()
    {
        QFETCH(int, mains);
        QTEST(mainsWithoutAron(mains), "withoutAron");
        QTEST(mainsWithAron(mains), "withAron");
    }
};

VTL_TEST_MAIN_CORE(TstCommonRepresentationsTables)
#include "tst_commonrepresentationstables.moc"
