// The selection models of the live-plot component: the keys, the observable values they listen
// to, the button records with their present values, toggling, and the conductor colours.
#include "ObservableValue.h"
#include "ValueTypeKey.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"
#include "ZulCmaValueTypeData.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace Zul;
using Vtl15::Vtl15CmgValueType;

namespace {

// The order comes before the value here, the reverse of the constructor, because the harmonic
// tests vary the order and leave the value alone.
Vtl15CmgValueType vt(quint8 type, quint8 channel, int order = -1, qint32 value = 131)
{
    return Vtl15CmgValueType(type, channel, value, order);
}

// Averaging precedes order in the arguments: key(15, 0, 2, 5) is averaging 2 and order 5.
ValueTypeKey key(quint8 type, quint8 channel, quint8 averaging = 0, int order = -1)
{
    return ValueTypeKey(vt(type, channel, order), averaging);
}

// The embedder's three observable values and a model over them.
struct Fixture
{
    // The model receives the addresses of the three observable values. Members are initialised in
    // the order of their declaration, so all three exist before the model subscribes to them.
    explicit Fixture(ValueTypeKeys availableKeys = {}, ValueTypeKeys selectedKeys = {})
        : available(std::move(availableKeys))
        , selected(std::move(selectedKeys))
        , model(std::make_unique<ZulCmaValueTypeData>(&available, &selected, &data))
    {
    }
    ObservableKeys available;
    ObservableKeys selected;
    ObservableData data;
    // Must stay the last member: members are destroyed in reverse order, so the model ends its
    // subscriptions while the observable values still exist.
    std::unique_ptr<ZulCmaValueTypeData> model;
};

} // namespace

