/*
 * Checks the data object behind a recording configuration: its defaults, the storage of each
 * property, copying and comparison, and the argument order of the group records it holds. The
 * property tests are driven by the macro list OQT_RECORDING_CONFIGURATION_PROPERTIES, so a
 * property added there gets its own row. Such a row moves one property from a full configuration
 * into a default object and back, and lets the comparison operators judge the result. The record
 * tests keep a callable in each row, because the records have different types.
 */
#include "OqtRecordingConfigurationData.h"
#include "PqcTestConfigurations.h"
#include "VtlTest.h"

#include <functional>
#include <limits>
#include <vector>

using namespace OqtCommunication;

namespace {

// One row per property: its name and a copy of it from one object into another.
struct PropertyCopy
{
    // Points to a string literal made by the macro, so it stays valid after the vector is gone.
    const char* name;
    std::function<void(IOqtRecordingConfigurationData&, const IOqtRecordingConfigurationData&)>
        copy;
};

// Builds the rows anew on each call, in the order of the macro list. The tests below carry a row's
// index from one call to another, so this order has to stay the same between calls.
std::vector<PropertyCopy> propertyCopies()
{
    std::vector<PropertyCopy> rows;
// Of the four arguments per property this expansion uses the accessor names: #getter becomes the
// row's name, and the lambda calls the pair on two objects.
#define OQT_PROPERTY_COPY(Type, getter, setter, defaultValue)                                      \
    rows.push_back(                                                                                \
        {#getter,                                                                                  \
         [](IOqtRecordingConfigurationData& to, const IOqtRecordingConfigurationData& from) {      \
             to.setter(from.getter());                                                             \
         }});
    OQT_RECORDING_CONFIGURATION_PROPERTIES(OQT_PROPERTY_COPY)
#undef OQT_PROPERTY_COPY
    return rows;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope and before the type is
// first used as a column.
Q_DECLARE_METATYPE(std::function<QVector<double>()>)

class TstOqtRecordingConfigurationData : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        OqtRecordingConfigurationData data;
        data.setRevision(8);
        QCOMPARE(data.nominalVoltage(), 230.0f);
        QCOMPARE(int(data.pointNumber()), 1);
        QCOMPARE(int(data.mainsType()), 1);
        QCOMPARE(int(data.averagingTimeGeneral()), 13);
        QCOMPARE(int(data.averagingTimeVoltage()), 13);
        QCOMPARE(int(data.averagingTimeCurrent()), 13);
        QCOMPARE(int(data.startMode()), 1);
        QCOMPARE(data.powerMethod(), 1u);
        QCOMPARE(data.thdMethod(), 0u);
        QCOMPARE(data.thdCalculationRange(), 50);
        QVERIFY(data.pointName().empty());
        QVERIFY(data.registrationStandardMode() == RegistrationStandardMode::Disabled);
        QVERIFY(data.interval1Start() == ScheduleDateTime());
        QVERIFY(data.groupVoltage() == VoltageGroupSettings());
        QVERIFY(data.groupHarmonicsVoltage() == HarmonicsGroupSettings());
        QVERIFY(data.groupExtension() == ExtensionGroupSettings());
        // The default flags: all off but the threshold kind, which is relative.
        QCOMPARE(int(data.groupPst().flags().thresholdValue()), 1);
        QVERIFY(!data.groupPst().flags().registerEvents());
        QCOMPARE(data.groupPst().maximum(), 0.0f);
        // A fresh object holds no revision until its creator sets one.
        QCOMPARE(int(OqtRecordingConfigurationData().revision()), 0);
    }

    void everyPropertyIsStoredAndCompared_data()
    {
        QTest::addColumn<int>("row");
        const std::vector<PropertyCopy> rows = propertyCopies();
        // Has to be adjusted along with the macro list. On a mismatch QCOMPARE leaves this
        // function before a row is added.
        QCOMPARE(int(rows.size()), 108);
        for (int i = 0; i < int(rows.size()); ++i)
            QTest::newRow(rows[std::size_t(i)].name) << i;
    }

    void everyPropertyIsStoredAndCompared()
    {
        QFETCH(int, row);
        const PropertyCopy property = propertyCopies()[std::size_t(row)];
        // Each property of the full configuration must differ from its default, or the row for
        // that property fails at the first check below.
        const auto full = PqcTest::fullConfiguration();
        const OqtRecordingConfigurationData defaults;

        // The full configuration differs from the default in this property alone, once the
        // property is copied over: each accessor pair reaches its own storage and the comparison
        // looks at it.
        OqtRecordingConfigurationData changed;
        property.copy(changed, *full);
        QVERIFY(!(changed == defaults));
        QVERIFY(changed != defaults);

        OqtRecordingConfigurationData restored(changed);
        // Puts the default back over the changed property. Had the setter also touched another
        // compared property, that one would still hold the full value and the objects would
        // differ.
        property.copy(restored, defaults);
        QVERIFY(restored == defaults);
    }

