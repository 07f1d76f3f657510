/*
 * Moves the RVC event's settings between a measurement point and four boxes. setWidgets comes
 * first; load then sets enabled states, ranges and values and remembers what the two value boxes
 * show, and store uses that memory to write just the values that differ from it. updateRanges
 * afterwards narrows the two ranges by the voltage event and the current threshold.
 */
#include "RVCEventConfigurationManager.h"

#include "RVCEventSettingsAccessor.h"
#include "VoltageEventSettingsAccessor.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogramOverridable.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include "DiscreteRange.h"

#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <cmath>

namespace Vtl {

namespace {

// Measure, type and channel together address one stored value: 37, 2, 254 is the threshold and 37,
// 4, 254 the hysteresis.
constexpr int kRvcMeasure = 37;
constexpr int kThresholdType = 2;
constexpr int kHysteresisType = 4;
constexpr int kAnyChannel = 254;
// Waveforms logged after an event of the measure.
constexpr int kAfterEventSource = 1;

} // namespace

RVCEventPointSettings::RVCEventPointSettings(Vtl15::Vtl15CpsGeneral* general,
                                             Vtl15::Vtl15CpsEventOverridable* event,
                                             Vtl15::Vtl15CpsOscillogramOverridable* oscillogram)
    : general(general)
    , event(event)
    , oscillogram(oscillogram)
{
}

RVCEventPointSettings::RVCEventPointSettings(Vtl15::Vtl15CpsMeasurementPoint& point)
    : general(&point.general())
    , event(&point.event())
    , oscillogram(&point.oscillogram())
{
}

RVCEventConfigurationManager::RVCEventConfigurationManager(QObject* parent)
    : QObject(parent)
{
}

RVCEventConfigurationManager::~RVCEventConfigurationManager() = default;

void RVCEventConfigurationManager::setWidgets(QCheckBox* eventBox,
                                              Vtl15::Vtl15CwgDoubleSpinBox* thresholdBox,
                                              Vtl15::Vtl15CwgDoubleSpinBox* hysteresisBox,
                                              QCheckBox* waveformBox)
{
    m_eventBox = eventBox;
    m_thresholdBox = thresholdBox;
    m_hysteresisBox = hysteresisBox;
    m_waveformBox = waveformBox;
    // One missing box leaves all four unconnected and turns load, store and updateRanges into
    // no-ops.
    if (!hasWidgets())
        return;
    // These signals fire on changes made by code too, so dataChanged can arrive while load is
    // still running.
    connect(m_eventBox, &QCheckBox::stateChanged, this, &RVCEventConfigurationManager::dataChanged);
    connect(m_waveformBox, &QCheckBox::stateChanged, this,
            &RVCEventConfigurationManager::dataChanged);
    connect(m_thresholdBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RVCEventConfigurationManager::dataChanged);
    connect(m_hysteresisBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RVCEventConfigurationManager::dataChanged);
}

bool RVCEventConfigurationManager::hasWidgets() const
{
    return m_eventBox != nullptr && m_thresholdBox != nullptr && m_hysteresisBox != nullptr
        && m_waveformBox != nullptr;
}

void RVCEventConfigurationManager::load(const RVCEventPointSettings& point)
{
    if (!hasWidgets() || point.general == nullptr || point.event == nullptr
        || point.oscillogram == nullptr)
        return;
    const RVCEventSettingsAccessor rvc(*point.general, *point.event, *point.oscillogram);
    const bool available = rvc.isAvailable();
    const bool locked = rvc.isForcedByNorm();
    const bool checked = rvc.isChecked();

    // A norm that forces the event locks its box and both values but leaves waveform logging open
    // to the user. Without the norm, an unchecked event leaves at most its own box enabled.
    m_eventBox->setEnabled(available && !locked);
    m_waveformBox->setEnabled(locked || checked);
    m_thresholdBox->setEnabled(!locked && checked);
    m_hysteresisBox->setEnabled(!locked && checked);

    m_eventBox->setChecked(checked);
    m_waveformBox->setChecked(rvc.isWaveformLoggingChecked());

    // The range first, so that the value is not clamped into the box's previous range.
    const auto loadBox = [&point](Vtl15::Vtl15CwgDoubleSpinBox* box, int type) {
        box->setRange(point.event->eventThresholdLimits(kRvcMeasure, type, kAnyChannel));
        const double value = point.event->eventThreshold(kRvcMeasure, type, kAnyChannel);
        // Without a finite stored value the box keeps what it showed, within the new range.
        if (std::isfinite(value))
            box->setValue(value);
    };
    loadBox(m_thresholdBox, kThresholdType);
    loadBox(m_hysteresisBox, kHysteresisType);
    // Read back from the boxes, not the document: a stored 7 in a range ending at 6 shows as 6,
    // and store must compare with 6 to leave the 7 alone.
    m_loadedThreshold = m_thresholdBox->value();
    m_loadedHysteresis = m_hysteresisBox->value();
}

void RVCEventConfigurationManager::store(const RVCEventPointSettings& point) const
{
    if (!hasWidgets() || point.event == nullptr || point.oscillogram == nullptr)
        return;
    // Both setters store only what is available.
    point.event->setEventChecked(kRvcMeasure, m_eventBox->isChecked());
    point.oscillogram->setChecked(kAfterEventSource, kRvcMeasure, m_waveformBox->isChecked());
    // A value the user left as loaded keeps what is stored: the box shows it pulled into its
    // range (an analyzer's own value may lie outside it) or shows nothing stored at all.
    if (m_thresholdBox->value() != m_loadedThreshold)
        point.event->setEventThreshold(kRvcMeasure, kThresholdType, kAnyChannel,
                                       m_thresholdBox->value());
    if (m_hysteresisBox->value() != m_loadedHysteresis)
        point.event->setEventThreshold(kRvcMeasure, kHysteresisType, kAnyChannel,
                                       m_hysteresisBox->value());
}

void RVCEventConfigurationManager::updateRanges(const Vtl15::Vtl15CpsEventOverridable& voltageEvent)
{
    if (!hasWidgets())
        return;
    const Vtl15::DiscreteRange t = m_thresholdBox->range();
    // The maximum starts from the box's present range, so repeated calls can lower it but not
    // raise it; load sets the full range again.
    double thresholdMaximum = t.maximum();
    const VoltageEventSettingsAccessor voltage(voltageEvent);
    if (voltage.isChecked()) {
        // A dip of 10 and a swell of 10 with a step of 0.5 cap the threshold at 19.5.
        const double span = voltage.dipThresholdMagnitude() + voltage.swellThresholdMagnitude();
        // Without both voltage thresholds there is nothing to limit by.
        if (std::isfinite(span))
            thresholdMaximum = std::min(thresholdMaximum, span - t.step());
    }
    // The inner maximum keeps the range from turning inside out: a cap below the minimum leaves
    // the minimum as the sole value.
    m_thresholdBox->setRange(
        Vtl15::DiscreteRange(t.minimum(), std::max(t.minimum(), thresholdMaximum), t.step()));

    // Comes after the threshold's new range, since that may have pulled the threshold down. At a
    // threshold of 5 and a step of 0.5 the hysteresis ends at 4.5.
    const Vtl15::DiscreteRange h = m_hysteresisBox->range();
    const double hysteresisMaximum = std::min(h.maximum(), m_thresholdBox->value() - h.step());
    m_hysteresisBox->setRange(
        Vtl15::DiscreteRange(h.minimum(), std::max(h.minimum(), hysteresisMaximum), h.step()));
}

} // namespace Vtl
