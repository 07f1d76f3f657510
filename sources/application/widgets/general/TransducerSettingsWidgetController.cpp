/*
 * Moves one transducer's used flag and ratings between the current measurement point and a
 * TransducerWidget. The base class copies both ways and remembers at load what the widget showed,
 * so that store can tell a user's entry from a figure that was merely displayed. The subclasses
 * say which transducer and which ranges of the point are meant, and the voltage one also derives
 * an event threshold on store. A load has to come before the store, which compares against the
 * state it left.
 */
#include "TransducerSettingsWidgetController.h"

#include "TransducerWidget.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include "DiscreteRange.h"

#include <cmath>

namespace Vtl {

namespace {

constexpr int kTransducerThresholdMeasure = 35;
constexpr int kUpperThreshold = 2;
constexpr int kAnyChannel = 254;
constexpr double kThresholdPerRatio = 150.0;

} // namespace

TransducerSettingsWidgetController::TransducerSettingsWidgetController(TransducerWidget* widget)
    : m_widget(widget)
{
}

void TransducerSettingsWidgetController::load(int, Vtl15::Vtl15Cps& document)
{
    Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const Vtl15::Vtl15IpsTransducer& settings = transducer(point);
    const Ranges r = ranges(point);
    // Silences the widget's own signals, valueChanged among them, so that showing a document does
    // not reach the change handler as an edit.
    m_widget->blockSignals(true);
    m_widget->setEnabled(settings.isAvailable());
    m_widget->setChecked(settings.isChecked());
    // The ranges go in before the values, because setValues bounds the ratings by the limits the
    // boxes have at that moment.
    m_widget->setRanges(r.primary, r.secondary, r.ratio);
    m_widget->setValues(settings.primary(), settings.secondary());
    m_widget->blockSignals(false);
    m_primaryUnset = !std::isfinite(settings.primary());
    m_secondaryUnset = !std::isfinite(settings.secondary());
    // Read back from the widget instead of taken from the document: a box may have bounded or
    // rounded a rating, and comparing with the document's figure would then report a change nobody
    // made.
    m_loadedValues = m_widget->values();
    m_loadedChecked = m_widget->isChecked();
}

bool TransducerSettingsWidgetController::changedSinceLoad() const
{
    return m_widget->isChecked() != m_loadedChecked || m_widget->values() != m_loadedValues;
}

void TransducerSettingsWidgetController::store(Vtl15::Vtl15Cps& document)
{
    Vtl15::Vtl15IpsTransducer& settings = transducer(document.currentMeasurementPoint());
    settings.setChecked(m_widget->isChecked());
    // A value the document held none of stays so until the user enters one or switches the
    // transducer on: one in use takes what it shows.
    const QPair<double, double> values = m_widget->values();
    const bool inUse = m_widget->isChecked();
    // With an unset primary and a secondary of 5 the widget shows 5 for both. Stored unchecked and
    // untouched, the primary stays unset; entering 100, or checking the group, writes what the
    // widget gives.
    if (inUse || !m_primaryUnset || values.first != m_loadedValues.first)
        settings.setPrimary(values.first);
    if (inUse || !m_secondaryUnset || values.second != m_loadedValues.second)
        settings.setSecondary(values.second);
}

void TransducerSettingsWidgetController::populate(Vtl15::Vtl15Cps&) { }

QString TransducerSettingsWidgetController::summary() const
{
    return QString();
}

void TransducerSettingsWidgetController::setChangeHandler(const ChangeHandler& handler)
{
    // The handler is copied into the lambda, so the caller's object need not outlive this call.
    // Each call adds a connection beside the earlier ones, and an empty handler does nothing.
    connect(m_widget, &TransducerWidget::valueChanged, this, [handler]() {
        if (handler)
            handler();
    });
}

QWidget* TransducerSettingsWidgetController::widget() const
{
    return m_widget;
}

// The reference leads into the point itself, which is how the base class's store changes the
// document.
Vtl15::Vtl15IpsTransducer&
CurrentTransducerSettingsWidgetController::transducer(Vtl15::Vtl15CpsMeasurementPoint& point) const
{
    return point.general().currentTransducer();
}

TransducerSettingsWidgetController::Ranges CurrentTransducerSettingsWidgetController::ranges(
    const Vtl15::Vtl15CpsMeasurementPoint& point) const
{
    const Vtl15::Vtl15CpsRange& range = point.range();
    return {range.currentTransducerPrimaryRange(), range.currentTransducerSecondaryRange(),
            range.currentTransducerRatioRange()};
}

void VoltageTransducerSettingsWidgetController::store(Vtl15::Vtl15Cps& document)
{
    // The base class writes first, since the flag and the ratio read below come from the document
    // and have to be the new ones.
    TransducerSettingsWidgetController::store(document);
    Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const Vtl15::Vtl15IpsTransducer& settings = point.general().voltageTransducer();
    // The threshold follows a ratio the user sets, not one read with the settings: a threshold
    // an analyzer or a file holds stays as it is until the transformer is changed.
    if (!settings.isChecked() || !changedSinceLoad())
        return;
    // A ratio of 200 gives a threshold of 150 x 200 = 30000. A NaN or infinite ratio leaves the
    // threshold as it was.
    const double ratio = settings.ratio();
    if (std::isfinite(ratio))
        point.event().setEventThreshold(kTransducerThresholdMeasure, kUpperThreshold, kAnyChannel,
                                        kThresholdPerRatio * ratio);
}

QString VoltageTransducerSettingsWidgetController::summary() const
{
    if (!transducerWidget()->isChecked())
        return QString();
    return QStringLiteral("%1 [%2]").arg(transducerWidget()->primaryBox()->text(),
                                         transducerWidget()->unit());
}

Vtl15::Vtl15IpsTransducer&
VoltageTransducerSettingsWidgetController::transducer(Vtl15::Vtl15CpsMeasurementPoint& point) const
{
    return point.general().voltageTransducer();
}

TransducerSettingsWidgetController::Ranges VoltageTransducerSettingsWidgetController::ranges(
    const Vtl15::Vtl15CpsMeasurementPoint& point) const
{
    const Vtl15::Vtl15CpsRange& range = point.range();
    return {range.voltageTransducerPrimaryRange(), range.voltageTransducerSecondaryRange(),
            range.voltageTransducerRatioRange()};
}

} // namespace Vtl
