#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsAggregate.h"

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

} // namespace AggregateTestFlags

Q_DECLARE_METATYPE(AggregateTestFlags::Flags)