    void copyAndAssignment()
    {
        const auto full = PqcTest::fullConfiguration();
        OqtRecordingConfigurationData assigned;
        assigned = *full;
        QVERIFY(assigned == *full);

        // Through the interface, as the binder does.
        OqtRecordingConfigurationData viaInterface;
        IOqtRecordingConfigurationData& target = viaInterface;
        // Both sides have the interface type, so it is the interface's assignment that the
        // compiler looks up, and the values must still arrive in the derived object.
        target = static_cast<const IOqtRecordingConfigurationData&>(*full);
        QVERIFY(viaInterface == *full);
        QCOMPARE(viaInterface.pointName(), full->pointName());
    }

    void nanIsNeverEqual()
    {
        auto data = PqcTest::fullConfiguration();
        MinMaxGroupSettings record = data->groupFrequency();
        record.setMinimum(std::numeric_limits<float>::quiet_NaN());
        data->setGroupFrequency(record);
        const OqtRecordingConfigurationData copy(*data);
        // The copy holds the same value, yet a NaN compares unequal to itself, so a configuration
        // with a NaN is not equal even to its own copy. Code that uses == to detect changes has to
        // reckon with this.
        QVERIFY(!(copy == *data));

        OqtRecordingConfigurationData scalar;
        scalar.setNominalVoltage(std::numeric_limits<float>::quiet_NaN());
        QVERIFY(!(scalar == OqtRecordingConfigurationData(scalar)));
    }

