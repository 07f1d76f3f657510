// The R18 event converter: harmonic limits up to order 40, the groups the R18 lacks, the DC
// fallbacks and the groups a conversion cannot go on without.

#include "VtlTest.h"

#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR18Event.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

#include <cmath>

using namespace Vtl15;

namespace {

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kAny = 254;

const Vtl15CmsR35ParameterConfig& configOf(OqtMeterRecordingConfiguration& record, int id)
{
    return record.groups().group(id)->parameterConfig();
}

void setRegisterEvents(OqtMeterRecordingConfiguration& record, int id, bool on)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setRegisterEvents(on);
    group->setParameterConfig(config);
}

template <typename Group>
Group* groupOf(OqtMeterRecordingConfiguration& record, int id)
{
    return dynamic_cast<Group*>(record.groups().group(id));
}

QVector<float> orderValues(OqtMeterRecordingConfiguration& record, int id)
{
    if (auto* harmonics = groupOf<Vtl15CmsR35GroupHarmonics>(record, id))
        return harmonics->thresholds().values();
    return groupOf<Vtl15CmsR35GroupInterharmonics>(record, id)->thresholds().values();
}

} // namespace

class TstVtl15CasR18Event : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral, 230 V, every measure available.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        general.setMainsType(3);
        general.setClampsType(2);
        general.setNominalVoltageValue(230);
    }

