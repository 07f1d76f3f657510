#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtTest/QTest>

// The four statistics of a measure as the aggregation-converter tests of the R35-family models
// set and compare them, in a measurement group's register flags and in the aggregation section.
namespace AggregateTestFlags {

constexpr int kMin = 128;
constexpr int kMax = 129;
constexpr int kAvg = 130;
constexpr int kInst = 131;

// Flags of a group as the four sources min, max, avg, inst.
struct Flags
{
    bool min = false;
    bool max = false;
    bool avg = false;
    bool inst = false;
};

inline void setGroupFlags(Vtl15::OqtMeterRecordingConfiguration& record, int id, const Flags& flags)
{
    Vtl15::Vtl15CmsR35GroupBase* group = record.groups().group(id);
    QVERIFY(group);
    Vtl15::Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setRegisterMinimum(flags.min);
    config.setRegisterMaximum(flags.max);
    config.setRegisterAverage(flags.avg);
    config.setRegisterInstantaneous(flags.inst);
    group->setParameterConfig(config);
}

inline Flags groupFlags(Vtl15::OqtMeterRecordingConfiguration& record, int id)
{
    const Vtl15::Vtl15CmsR35ParameterConfig& config = record.groups().group(id)->parameterConfig();
    return {config.registerMinimum(), config.registerMaximum(), config.registerAverage(),
            config.registerInstantaneous()};
}

inline Flags sectionFlags(const Vtl15::Vtl15CpsAggregate& section, int measure)
{
    const Vtl15::MeasureType code = Vtl15::MeasureType(measure);
    return {section.isCheckedForSource(code, kMin), section.isCheckedForSource(code, kMax),
            section.isCheckedForSource(code, kAvg), section.isCheckedForSource(code, kInst)};
}

inline void setSectionFlags(Vtl15::Vtl15CpsAggregate& section, int measure, const Flags& flags)
{
    const Vtl15::MeasureType code = Vtl15::MeasureType(measure);
    section.setChecked(code, kMin, flags.min);
    section.setChecked(code, kMax, flags.max);
    section.setChecked(code, kAvg, flags.avg);
    section.setChecked(code, kInst, flags.inst);
}

// "nxai" with a dash for each statistic that is off.
inline QString text(const Flags& flags)
{
    return QStringLiteral("%1%2%3%4")
        .arg(flags.min ? "n" : "-", flags.max ? "x" : "-", flags.avg ? "a" : "-",
             flags.inst ? "i" : "-");
}

// Settings read from an analyzer under one power method and sent under the other keep the
// analyzer's reactive and distortion statistics: group 6 is read into 6 and 128 and written from
// 128 under IEEE 1459, else from 6; group 8 likewise with 8 and 129 ("readMethod": 0 Budeanu,
// 1 IEEE 1459).
inline void addPowerMethodSwitchRows()
{
    QTest::addColumn<int>("readMethod");
    QTest::newRow("Budeanu, then IEEE 1459") << 0;
    QTest::newRow("IEEE 1459, then Budeanu") << 1;
}

// A row of addPowerMethodSwitchRows over the converter and the prepared point general.
template <typename Converter>
void checkPowerMethodSwitch(Vtl15::Vtl15CpsGeneral& general)
{
    QFETCH(int, readMethod);
    Vtl15::OqtMeterRecordingConfiguration analyzer;
    analyzer.configurationFlags().setMethodPower(readMethod);
    setGroupFlags(analyzer, 6, {true, false, true, false});
    setGroupFlags(analyzer, 8, {false, true, true, true});

    general.setPassivePowerMethod(readMethod);
    Vtl15::Vtl15CpsAggregate section(&general);
    const Converter converter;
    converter.read(section, analyzer);

    const int sendMethod = readMethod == 0 ? 1 : 0;
    general.setPassivePowerMethod(sendMethod);
    Vtl15::OqtMeterRecordingConfiguration sent;
    sent.configurationFlags().setMethodPower(sendMethod);
    converter.write(sent, section);
    QCOMPARE(text(groupFlags(sent, 6)), QStringLiteral("n-a-"));
    QCOMPARE(text(groupFlags(sent, 8)), QStringLiteral("-xai"));
}

} // namespace AggregateTestFlags

Q_DECLARE_METATYPE(AggregateTestFlags::Flags)