    // Each record's constructor takes the flags and then the values in memory order: those of
    // its base first, then its own. The getters are listed in that order.
    void recordConstructorsTakeMemoryOrder_data()
    {
        using Values = std::function<QVector<double>()>;
        // The callable builds the record and lists its values as doubles, so one test body serves
        // all record types. Most values are 1, 2, 3 and so on, so two swapped arguments show up as
        // swapped numbers.
        QTest::addColumn<Values>("values");
        QTest::addColumn<QVector<double>>("expected");
        const ParameterFlags f;
        QTest::newRow("max") << Values([f]() {
            const MaxGroupSettings r(f, 1);
            return QVector<double>{r.maximum()};
        }) << QVector<double>{1};
        QTest::newRow("max, flags only") << Values([f]() {
            const MaxGroupSettings r(f);
            return QVector<double>{r.maximum()};
        }) << QVector<double>{0};
        // 1 goes to the maximum and 2 to the minimum. Passing them the other way round would
        // compile just as well, so the order has to be known.
        QTest::newRow("min-max: maximum, minimum") << Values([f]() {
            const MinMaxGroupSettings r(f, 1, 2);
            return QVector<double>{r.maximum(), r.minimum()};
        }) << QVector<double>{1, 2};
        QTest::newRow("TDD: maximum, minimum") << Values([f]() {
            const TddGroupSettings r(f, 1, 2);
            return QVector<double>{r.maximum(), r.minimum()};
        }) << QVector<double>{1, 2};
        // The second pair runs the other way from the first: maximum, minimum, then minimum2,
        // maximum2.
        QTest::newRow("extended") << Values([f]() {
            const MinMaxExtendedGroupSettings r(f, 1, 2, 3, 4);
            return QVector<double>{r.maximum(), r.minimum(), r.minimum2(), r.maximum2()};
        }) << QVector<double>{1, 2, 3, 4};
        QTest::newRow("four quadrants") << Values([f]() {
            const FourQuadrantGroupSettings r(f, 1, 2, 3, 4, 5, 6, 7, 8);
            return QVector<double>{r.maximum(),  r.minimum(),  r.minimum2(), r.maximum2(),
                                   r.minimum3(), r.maximum3(), r.minimum4(), r.maximum4()};
        }) << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("waveshape: maximum, code") << Values([f]() {
            const WaveshapeGroupSettings r(f, 1, 2);
            return QVector<double>{r.maximum(), double(r.code())};
        }) << QVector<double>{1, 2};
        QTest::newRow("control signal: maximum, code, level") << Values([f]() {
            const ControlSignalGroupSettings r(f, 1, 2, 3);
            return QVector<double>{r.maximum(), double(r.code()), r.level()};
        }) << QVector<double>{1, 2, 3};
        QTest::newRow("pair") << Values([f]() {
            const PairGroupSettings r(f, 1, 2);
            return QVector<double>{r.first(), r.second()};
        }) << QVector<double>{1, 2};
        QTest::newRow("four values") << Values([f]() {
            const FourValueGroupSettings r(f, 1, 2, 3, 4);
            return QVector<double>{r.first(), r.second(), r.third(), r.fourth()};
        }) << QVector<double>{1, 2, 3, 4};
        QTest::newRow("voltage") << Values([f]() {
            const VoltageGroupSettings r(f, 1, 2, 3, 4);
            return QVector<double>{r.value1(), r.value2(), r.value3(), r.value4()};
        }) << QVector<double>{1, 2, 3, 4};
        // Unlike the minimum and maximum records above, this one takes the minimum first.
        QTest::newRow("current: two ranges") << Values([f]() {
            const CurrentGroupSettings r(f, 1, 2, 3, 4);
            return QVector<double>{r.minimum1(), r.maximum1(), r.minimum2(), r.maximum2()};
        }) << QVector<double>{1, 2, 3, 4};
        QTest::newRow("transients") << Values([f]() {
            const TransientsGroupSettings r(f, TransientSamplingFrequency_1MHz,
                                            TransientMethod_RateOfRise, 4.5f, -6, 7);
            return QVector<double>{double(r.samplingFrequency()), double(r.detectionMethod()),
                                   r.threshold(), double(r.periodBefore()),
                                   double(r.periodAfter())};
        }) << QVector<double>{3, 1, 4.5, -6, 7};
        // -1 and 0xFFFF are the same 16 bits, and the getters must tell them apart as -1 and
        // 65535.
        QTest::newRow("RVC: signed, unsigned") << Values([f]() {
            const RvcGroupSettings r(f, -1, 0xFFFF);
            return QVector<double>{double(r.first()), double(r.second())};
        }) << QVector<double>{-1, 65535};
        QTest::newRow("extension") << Values([f]() {
            const ExtensionGroupSettings r(f, 1, 2);
            return QVector<double>{r.first(), r.second()};
        }) << QVector<double>{1, 2};
        // The widening conversions of the oldest revision keep flags and maximum only.
        QTest::newRow("extended from max") << Values([]() {
            // The last element is the flags comparison turned into 1 or 0, so that it fits in the
            // list of doubles.
            const MinMaxExtendedGroupSettings r(MaxGroupSettings(PqcTest::flagsFor(2), 5));
            return QVector<double>{r.maximum(), r.minimum(), r.minimum2(), r.maximum2(),
                                   double(r.flags() == PqcTest::flagsFor(2))};
        }) << QVector<double>{5, 0, 0, 0, 1};
        QTest::newRow("min-max from max") << Values([]() {
            const MinMaxGroupSettings r(MaxGroupSettings(PqcTest::flagsFor(2), 5));
            return QVector<double>{r.maximum(), r.minimum(),
                                   double(r.flags() == PqcTest::flagsFor(2))};
        }) << QVector<double>{5, 0, 1};
    }

    void recordConstructorsTakeMemoryOrder()
    {
        QFETCH(std::function<QVector<double>()>, values);
        QFETCH(QVector<double>, expected);
        QCOMPARE(values(), expected);
    }

    void recordComparisonCoversBaseAndOwnValues()
    {
        // With registerEvents true, these differ from the default flags that a and b start with.
        const ParameterFlags events(true, false, false, RegistrationThresholdValues_Relative, false,
                                    false, false, false, HarmonicsBase_Rms, 0);
        // Three levels are changed one at a time: maximum4 of the record itself, the maximum from
        // its base, and the flags. The assignment b = a takes back the last change first, so each
        // check sees a single difference.
        FourQuadrantGroupSettings a;
        FourQuadrantGroupSettings b;
        QVERIFY(a == b);
        b.setMaximum4(1.0f);
        QVERIFY(a != b);
        b = a;
        b.setMaximum(1.0f);
        QVERIFY(a != b);
        b = a;
        b.setFlags(events);
        QVERIFY(a != b);

        ParameterFlags auxiliary;
        auxiliary.setAuxiliaryCode(1);
        QVERIFY(auxiliary != ParameterFlags());
    }
};

VTL_TEST_MAIN_CORE(TstOqtRecordingConfigurationData)
#include "tst_oqtrecordingconfigurationdata.moc"