class TstZulCmlValueTypeData : public QObject
{
    Q_OBJECT

private slots:
    void keysCompareWithoutTheFlagBytes_data()
    {
        QTest::addColumn<ValueTypeKey>("a");
        QTest::addColumn<ValueTypeKey>("b");
        QTest::addColumn<bool>("equal");
        // Same type, channel, value and order as the plain key; only the two flags differ.
        Vtl15CmgValueType flagged = vt(0, 1);
        flagged.setCalculated(true);
        flagged.setAlternate(true);
        QTest::newRow("flag bytes")
            << ValueTypeKey(vt(0, 1), 3) << ValueTypeKey(flagged, 3) << true;
        QTest::newRow("averaging")
            << ValueTypeKey(vt(0, 1), 3) << ValueTypeKey(vt(0, 1), 4) << false;
        QTest::newRow("channel") << key(0, 1) << key(0, 2) << false;
        QTest::newRow("order") << key(15, 0, 0, 5) << key(15, 0, 0, 7) << false;
    }
    void keysCompareWithoutTheFlagBytes()
    {
        QFETCH(ValueTypeKey, a);
        QFETCH(ValueTypeKey, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        const ValueTypeKeys keys{a, b};
        // Equal keys collapse to one entry in the set, so a flagged and a plain value type cannot
        // both be available or selected.
        QCOMPARE(keys.size(), equal ? 1 : 2);
        // Equal keys must hash alike under the same seed, or a QSet would keep both. Unequal keys
        // may collide, so their hashes are not compared.
        if (equal)
            QCOMPARE(qHash(a, 17), qHash(b, 17));
    }

    void keyHashMixesTheSeedValueTypeAndAveraging()
    {
        const ValueTypeKey k(vt(1, 2), 9);
        const uint seed = 5;
        // The expected hash is built step by step: first the value type is mixed into the seed,
        // then the averaging, 9, into that result. Swapping the two steps would give another
        // number.
        uint h = seed;
        h ^= Vtl15::qHash(k.valueType) + (h << 6) + (h >> 2) + 0x9e3779b9u;
        h ^= (h >> 2) + 9u + (h << 6) + 0x9e3779b9u;
        QCOMPARE(qHash(k, seed), h);
    }

    void observableCallsListenersOnlyOnChange()
    {
        ObservableValue<ValueTypeKeys> value;
        QStringList calls;
        // Held by pointer so that the test can end this subscription early, while the second one
        // lives to the end of the scope.
        auto first = std::make_unique<ObservableKeys::Subscription>(
            value, [&calls](const ValueTypeKeys&) { calls << "first"; });
        ObservableKeys::Subscription second(value,
                                            [&calls](const ValueTypeKeys&) { calls << "second"; });
        // The value starts out empty, so this assignment changes nothing: set still returns true,
        // but no listener runs.
        QVERIFY(value.set(ValueTypeKeys{}));
        QVERIFY(calls.isEmpty());
        QVERIFY(value.set(ValueTypeKeys{key(0, 0)}));
        QCOMPARE(calls, (QStringList{"first", "second"}));
        // An equal set, though newly built, is no change either, so the count stays at 2.
        QVERIFY(value.set(ValueTypeKeys{key(0, 0)}));
        QCOMPARE(calls.size(), 2);
        // Destroying the subscription removes its listener. The next change then adds a single
        // "second" to the calls.
        first.reset();
        QCOMPARE(value.listenerCount(), 1);
        value.set(ValueTypeKeys{key(0, 1)});
        QCOMPARE(calls, (QStringList{"first", "second", "second"}));
    }

    void modelSignalsFollowTheObservedValues()
    {
        Fixture f({key(0, 0)}, {key(0, 0)});
        // The spies attach after the model is built, so they count only what the assignments below
        // cause: one signal for each value, and none from a change to one of the others.
        QSignalSpy available(f.model.get(), &ZulImvValueType::signalAvailableValueTypesChagned);
        QSignalSpy selected(f.model.get(), &ZulImvValueType::signalSelectedValueTypesChanged);
        QSignalSpy data(f.model.get(), &ZulImvValueType::signalDataChanged);
        f.available.set({key(0, 0), key(0, 1)});
        f.selected.set({key(0, 1)});
        ValueTypeData values;
        // Sets the data apart from the default; an equal value would not reach the model at all.
        values.mainsSystem = 3;
        f.data.set(values);
        QCOMPARE(available.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(data.count(), 1);
    }

    // Every subscription ends with the model: assigning the embedder's values afterwards must
    // not reach the destroyed model.
    void destroyedModelLeavesNoListener()
    {
        Fixture f({key(0, 0)}, {key(0, 0)});
        QCOMPARE(f.available.listenerCount(), 1);
        f.model.reset();
        QCOMPARE(f.available.listenerCount(), 0);
        QCOMPARE(f.selected.listenerCount(), 0);
        QCOMPARE(f.data.listenerCount(), 0);
        // The new keys differ from the old ones, so a listener left behind would really be called
        // here.
        f.available.set({key(1, 7)});
        f.selected.set({key(1, 7)});
        f.data.set(ValueTypeData{{}, 2, 0, 0, 0});
    }

    void buttonsAreSortedByMeasureTypeThenChannel()
    {
        // The keys are given out of order, and a set has no order of its own, so the sequence of
        // the buttons can come only from the model's sorting.
        Fixture f({key(1, 9), key(0, 2), key(1, 7), key(0, 0)}, {key(1, 7)});
        QCOMPARE(f.model->count(), 4);
        QList<QPair<int, int>> order;
        for (int i = 0; i < f.model->count(); ++i) {
            const ValueTypeButtonData record = f.model->buttonData(i);
            order << qMakePair(int(record.valueType.measureType()),
                               int(record.valueType.channel()));
            QCOMPARE(record.visible, 1);
            QVERIFY(record.showUnit);
            // A check state of 2 means selected and 0 means not selected; only type 1 on channel 7
            // is selected.
            QCOMPARE(record.checkState, record.key() == key(1, 7) ? 2 : 0);
        }
        QCOMPARE(order, (QList<QPair<int, int>>{{0, 0}, {0, 2}, {1, 7}, {1, 9}}));
    }

    // Harmonics of one channel keep their order (and so their colours) however the set is built.
    void tiesAreBrokenByTheRestOfTheKey()
    {
        // All four share type 15 and channel 0. The order decides next, and the averaging only
        // after that: order 5 with averaging 2 stands between order 5 with averaging 0 and order
        // 7.
        const QList<ValueTypeKey> expected{key(15, 0, 0, 3), key(15, 0, 0, 5), key(15, 0, 2, 5),
                                           key(15, 0, 0, 7)};
        // The same keys are inserted forwards and backwards, so a result that leaned on the set's
        // internal layout could show up as a difference.
        for (const QList<int>& permutation : {QList<int>{0, 1, 2, 3}, QList<int>{3, 2, 1, 0}}) {
            ValueTypeKeys keys;
            for (int i : permutation)
                keys.insert(expected.at(i));
            Fixture f(keys, {});
            QCOMPARE(f.model->sortedValueTypes(keys), expected);
        }
    }

    void toggleChangesTheSelectionButKeepsTheLastOne()
    {
        // Toggling takes the index of the sorted button: 0 is channel 0 and 1 is channel 1. The
        // result is read from the embedder's own value, which the model writes to.
        Fixture f({key(0, 0), key(0, 1)}, {key(0, 0)});
        QSignalSpy selected(f.model.get(), &ZulImvValueType::signalSelectedValueTypesChanged);
        // Button 0 is the only one selected, so deselecting it is refused: the selection stays and
        // no signal is sent.
        f.model->toggle(0);
        QCOMPARE(f.selected.value(), (ValueTypeKeys{key(0, 0)}));
        QCOMPARE(selected.count(), 0);
        f.model->toggle(1);
        QCOMPARE(f.selected.value(), (ValueTypeKeys{key(0, 0), key(0, 1)}));
        // The same button can be deselected now, because channel 1 remains.
        f.model->toggle(0);
        QCOMPARE(f.selected.value(), (ValueTypeKeys{key(0, 1)}));
        QCOMPARE(selected.count(), 2);
        // An index past the two buttons is ignored without a signal.
        f.model->toggle(7);
        QCOMPARE(selected.count(), 2);
    }

    // Each row asks for one value under a mains type, a harmonic reference and the absolute flag.
    // NaN stands for no value.
    void presentValues_data()
    {
        QTest::addColumn<quint8>("mains");
        QTest::addColumn<quint8>("reference");
        QTest::addColumn<quint8>("absolute");
        QTest::addColumn<Vtl15CmgValueType>("asked");
        QTest::addColumn<double>("expected");
        // Stored: U h1 230 V and h5 11.5 V on L1; f on L2 (49.9) and on the total (50.0); U on
        // L1 and on the total; THD U 3.2; DC voltage 4.
        QTest::newRow("relative harmonic")
            << quint8(3) << quint8(0) << quint8(0) << vt(15, 0, 5) << 5.0;
        QTest::newRow("absolute harmonic")
            << quint8(3) << quint8(0) << quint8(1) << vt(15, 0, 5) << 11.5;
        // Channel 9 has no stored frequency, and with split phase it does not borrow the 50.0 of
        // the total.
        QTest::newRow("split phase f on L3 as stored")
            << quint8(2) << quint8(0) << quint8(0) << vt(4, 9) << qQNaN();
        // The total's 50.0 wins although channel 8 has 49.9 stored; mains type 5 below returns the
        // 49.9.
        QTest::newRow("split phase f on L2 from total")
            << quint8(2) << quint8(0) << quint8(0) << vt(4, 8) << 50.0;
        QTest::newRow("wye f on L2 from total")
            << quint8(3) << quint8(0) << quint8(0) << vt(4, 8) << 50.0;
        QTest::newRow("unknown mains f as stored")
            << quint8(5) << quint8(0) << quint8(0) << vt(4, 8) << 49.9;
        // With a single phase the total is read from channel 0, so the stored 400.0 is passed over
        // for 231.0.
        QTest::newRow("single phase total reads L1")
            << quint8(1) << quint8(0) << quint8(0) << vt(0, 14) << 231.0;
        QTest::newRow("wye total as stored")
            << quint8(3) << quint8(0) << quint8(0) << vt(0, 14) << 400.0;
        QTest::newRow("thd relative") << quint8(3) << quint8(0) << quint8(0) << vt(22, 0) << 3.2;
        // The distortion is stored only as a relative value, so asking for an absolute one gives
        // NaN, not 3.2.
        QTest::newRow("thd absolute")
            << quint8(3) << quint8(0) << quint8(1) << vt(22, 0) << qQNaN();
        // The DC part is divided by the voltage fundamental, stored under type 15: 4 / 230 * 100,
        // about 1.74.
        QTest::newRow("dc relative to h1")
            << quint8(3) << quint8(0) << quint8(0) << vt(20, 0, 5) << 400.0 / 230.0;
        // With reference 2 the DC value is returned as stored, without scaling.
        QTest::newRow("dc without reference")
            << quint8(3) << quint8(2) << quint8(0) << vt(20, 0, 5) << 4.0;
        // Order 5 is stored for this channel but order 1 is not, so there is nothing to divide by.
        QTest::newRow("missing fundamental")
            << quint8(3) << quint8(0) << quint8(0) << vt(16, 7, 5) << qQNaN();
        QTest::newRow("missing value")
            << quint8(3) << quint8(0) << quint8(0) << vt(1, 7) << qQNaN();
        // A fundamental of 0 is passed on: infinite, or undefined over a harmonic of 0 too.
        QTest::newRow("zero fundamental")
            << quint8(3) << quint8(0) << quint8(0) << vt(18, 0, 5) << qInf();
        QTest::newRow("zero harmonic over zero fundamental")
            << quint8(3) << quint8(0) << quint8(0) << vt(18, 0, 3) << qQNaN();
    }
    void presentValues()
    {
        QFETCH(quint8, mains);
        QFETCH(quint8, reference);
        QFETCH(quint8, absolute);
        QFETCH(Vtl15CmgValueType, asked);
        QFETCH(double, expected);
        ValueTypeData data;
        data.mainsSystem = mains;
        data.harmonicReference = reference;
        data.absolute = absolute;
        data.values[vt(15, 0, 1)] = {230.0, false};
        data.values[vt(15, 0, 5)] = {11.5, false};
        data.values[vt(4, 8)] = {49.9, false};
        data.values[vt(4, 14)] = {50.0, false};
        // The second member is the overload flag, which the button record takes over together with
        // the value.
        data.values[vt(0, 0)] = {231.0, true};
        data.values[vt(0, 14)] = {400.0, false};
        data.values[vt(22, 0)] = {3.2, false};
        data.values[vt(20, 0, 5)] = {4.0, false};
        data.values[vt(16, 7, 5)] = {1.0, false};
        // A fundamental that is present but 0 differs from a missing one: the division still
        // happens, and 2 / 0 gives infinity where 0 / 0 gives NaN.
        data.values[vt(18, 0, 1)] = {0.0, false};
        data.values[vt(18, 0, 5)] = {2.0, false};
        data.values[vt(18, 0, 3)] = {0.0, false};
        const ValueEntry entry = ZulCmlValueTypeData::presentValue(data, asked);
        // NaN is not equal to itself, so it is tested for rather than compared.
        if (std::isnan(expected))
            QVERIFY(std::isnan(entry.value));
        else
            QCOMPARE(entry.value, expected);
    }

    void buttonRecordCarriesTheEntryAndTheMains()
    {
        Fixture f({key(0, 0)}, {});
        ValueTypeData data;
        data.mainsSystem = 3;
        data.values[vt(0, 0)] = {231.0, true};
        // The data arrives after the model was built, so the record must reflect the present value
        // and not the one at construction.
        f.data.set(data);
        const ValueTypeButtonData record = f.model->buttonData(0);
        QCOMPARE(record.presentValue, 231.0);
        QVERIFY(record.overloaded);
        QCOMPARE(record.mainsSystem, quint8(3));
        QCOMPARE(record.checkState, 0);
    }

    // Valid codes run from 0 to 12. The rows 13 and -1 lie just outside on either side and give an
    // invalid colour instead of reading past the table.
    void conductorColours_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << 0 << QColor(1, 1, 1);
        QTest::newRow("3") << 3 << QColor(0, 64, 1);
        QTest::newRow("8") << 8 << QColor(191, 191, 191);
        QTest::newRow("12") << 12 << QColor(255, 216, 0);
        QTest::newRow("13") << 13 << QColor();
        QTest::newRow("-1") << -1 << QColor();
    }
    void conductorColours()
    {
        QFETCH(int, code);
        QTEST(conductorColor(code), "color");
    }

    void timePlotSeriesColoursFollowTheConductorCodes()
    {
        // Compared in order, since the position in the list decides which series gets which
        // colour.
        const QVector<QColor> expected{{127, 0, 63}, {90, 90, 90},  {251, 127, 1}, {128, 63, 1},
                                       {252, 2, 1},  {1, 127, 252}, {3, 129, 3},   {2, 220, 2}};
        QCOMPARE(timePlotSeriesColors(), expected);
        // The colours must be fully opaque.
        for (const QColor& color : timePlotSeriesColors())
            QCOMPARE(color.alpha(), 255);
    }
};

VTL_TEST_MAIN_CORE(TstZulCmlValueTypeData)
#include "tst_zulcmlvaluetypedata.moc"