private slots:
    // Orders above 40 are not the R18's: the list carries zeros there, whatever the section
    // holds, and reading sets those orders to 0.
    void ordersAboveFortyAreZero_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("firstOrder");
        QTest::addColumn<int>("listSize");
        QTest::newRow("voltage harmonics") << 15 << 15 << 2 << 49;
        QTest::newRow("current harmonics") << 16 << 16 << 2 << 49;
        QTest::newRow("voltage interharmonics") << 29 << 31 << 0 << 51;
        QTest::newRow("current interharmonics") << 30 << 32 << 0 << 51;
    }

    void ordersAboveFortyAreZero()
    {
        QFETCH(int, measure);
        QFETCH(int, group);
        QFETCH(int, firstOrder);
        QFETCH(int, listSize);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent source(&general);
        source.setHarmonicThresholdRelative(measure, true);
        for (int order = firstOrder; order <= 50; ++order)
            source.setEventThresholdValue(measure, kMax, kAny, order, order + 0.5);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, source), Status_Ok);
        const QVector<float> values = orderValues(record, group);
        QCOMPARE(values.size(), listSize);
        for (int index = 0; index < listSize; ++index) {
            const int order = firstOrder + index;
            QCOMPARE(values.at(index), order <= 40 ? float(order + 0.5) : 0.0f);
        }
        QCOMPARE(configOf(record, group).measurementBase(), quint8(1));
        QCOMPARE(configOf(record, group).thresholdValue(), quint8(1));

        Vtl15CpsEvent target(&general);
        for (int order = firstOrder; order <= 50; ++order)
            target.setEventThresholdValue(measure, kMax, kAny, order, 77);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        QVERIFY(target.isHarmonicThresholdRelative(measure));
        for (int order = firstOrder; order <= 50; ++order)
            QCOMPARE(target.eventThresholdValue(measure, kMax, kAny, order),
                     order <= 40 ? order + 0.5 : 0.0);
    }

    // A short list sets the orders it holds, leaves the rest up to 40 and zeroes 41 to 50.
    void shortHarmonicListSetsItsOrders()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        for (int order = 2; order <= 50; ++order)
            section.setEventThresholdValue(15, kMax, kAny, order, 77);
        OqtMeterRecordingConfiguration record;
        auto* group = groupOf<Vtl15CmsR35GroupHarmonics>(record, 15);
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        config.setThresholdValue(1);
        group->setParameterConfig(config);
        QVector<float> values;
        for (int index = 0; index < 10; ++index)
            values.append(float(index + 1));
        group->setThresholds(Vtl15CmsR35HarmonicsThresholds(values));

        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        for (int order = 2; order <= 50; ++order) {
            const double expected = order <= 11 ? order - 1 : order <= 40 ? 77 : 0;
            QCOMPARE(section.eventThresholdValue(15, kMax, kAny, order), expected);
        }
    }

    // With the harmonic unit in volts, 5 % of Un 230 V goes to the analyzer as 11.5.
    void absoluteHarmonicsInVolts()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setHarmonicThresholdRelative(15, false);
        section.unitChoice().setUnitIndex(15, 0);
        QCOMPARE(section.unitChoice().unitOptions(15).at(0).factor(), 230.0);
        section.setEventThresholdValue(15, kMax, kAny, 2, 5);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(configOf(record, 15).thresholdValue(), quint8(0));
        QCOMPARE(orderValues(record, 15).at(0), 11.5f);

        section.setEventThresholdValue(15, kMax, kAny, 2, 1);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThresholdValue(15, kMax, kAny, 2), 5.0);
    }

    // A unit index outside the measure's options (from a settings file) is refused: the
    // record's list stays as it was.
    void invalidUnitIndexChangesNoList()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.unitChoice().setUnitIndex(16, 5);
        section.setEventChecked(16, true);
        section.setEventThresholdValue(16, kMax, kAny, 2, 3);

        OqtMeterRecordingConfiguration record;
        const QVector<float> before = orderValues(record, 16);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid index 16 5$"));
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(orderValues(record, 16), before);
        QVERIFY(configOf(record, 16).registerEvents());
    }

    // Without the voltage or the current group (or, writing, the frequency group) the
    // conversion stops with Status_NotFound; what follows is left as it was.
    void missingGroupEndsConversion_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<int>("status");
        QTest::newRow("voltage, writing") << 0 << true << int(Status_NotFound);
        QTest::newRow("current, writing") << 1 << true << int(Status_NotFound);
        QTest::newRow("frequency, writing") << 4 << true << int(Status_NotFound);
        QTest::newRow("voltage, reading") << 0 << false << int(Status_NotFound);
        QTest::newRow("current, reading") << 1 << false << int(Status_NotFound);
        QTest::newRow("frequency, reading") << 4 << false << int(Status_Ok);
        QTest::newRow("THD, writing") << 24 << true << int(Status_Ok);
    }

    void missingGroupEndsConversion()
    {
        QFETCH(int, missing);
        QFETCH(bool, writing);
        QFETCH(int, status);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventChecked(0, true);
        section.setEventThreshold(0, kMax, 0, 110);
        section.setEventChecked(28, true);
        section.setEventThreshold(28, kMax, kAny, 9);

        FakePartialRecord record;
        setRegisterEvents(record, 0, true);
        groupOf<Vtl15CmsR35GroupVoltage>(record, 0)->setThresholds(
            Vtl15CmsR35VoltageThresholds(120, 80, 10));
        groupOf<Vtl15CmsR35GroupMax>(record, 30)->setValue(5);
        setRegisterEvents(record, 30, false);
        record.partialGroups.missing.insert(missing);

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("null pointer %1").arg(missing)));
        Vtl15CpsEvent target(&general);
        const Vtl15CasR18Event converter;
        const Status result =
            writing ? converter.write(record, section) : converter.read(target, record);
        QCOMPARE(int(result), status);
        // The flicker group comes late in both directions: it is converted only when nothing
        // stopped the conversion.
        const bool completed = status == int(Status_Ok);
        if (writing) {
            QCOMPARE(groupOf<Vtl15CmsR35GroupMax>(record, 30)->value(), completed ? 9.0f : 5.0f);
            QCOMPARE(configOf(record, 30).registerEvents(), completed);
        } else {
            QCOMPARE(target.eventThreshold(28, kMax, kAny) == 5.0, completed);
        }
    }

    // The R18 has no N-PE limit: the voltage group's is neither written nor read.
    void noNeutralVoltageLimit()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(0, kMax, 3, 12);
        section.setEventThreshold(0, kMinMin, 0, 10);
        section.setEventThreshold(0, kMin, 0, 90);
        section.setEventThreshold(0, kMax, 0, 110);
        OqtMeterRecordingConfiguration record;
        auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, 0);
        voltage->setExtraThreshold(4);
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(voltage->extraThreshold(), 4.0f);
        QCOMPARE(voltage->thresholds().threshold0(), 110.0f);
        QCOMPARE(voltage->thresholds().threshold1(), 90.0f);
        QCOMPARE(voltage->thresholds().threshold2(), 10.0f);
        QCOMPARE(configOf(record, 0).thresholdValue(), quint8(1));

        Vtl15CpsEvent target(&general);
        target.setEventThreshold(0, kMax, 3, 13);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        QCOMPARE(target.eventThreshold(0, kMax, 3), 13.0);
        QCOMPARE(target.eventThreshold(0, kMinMin, 0), 10.0);
    }

    // One limit for the voltage unbalance family: written from 245, read into all five.
    void unbalanceFamilyShareOneLimit()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(245, kMax, kAny, 2);
        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(groupOf<Vtl15CmsR35GroupMax>(record, 27)->value(), 2.0f);

        Vtl15CpsEvent target(&general);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        for (int measure : {245, 246, 247, 25, 248})
            QCOMPARE(target.eventThreshold(measure, kMax, kAny), 2.0);
    }

    // A list group holding fewer entries than its measures reads only those it holds.
    void shortListGroupReadsItsEntries()
    {
        OqtMeterRecordingConfiguration record;
        auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, 46);
        group->setRanges({Vtl15CmsR35ValueRange(-1, 1), Vtl15CmsR35ValueRange(-2, 2)});
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(204, kMax, kAny, 9);
        section.setEventThreshold(205, kMax, kAny, 9);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(45, kMax, kAny), 1.0);
        QCOMPARE(section.eventThreshold(203, kMin, kAny), -2.0);
        QCOMPARE(section.eventThreshold(204, kMax, kAny), 9.0);
        QCOMPARE(section.eventThreshold(205, kMax, kAny), 9.0);
    }

    // The DC voltage maximum comes from group 20 when group 22 is missing or has none.
    void dcVoltageFallback_data()
    {
        QTest::addColumn<bool>("rangeGroupPresent");
        QTest::addColumn<float>("rangeMaximum");
        QTest::addColumn<double>("expected");
        QTest::newRow("no range group") << false << 0.0f << 33.0;
        QTest::newRow("range without maximum")
            << true << std::numeric_limits<float>::quiet_NaN() << 33.0;
        QTest::newRow("range with maximum") << true << 44.0f << 44.0;
    }

    void dcVoltageFallback()
    {
        QFETCH(bool, rangeGroupPresent);
        QFETCH(float, rangeMaximum);
        QFETCH(double, expected);
        FakePartialRecord record;
        if (rangeGroupPresent)
            groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, 22)
                ->setRange(0, Vtl15CmsR35ValueRange(1, rangeMaximum));
        else
            record.partialGroups.missing.insert(22);
        groupOf<Vtl15CmsR35GroupMax>(record, 20)->setValue(33);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        if (!rangeGroupPresent)
            QTest::ignoreMessage(QtWarningMsg, "null pointer 22");
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(20, kMax, kAny), expected);
    }

    // The DC current maximum comes from group 21 when group 23 has none.
    void dcCurrentFallback_data()
    {
        QTest::addColumn<float>("rangeMaximum");
        QTest::addColumn<double>("expected");
        QTest::newRow("range without maximum") << std::numeric_limits<float>::quiet_NaN() << 33.0;
        QTest::newRow("range with maximum") << 44.0f << 44.0;
    }

    void dcCurrentFallback()
    {
        QFETCH(float, rangeMaximum);
        QFETCH(double, expected);
        OqtMeterRecordingConfiguration record;
        groupOf<Vtl15CmsR35GroupMinMax>(record, 23)
            ->setRange(Vtl15CmsR35ValueRange(1, rangeMaximum));
        groupOf<Vtl15CmsR35GroupMax>(record, 21)->setValue(33);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(21, kMax, kAny), expected);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Event)
#include "tst_vtl15casr18event.moc"
