/*
 * Checks the R35 group list, which holds one group object for each identifier and one comparator
 * for each kind of group. Two lists are compared group by group, with the comparator that belongs
 * to the group's kind, and a list is copied by cloning its groups and comparators. The slots
 * therefore check the default contents first, then that a change to a single field makes two lists
 * unequal, and then that copies are deep and keep their classes. Most comparisons start from
 * comparableGroups(), because the unset RVC thresholds make two default lists unequal.
 */
#include "GroupMaxTime.h"
#include "GroupTDD.h"
#include "Vtl15CegcR35GroupBase.h"
#include "Vtl15CegcR35GroupVoltage.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupTemperature.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35Groups.h"
#include "VtlTest.h"

#include <QtCore/QSet>

#include <functional>

#include <typeinfo>

using namespace Vtl15;
using C = Vtl15CmsR35Consts;

namespace {

// Gives the RVC group numeric thresholds: its plain float comparison makes the unset (NaN)
// defaults unequal to themselves.
void makeRvcComparable(Vtl15CmsR35Groups& groups)
{
    // groupAs gives null when the class does not fit the identifier. The default list holds an RVC
    // group here, so the pointer can be used directly.
    auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(C::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(2.5f);
}

// Two calls give two separate lists that are equal, the starting point for tests that change one
// side.
Vtl15CmsR35Groups comparableGroups()
{
    Vtl15CmsR35Groups groups;
    makeRvcComparable(groups);
    return groups;
}

// A group class that forgets to override clone().
class GroupWithoutClone : public Vtl15CmsR35GroupMax
{
public:
    GroupWithoutClone()
        : Vtl15CmsR35GroupMax()
    {
    }
    // Calls the base method directly and so behaves like a class without an override. Leaving this
    // method out would run the clone() inherited from Vtl15CmsR35GroupMax instead.
    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override
    {
        return Vtl15CmsR35GroupBase::clone();
    }
};

// The list is printed through a temporary QDebug, which has finished before the text is returned.
QString debugText(const Vtl15CmsR35Groups& groups)
{
    QString text;
    QDebug(&text) << groups;
    return text;
}

} // namespace

class TstVtl15CmsR35Groups : public QObject
{
    Q_OBJECT

private slots:
    // Adds one row for each identifier from 0 to 52. The spans include both ends and follow each
    // other without a gap. They name 18 different kinds, which matches the number of comparators
    // expected below.
    void defaultListHoldsEveryGroupOfItsKind_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        const struct
        {
            int first;
            int last;
            int type;
        } spans[] = {
            {0, 0, C::GroupType_Voltage},
            {1, 1, C::GroupType_Current},
            {2, 11, C::GroupType_MinMax},
            {12, 13, C::GroupType_Energy},
            {14, 14, C::GroupType_Max},
            {15, 16, C::GroupType_Harmonics},
            {17, 19, C::GroupType_Base},
            {20, 21, C::GroupType_Max},
            {22, 22, C::GroupType_MinMaxDouble},
            {23, 23, C::GroupType_MinMax},
            {24, 30, C::GroupType_Max},
            {31, 32, C::GroupType_Interharmonics},
            {33, 34, C::GroupType_Max},
            {35, 36, C::GroupType_ControlSignal},
            {37, 37, C::GroupType_Transients},
            {38, 38, C::GroupType_Temperature},
            {39, 39, C::GroupType_RVC},
            {40, 40, C::GroupType_MinMaxDouble},
            {41, 41, C::GroupType_MinMaxQuadruple},
            {42, 43, C::GroupType_MinMaxDouble},
            {44, 46, C::GroupType_MinMaxQuadruple},
            {47, 47, C::GroupType_MaxQuadruple},
            {48, 48, C::GroupType_MaxDouble},
            {49, 49, C::GroupType_MaxTime},
            {50, 50, C::GroupType_Max},
            {51, 51, C::GroupType_TDD},
            {52, 52, C::GroupType_Base},
        };
        // The number inside a name is not always the identifier: 24 is named
        // GroupId_22_THD_Voltage, 39 is GroupId_37_RVC and 40 is GroupId_39_Power_P_4Q. An
        // identifier left out here yields an empty string from value(), and the test then skips
        // the name check.
        const QMap<int, QString> names{{0, "GroupId_0_Voltage"},
                                       {11, "GroupId_11_tgPhi"},
                                       {21, "GroupId_21_DC_Current"},
                                       {22, "unknown [22]"},
                                       {23, "unknown [23]"},
                                       {24, "GroupId_22_THD_Voltage"},
                                       {39, "GroupId_37_RVC"},
                                       {40, "GroupId_39_Power_P_4Q"},
                                       {48, "GroupId_47_Energy_Es_4Q"},
                                       {49, "GroupId_49_Waveshape"},
                                       {52, "GroupId_52_Phasor"}};
        for (const auto& span : spans) {
            for (int id = span.first; id <= span.last; ++id)
                QTest::addRow("%d", id) << id << span.type << names.value(id);
        }
    }
    void defaultListHoldsEveryGroupOfItsKind()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        QFETCH(QString, name);
        const Vtl15CmsR35Groups groups;
        QCOMPARE(groups.groupCount(), 53);
        QCOMPARE(groups.comparatorCount(), 18);
        const Vtl15CmsR35GroupBase* group = groups.group(id);
        QVERIFY(group);
        QCOMPARE(group->type(), type);
        // Every kind in use needs a comparator, since a list lacking one for a kind it holds
        // compares as unequal.
        QVERIFY(groups.comparator(type));
        // The identifiers 22 and 23 have no name, so converting them warns and gives a placeholder
        // with the number. The message has to be registered before the call that causes it.
        if (!name.isEmpty()) {
            if (name.startsWith("unknown"))
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("Unknown group id identifier"));
            QCOMPARE(C::groupIdToString(id), name);
        }
    }

    void identifiersOutsideTheListHaveNoGroup()
    {
        Vtl15CmsR35Groups groups;
        // The valid identifiers are 0 to 52, so -1 and 53 are the nearest ones outside. Both give
        // null.
        QVERIFY(!groups.group(-1));
        QVERIFY(!groups.group(53));
        // The identifier exists but belongs to a current group. groupAs checks the class and gives
        // null instead of a wrongly typed pointer.
        QVERIFY(!groups.groupAs<Vtl15CmsR35GroupVoltage>(C::GroupId_1_Current));
        // The kinds run from 0 to 17, so 18 is the first unknown one. It still gives a text, with
        // the number in it, besides the warning.
        QTest::ignoreMessage(QtWarningMsg, "Unknown group type identifier:  18");
        QCOMPARE(C::groupTypeToString(18), QStringLiteral("??? [18]"));
        QCOMPARE(C::groupTypeToString(C::GroupType_MinMaxQuadruple),
                 QStringLiteral("GroupType_MinMaxQuadruple"));
    }

    void multipleGroupsSizeByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ranges");
        QTest::addColumn<int>("values");
        // The kind passed to the constructor fixes the number of elements: two for a double, four
        // for a quadruple.
        QTest::newRow("double") << int(C::GroupType_MinMaxDouble) << 2 << 0;
        QTest::newRow("quadruple") << int(C::GroupType_MinMaxQuadruple) << 4 << 0;
        QTest::newRow("max double") << int(C::GroupType_MaxDouble) << 0 << 2;
        QTest::newRow("max quadruple") << int(C::GroupType_MaxQuadruple) << 0 << 4;
        QTest::newRow("other kind") << int(C::GroupType_Max) << 0 << 0;
    }
    void multipleGroupsSizeByKind()
    {
        QFETCH(int, type);
        QFETCH(int, ranges);
        QFETCH(int, values);
        // Both classes are built from the same kind, and the one it does not belong to stays
        // empty. A kind that belongs to neither leaves both empty.
        const Vtl15CmsR35GroupMinMaxMultiple minMax(type);
        const Vtl15CmsR35GroupMaxMultiple max(type);
        QCOMPARE(minMax.rangeCount(), ranges);
        QCOMPARE(max.valueCount(), values);
        for (int i = 0; i < ranges; ++i) {
            // New elements are NaN, which stands for a value that is not set.
            QVERIFY(qIsNaN(minMax.range(i).minimum()));
            QVERIFY(qIsNaN(minMax.range(i).maximum()));
        }
        for (int i = 0; i < values; ++i)
            QVERIFY(qIsNaN(max.value(i)));
    }

    void multipleGroupsIgnoreIndexesOutsideTheList()
    {
        Vtl15CmsR35GroupMaxMultiple group(C::GroupType_MaxDouble);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("value index out of bounds"));
        // A double group has the indexes 0 and 1. Writing to 2 warns and must not make the list
        // grow.
        group.setValue(2, 1.0f);
        QCOMPARE(group.valueCount(), 2);
        // Reading outside the list answers NaN, the same as an element that was never set.
        QVERIFY(qIsNaN(group.value(-1)));
        group.setValue(1, 7.0f);
        QCOMPARE(group.value(1), 7.0f);
    }

    void twoDefaultListsDifferOnlyByTheRvcThresholds()
    {
        const Vtl15CmsR35Groups first;
        const Vtl15CmsR35Groups second;
        // Each list has unset RVC thresholds, and NaN is unequal to NaN there. Once both get the
        // same numbers the lists are equal, so nothing else differs.
        QVERIFY(first != second);
        QVERIFY(comparableGroups() == comparableGroups());
    }

    void everyFieldTakesPartInTheComparison_data()
    {
        // The identifier selects both the group and, in the switch of the test, the change made to
        // it. A new row needs a case there, or the default branch fails it.
        QTest::addColumn<int>("id");
        // Each row changes one value of the right-hand group.
        QTest::newRow("parameter configuration") << int(C::GroupId_17_Harmonics_Angle);
        QTest::newRow("current second range") << int(C::GroupId_1_Current);
        QTest::newRow("voltage extra threshold") << int(C::GroupId_0_Voltage);
        QTest::newRow("harmonics length") << int(C::GroupId_15_Harmonics_Voltage);
        QTest::newRow("control signal time") << int(C::GroupId_33_ControlSignal_MS1);
        QTest::newRow("transients method") << int(C::GroupId_35_Transients);
        QTest::newRow("waveshape time") << int(C::GroupId_49_Waveshape);
        QTest::newRow("tdd parameter") << int(C::GroupId_51_TDD);
        QTest::newRow("quadruple range") << int(C::GroupId_40_Power_Q_4Q);
    }
    void everyFieldTakesPartInTheComparison()
    {
        // The message expected below is debug output of this category, so the object has to live
        // until the lists are compared.
        const VtlTest::DebugOutputOn debugOutput("vtl.models.records");
        QFETCH(int, id);
        const Vtl15CmsR35Groups left = comparableGroups();
        Vtl15CmsR35Groups right = comparableGroups();
        // Equality before the change shows that the later inequality comes from that change alone.
        QVERIFY(left == right);
        // The group comes back as a pointer to its base class. The casts below are valid because
        // each case fixes the identifier and with it the class; a case with the wrong class would
        // be undefined behaviour.
        Vtl15CmsR35GroupBase* group = right.group(id);
        switch (id) {
        // This group is of the base kind, so the parameter configuration is what it has to
        // compare. parameterConfig() gives access to the stored object, so the change needs no
        // setter.
        case C::GroupId_17_Harmonics_Angle: group->parameterConfig().setMeasurementBase(1); break;
        case C::GroupId_1_Current:
            static_cast<Vtl15CmsR35GroupCurrent*>(group)->setSecondRange(
                Vtl15CmsR35ValueRange(1.0f, 2.0f));
            break;
        case C::GroupId_0_Voltage:
            static_cast<Vtl15CmsR35GroupVoltage*>(group)->setExtraThreshold(3.0f);
            break;
        case C::GroupId_15_Harmonics_Voltage:
            // The 64 values are all zero, like the 49 default ones, so the two lists differ in
            // length alone.
            static_cast<Vtl15CmsR35GroupHarmonics*>(group)->setThresholds(
                Vtl15CmsR35HarmonicsThresholds(QVector<float>(64, 0.0f)));
            break;
        case C::GroupId_33_ControlSignal_MS1:
            static_cast<Vtl15CmsR35GroupControlSignal*>(group)->setRegistrationTime(5);
            break;
        case C::GroupId_35_Transients:
            static_cast<Vtl15CmsR35GroupTransients*>(group)->setDetectionMethod(1);
            break;
        case C::GroupId_49_Waveshape: static_cast<Vtl::GroupMaxTime*>(group)->setTime(9); break;
        case C::GroupId_51_TDD: static_cast<Vtl::GroupTDD*>(group)->setTddParameter(0.5f); break;
        case C::GroupId_40_Power_Q_4Q:
            // Index 3 is the last of the four ranges, which a comparison that stops early would
            // miss.
            static_cast<Vtl15CmsR35GroupMinMaxMultiple*>(group)->setRange(
                3, Vtl15CmsR35ValueRange(-1.0f, 1.0f));
            break;
        default: QFAIL("row without a change");
        }
        // Comparing unequal groups writes a debug message that names the group. The pattern also
        // accepts "unknown", since the identifiers 22 and 23 have no name.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("GroupId_|unknown"));
        QVERIFY(left != right);
    }

    // Harmonic and interharmonic thresholds start as zeros, 49 and 51 of them. The single float
    // values checked here start as NaN, and the periods and the registration time as 0.
    void newGroupsHoldTheirDefaults()
    {
        const Vtl15CmsR35Groups groups;
        for (int id : {C::GroupId_15_Harmonics_Voltage, C::GroupId_16_Harmonics_Current})
            QCOMPARE(groups.groupAs<Vtl15CmsR35GroupHarmonics>(id)->thresholds().values(),
                     QVector<float>(49, 0.0f));
        for (int id : {C::GroupId_29_Interharmonics_Voltage, C::GroupId_30_Interharmonics_Current})
            QCOMPARE(groups.groupAs<Vtl15CmsR35GroupInterharmonics>(id)->thresholds().values(),
                     QVector<float>(51, 0.0f));
        const auto* voltage = groups.groupAs<Vtl15CmsR35GroupVoltage>(C::GroupId_0_Voltage);
        QVERIFY(qIsNaN(voltage->thresholds().threshold2()));
        QVERIFY(qIsNaN(voltage->extraThreshold()));
        const auto* transients =
            groups.groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
        QVERIFY(qIsNaN(transients->threshold()));
        QCOMPARE(transients->periodBefore(), 0u);
        QCOMPARE(transients->periodAfter(), 0u);
        const auto* control =
            groups.groupAs<Vtl15CmsR35GroupControlSignal>(C::GroupId_34_ControlSignal_MS2);
        QVERIFY(qIsNaN(control->frequency()) && qIsNaN(control->threshold()));
        QCOMPARE(int(control->registrationTime()), 0);
        QVERIFY(qIsNaN(groups.groupAs<Vtl::GroupMaxTime>(C::GroupId_49_Waveshape)->value()));
        QVERIFY(qIsNaN(groups.groupAs<Vtl::GroupTDD>(C::GroupId_51_TDD)->value()));
        // Each group also starts with a default parameter configuration, whatever its kind.
        for (int id : groups.groupIds())
            QCOMPARE(groups.group(id)->parameterConfig(), Vtl15CmsR35ParameterConfig());
    }

    // The fields the first comparison table leaves out, each changed alone on the right.
    void remainingFieldsTakePartInTheComparison_data()
    {
        // The number ties a row to the case with the same number in the test below, so the two
        // have to be kept in step.
        QTest::addColumn<int>("change");
        QTest::newRow("energy second threshold") << 1;
        QTest::newRow("harmonics last value") << 2;
        QTest::newRow("interharmonics last value") << 3;
        QTest::newRow("max value") << 4;
        QTest::newRow("min/max maximum") << 5;
        QTest::newRow("voltage third threshold") << 6;
        QTest::newRow("control signal threshold") << 7;
        QTest::newRow("transients sampling frequency") << 8;
        QTest::newRow("transients threshold") << 9;
        QTest::newRow("transients period before") << 10;
        QTest::newRow("transients period after, largest") << 11;
        QTest::newRow("temperature second threshold") << 12;
        QTest::newRow("rvc second threshold") << 13;
        QTest::newRow("min/max double second range") << 14;
        QTest::newRow("max double second value") << 15;
        QTest::newRow("max quadruple last value") << 16;
        QTest::newRow("waveshape maximum") << 17;
        QTest::newRow("tdd maximum") << 18;
    }
    void remainingFieldsTakePartInTheComparison()
    {
        const VtlTest::DebugOutputOn debugOutput("vtl.models.records");
        QFETCH(int, change);
        const Vtl15CmsR35Groups left = comparableGroups();
        Vtl15CmsR35Groups right = comparableGroups();
        switch (change) {
        case 1: {
            auto* group = right.groupAs<Vtl15CmsR35GroupEnergy>(C::GroupId_13_Energy_Eq);
            // The thresholds are changed in a local copy, which reaches the group only through
            // setThresholds. This way the other threshold keeps its value.
            Vtl15CmsR35EnergyThresholds thresholds = group->thresholds();
            thresholds.setSecond(10.0f);
            group->setThresholds(thresholds);
            break;
        }
        case 2: {
            // Only the last of the 49 values differs, so a loop that ends one element early would
            // find the lists equal.
            QVector<float> values(49, 0.0f);
            values[48] = 1.0f;
            right.groupAs<Vtl15CmsR35GroupHarmonics>(C::GroupId_16_Harmonics_Current)
                ->setThresholds(Vtl15CmsR35HarmonicsThresholds(values));
            break;
        }
        case 3: {
            // Here the last index is 50, since interharmonics have 51 values.
            QVector<float> values(51, 0.0f);
            values[50] = 1.0f;
            right.groupAs<Vtl15CmsR35GroupInterharmonics>(C::GroupId_30_Interharmonics_Current)
                ->setThresholds(Vtl15CmsR35InterharmonicsThresholds(values));
            break;
        }
        case 4: right.groupAs<Vtl15CmsR35GroupMax>(C::GroupId_50_PhaseJump)->setValue(5.0f); break;
        case 5:
            // The minimum stays NaN, as in a new range, and the maximum alone differs. The same
            // identifier also covers a group without a name.
            right.groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_Unnamed23)
                ->setRange(Vtl15CmsR35ValueRange(qQNaN(), 1.0f));
            break;
        case 6: {
            auto* group = right.groupAs<Vtl15CmsR35GroupVoltage>(C::GroupId_0_Voltage);
            Vtl15CmsR35VoltageThresholds thresholds = group->thresholds();
            thresholds.setThreshold2(90.0f);
            group->setThresholds(thresholds);
            break;
        }
        case 7:
            right.groupAs<Vtl15CmsR35GroupControlSignal>(C::GroupId_34_ControlSignal_MS2)
                ->setThreshold(2.0f);
            break;
        case 8:
            right.groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients)
                ->setSamplingFrequency(1);
            break;
        case 9:
            // Zero is a set value and must not count as equal to the unset NaN on the other side.
            right.groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients)->setThreshold(0.0f);
            break;
        case 10:
            right.groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients)->setPeriodBefore(1);
            break;
        case 11:
            // The largest 32-bit value has to stay distinct from the default 0.
            right.groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients)
                ->setPeriodAfter(0xFFFFFFFFu);
            break;
        case 12: {
            auto* group = right.groupAs<Vtl15CmsR35GroupTemperature>(C::GroupId_36_Temperature);
            Vtl15CmsR35TemperatureThresholds thresholds = group->thresholds();
            thresholds.setSecond(60.0f);
            group->setThresholds(thresholds);
            break;
        }
        // comparableGroups() has set the second value to 2.5 on both sides and the first to 1.5,
        // so 2.0 against 2.5 is the one difference.
        case 13: right.groupAs<Vtl15CmsR35GroupRVC>(C::GroupId_37_RVC)->setSecondValue(2.0f); break;
        case 14:
            // Index 1 is the last range of a double group.
            right.groupAs<Vtl15CmsR35GroupMinMaxMultiple>(C::GroupId_42_Power_D_SN)
                ->setRange(1, Vtl15CmsR35ValueRange(0.0f, 1.0f));
            break;
        case 15:
            right.groupAs<Vtl15CmsR35GroupMaxMultiple>(C::GroupId_47_Energy_Es_4Q)
                ->setValue(1, 3.0f);
            break;
        case 16:
            // Index 3 is the last value of a quadruple group.
            right.groupAs<Vtl15CmsR35GroupMaxMultiple>(C::GroupId_46_Energy_Eq_4Q)
                ->setValue(3, 3.0f);
            break;
        // This changes the maximum; the time stored beside it is covered by the first table.
        case 17: right.groupAs<Vtl::GroupMaxTime>(C::GroupId_49_Waveshape)->setValue(1.0f); break;
        case 18: right.groupAs<Vtl::GroupTDD>(C::GroupId_51_TDD)->setValue(1.0f); break;
        default: QFAIL("row without a change");
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("GroupId_|unknown"));
        QVERIFY(left != right);
    }

    // The parameter configuration is equal only when all nine bytes are.
    void everyParameterConfigurationByteCounts()
    {
        using Config = Vtl15CmsR35ParameterConfig;
        // Each function changes one byte away from its default. They are held as std::function
        // because every lambda has a type of its own.
        const std::function<void(Config&)> changes[] = {
            [](Config& c) { c.setRegisterEvents(true); },
            [](Config& c) { c.setLogEventWaveforms(true); },
            [](Config& c) { c.setLogAverageWaveforms(true); },
            [](Config& c) { c.setThresholdValue(2); },
            [](Config& c) { c.setRegisterInstantaneous(true); },
            [](Config& c) { c.setRegisterAverage(true); },
            [](Config& c) { c.setRegisterMaximum(true); },
            [](Config& c) { c.setRegisterMinimum(true); },
            [](Config& c) { c.setMeasurementBase(255); },
        };
        const Vtl15CmsR35GroupMax left;
        for (const auto& change : changes) {
            Config config;
            change(config);
            // The configuration's own comparison is checked first, then the same change is checked
            // through a group that contains it.
            QVERIFY(!(config == Config()));
            Vtl15CmsR35GroupMax right;
            right.setParameterConfig(config);
            QCOMPARE(right.parameterConfig(), config);
            QVERIFY(left != right);
        }
    }

    void floatRules()
    {
        Vtl15CmsR35GroupMax maxA;
        Vtl15CmsR35GroupMax maxB;
        // In this kind two unset values count as equal, unlike in the RVC group below. A set value
        // still differs from an unset one.
        QVERIFY(maxA == maxB); // both unset
        maxB.setValue(1.0f);
        QVERIFY(maxA != maxB);

        Vtl15CmsR35GroupRVC rvcA;
        Vtl15CmsR35GroupRVC rvcB;
        QVERIFY(rvcA != rvcB); // plain float equality: NaN is unequal to NaN
        rvcA.setFirstValue(0.5f);
        rvcA.setSecondValue(0.25f);
        // After the assignment both sides hold the same numbers, 0.5 and 0.25, so the plain
        // comparison succeeds.
        rvcB = rvcA;
        QVERIFY(rvcA == rvcB);

        Vtl::GroupTDD tddA;
        Vtl::GroupTDD tddB;
        // Two new TDD groups are equal although their value is NaN. The TDD parameter follows the
        // other rule: once it is NaN on both sides, the groups are unequal.
        QVERIFY(tddA == tddB);
        tddA.setTddParameter(qQNaN());
        tddB.setTddParameter(qQNaN());
        QVERIFY(tddA != tddB);
    }

    void comparatorsRefuseMissingAndMismatchedGroups()
    {
        const VtlTest::DebugOutputOn debugOutput("vtl.models.records");
        const Vtl15CmsR35Groups groups;
        const Vtl15CegcR35GroupBase* comparator = groups.comparator(C::GroupType_Max);
        const Vtl15CmsR35GroupBase* max = groups.group(C::GroupId_14_Energy_Es);
        const Vtl15CmsR35GroupBase* minMax = groups.group(C::GroupId_2_CF_Voltage);
        QVERIFY(comparator->isEqual(max, max));
        // A missing group on either side gives false, so callers may pass the result of a failed
        // lookup.
        QVERIFY(!comparator->isEqual(max, nullptr));
        QVERIFY(!comparator->isEqual(nullptr, max));
        // Different kinds are refused before any value is compared, and the message names both.
        QTest::ignoreMessage(QtDebugMsg, "type mismatch. one: GroupType_Max two: GroupType_MinMax");
        QVERIFY(!comparator->isEqual(max, minMax));
        // A comparator handed two groups of one kind but of another class refuses them.
        const Vtl15CegcR35GroupBase* tdd = groups.comparator(C::GroupType_TDD);
        const Vtl15CmsR35GroupBase* waveshape = groups.group(C::GroupId_49_Waveshape);
        QVERIFY(groups.comparator(C::GroupType_MaxTime)->isEqual(waveshape, waveshape));
        // Both arguments are the same object, so the kinds agree with each other. The refusal
        // comes from the class, which is not the one this comparator handles.
        QVERIFY(!tdd->isEqual(waveshape, waveshape));
        // The clone is a temporary that lives until the end of the statement, long enough for the
        // comparison.
        QVERIFY(comparator->clone()->isEqual(max, max));
    }

    void listWithoutComparatorOfAKindIsUnequal()
    {
        const VtlTest::DebugOutputOn debugOutput("vtl.models.records");
        Vtl15CmsR35Groups left = comparableGroups();
        const Vtl15CmsR35Groups right = comparableGroups();
        // Passing null removes the comparator, which leaves 17. The right-hand list still has its
        // own, yet the lists compare as unequal even though their groups hold the same values.
        left.setComparator(C::GroupType_Voltage, nullptr);
        QCOMPARE(left.comparatorCount(), 17);
        QTest::ignoreMessage(QtDebugMsg, "unsupported group type: GroupType_Voltage");
        QVERIFY(left != right);
    }

    void copyIsDeepAndKeepsTheSourceUnchanged()
    {
        Vtl15CmsR35Groups source = comparableGroups();
        Vtl15CmsR35Groups copy(source);
        QVERIFY(copy == source);
        // Equal lists with different addresses show that the copy owns its groups.
        QVERIFY(copy.group(C::GroupId_0_Voltage) != source.group(C::GroupId_0_Voltage));
        copy.groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_4_Frequency)
            ->setRange(Vtl15CmsR35ValueRange(49.5f, 50.5f));
        // The source must still have its unset minimum after the copy received 49.5 to 50.5.
        // Shared groups would show the new range on both sides.
        QVERIFY(qIsNaN(
            source.groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_4_Frequency)->range().minimum()));
        QVERIFY(copy != source);

        // The target is already filled with default groups, so assignment has to replace them and
        // not just add missing ones.
        Vtl15CmsR35Groups assigned;
        assigned = copy;
        QVERIFY(assigned == copy);
        QCOMPARE(
            assigned.groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_4_Frequency)->range().maximum(),
            50.5f);
        QCOMPARE(assigned.comparatorCount(), 18);
        // Comparators are cloned as well, so changing or destroying one list leaves those of the
        // other alone.
        QVERIFY(assigned.comparator(C::GroupType_TDD) != copy.comparator(C::GroupType_TDD));
    }

    // Each identifier holds a group object of its own, in a new list and in its copy.
    void everyIdentifierHoldsAGroupOfItsOwn()
    {
        const Vtl15CmsR35Groups groups;
        const Vtl15CmsR35Groups copy(groups);
        // A set keeps each address once. With 53 groups in each of two lists it has to end with
        // 106 entries; a group stored under two identifiers or shared with the copy would lower
        // the count.
        QSet<const Vtl15CmsR35GroupBase*> seen;
        for (const Vtl15CmsR35Groups* list : {&groups, &copy}) {
            for (int id : list->groupIds())
                seen.insert(list->group(id));
        }
        // Missing groups would all appear as one null entry, which must not count as a group.
        seen.remove(nullptr);
        QCOMPARE(seen.size(), 2 * C::kGroupIdCount);
    }

    // A comparator set in place of a kind's own, a removed one and one of a kind the list does
    // not know are kept by copies, each copy with comparators of its own.
    void setComparatorsAreCopiedWithTheList()
    {
        Vtl15CmsR35Groups groups;
        // Replacing the Max comparator keeps the count at 18, removing the Voltage one makes it
        // 17, and adding one for an unknown kind brings it back to 18.
        groups.setComparator(C::GroupType_Max, std::make_unique<Vtl15CegcR35GroupBase>());
        groups.setComparator(C::GroupType_Voltage, nullptr);
        groups.setComparator(C::kGroupTypeCount, std::make_unique<Vtl15CegcR35GroupBase>());
        QCOMPARE(groups.comparatorCount(), 18);

        const Vtl15CmsR35Groups copy(groups);
        QCOMPARE(copy.comparatorCount(), 18);
        QVERIFY(!copy.comparator(C::GroupType_Voltage));
        // The casts give both constants the same type, which the braced list needs.
        for (int type : {int(C::GroupType_Max), int(C::kGroupTypeCount)}) {
            const Vtl15CegcR35GroupBase* comparator = copy.comparator(type);
            QVERIFY(comparator);
            QVERIFY(comparator != groups.comparator(type));
            // typeid on the dereferenced pointer gives the actual class. It has to be the plain
            // base comparator set above, not the one a new list would have for Max.
            QCOMPARE(typeid(*comparator).name(), typeid(Vtl15CegcR35GroupBase).name());
        }

        groups.setComparator(C::GroupType_Voltage, std::make_unique<Vtl15CegcR35GroupVoltage>());
        // The count goes to 19 with the Voltage comparator back and returns to 18 when the one for
        // the unknown kind is removed.
        groups.setComparator(C::kGroupTypeCount, nullptr);
        QCOMPARE(groups.comparatorCount(), 18);
        QVERIFY(groups.comparator(C::GroupType_Voltage));
        QVERIFY(!groups.comparator(C::kGroupTypeCount));
    }

    // A copy is made of clones: every group kind must clone to its own class and value, or the
    // copied list would lose the group or hold another class under its identifier.
    void everyGroupAndComparatorClonesToItsOwnClass()
    {
        // The RVC group needs its numeric thresholds here, because with NaN a correct clone would
        // still be unequal to its original.
        const Vtl15CmsR35Groups groups = comparableGroups();
        for (int id : groups.groupIds()) {
            const Vtl15CmsR35GroupBase* group = groups.group(id);
            const auto clone = group->clone();
            QVERIFY2(clone, qPrintable(QString::number(id)));
            QCOMPARE(typeid(*clone).name(), typeid(*group).name());
            QCOMPARE(clone->type(), group->type());
            // The class alone is not enough: the comparator of the kind also checks that the clone
            // carries the values.
            QVERIFY(groups.comparator(group->type())->isEqual(clone.get(), group));
        }
        for (int type = 0; type < C::kGroupTypeCount; ++type) {
            const Vtl15CegcR35GroupBase* comparator = groups.comparator(type);
            QVERIFY(comparator);
            const auto clone = comparator->clone();
            QVERIFY(clone);
            QCOMPARE(typeid(*clone).name(), typeid(*comparator).name());
        }

        const Vtl15CmsR35Groups copy(groups);
        QCOMPARE(copy.groupIds(), groups.groupIds());
        QCOMPARE(copy.comparatorCount(), groups.comparatorCount());
        // The comparison of the whole lists confirms what the loops checked one object at a time.
        QVERIFY(copy == groups);
    }

    // The base clone() makes a copy when the object really is of the base class. For a derived
    // class it warns and returns null, because a base copy would lose the derived fields.
    void baseCloneRefusesDerivedKinds()
    {
        const Vtl15CmsR35GroupBase base;
        const auto baseCopy = base.clone();
        QVERIFY(baseCopy);
        QCOMPARE(baseCopy->type(), int(C::GroupType_Base));

        const GroupWithoutClone derived;
        QTest::ignoreMessage(QtWarningMsg, "method 'clone' not overridden by the derived class");
        QVERIFY(!derived.clone());
    }

    void debugOutputNamesEveryGroup()
    {
        Vtl15CmsR35Groups groups;
        // One flag is set to true, so the expected text shows both a true and a false value.
        groups.group(C::GroupId_0_Voltage)->parameterConfig().setRegisterEvents(true);
        // Printing goes through the names of the identifiers, so 22 and 23 each cause a warning.
        // The two blanks before the number are part of the message.
        QTest::ignoreMessage(QtWarningMsg, "Unknown group id identifier:  22");
        QTest::ignoreMessage(QtWarningMsg, "Unknown group id identifier:  23");
        const QString text = debugText(groups);
        QVERIFY(text.startsWith("[Vtl15::Vtl15CmsR35Groups]\ngroup:GroupId_0_Voltage\ntype:  "
                                "GroupType_Voltage\nconfig:[Vtl15::Vtl15CmsR35ParameterConfig]"));
        QVERIFY(text.contains("\n\tregister events:        true\n\tlog event waveforms:    false"));
        QVERIFY(text.contains("\n\tregister avarage:       false"));
        QVERIFY(text.contains("\ngroup:unknown [22]\ntype:  GroupType_MinMaxDouble"));
        QVERIFY(text.contains("\ngroup:GroupId_51_TDD\ntype:  GroupType_TDD"));
        // Every group starts on a new line, including the first one, which follows the header. The
        // count is therefore the full 53.
        QCOMPARE(text.count("\ngroup:"), 53);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsR35Groups)
#include "tst_vtl15cmsr35groups.moc"
