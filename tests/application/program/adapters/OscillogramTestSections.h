#pragma once

#include "FakeRecordingAnalyzer.h"

#include "Vtl15CmsR35Consts.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsOscillogram.h"

#include <QtCore/QList>
#include <QtTest/QTest>

// Sections and data rows shared by the waveform-converter tests of the R35-family models.
namespace OscillogramTestSections {

constexpr int kPeriodic = Vtl15::Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic;
constexpr int kEvent = Vtl15::Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

// Voltage, current, RVC, wave shape and phase jump: the measures with waveform choices.
inline const QList<int> kMeasures{0, 1, 37, 49, 50};

// A point's general, event and waveform sections, with every waveform choice available; the
// events of kMeasures are switched on or off as eventsOn says.
struct Sections
{
    Vtl15::Vtl15CpsGeneral general;
    Vtl15::Vtl15CpsEvent events{&general};
    Vtl15::Vtl15CpsOscillogram oscillogram{&general, &events};

    explicit Sections(FakeRecordingAnalyzer& analyzer, bool eventsOn = true)
    {
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(12);
        general.setClampsType(1);
        oscillogram.setRecordingCapabilities(&analyzer);
        for (int measure : kMeasures)
            events.setEventChecked(measure, eventsOn);
    }
};

// Columns source, measure and group: the four choices of voltage and current, each logged
// through one flag of the measure's group.
inline void addVoltageCurrentRows()
{
    using C = Vtl15::Vtl15CmsR35Consts;
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("group");
    QTest::newRow("voltage with averages") << kPeriodic << 0 << int(C::GroupId_0_Voltage);
    QTest::newRow("voltage with events") << kEvent << 0 << int(C::GroupId_0_Voltage);
    QTest::newRow("current with averages") << kPeriodic << 1 << int(C::GroupId_1_Current);
    QTest::newRow("current with events") << kEvent << 1 << int(C::GroupId_1_Current);
}

} // namespace OscillogramTestSections
