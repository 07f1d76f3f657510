/*
 * Edits the event recording times, the control signals time and the temperature choice of the
 * current measurement point. Each waveform and RMS time has a spin box holding the time and a
 * slider holding a count of units; linkPair() keeps them in step. load() sets units and ranges
 * before values, and store() writes both the time and the count. Transients and control signals
 * are stored only if the analyzer supports them. Changes reach the inherited slotChanged, directly
 * or through signalDataChanged.
 */
#include "Vtl15CwvPointAdditional.h"

#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QSlider>

#include <cmath>

namespace Vtl15 {

namespace {

// Converted once, so that load() and store() address the same measure.
const MeasureType kTemperature = MeasureType(Vtl15CwvPointAdditional::kTemperatureMeasure);

// Guards the conversions between time and count: zero, negative, infinite and NaN units are all
// refused.
bool isPositive(double unit)
{
    return std::isfinite(unit) && unit > 0.0;
}

// Decimals that show one step of the range: |floor(log10 step)|, 2 without a step.
int decimalsOfStep(double step)
{
    // Written as a negated comparison so that NaN is caught too. A zero step would make log10
    // minus infinity, which cannot be converted to int.
    if (!(step > 0.0) || !std::isfinite(step))
        return 2;
    // A step of 0.02 has a log10 of about -1.7, floored to -2, which gives 2 decimals; a step of 1
    // gives 0.
    return std::abs(int(std::floor(std::log10(step))));
}

} // namespace

Vtl15CwvPointAdditional::Vtl15CwvPointAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    m_waveforms = m_ui.groupBox;
    m_rms = m_ui.groupBox_2;
    m_transients = m_ui.groupBox_TransientsCharts;
    m_controlSignals = m_ui.groupBox_ControlSignals;
    m_temperatureGroup = m_ui.groupBox_temperature;
    m_temperature = m_ui.checkBox_temperature;
    // linkPair() captures the address of the array element, so the elements of m_pairs must not
    // move while the page lives. Parameter 0 is the time itself and parameter 1 the pretrigger.
    linkPair(m_pairs[0], DataType_Waveforms, 0, m_ui.slider_oscTime, m_ui.spinBox_oscTime);
    linkPair(m_pairs[1], DataType_Waveforms, 1, m_ui.slider_oscPre, m_ui.spinBox_oscPre);
    linkPair(m_pairs[2], DataType_Rms, 0, m_ui.slider_rmsTime, m_ui.spinBox_rmsTime);
    linkPair(m_pairs[3], DataType_Rms, 1, m_ui.slider_rmsPre, m_ui.spinBox_rmsPre);
    // Needs the group pointers assigned above, and reads the document for the transients title, so
    // a current measurement point must be reachable during construction.
    retranslate();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvPointAdditional::slotChanged));
    // These connections must stay after linkPair(): Qt calls slots in the order of connection, so
    // the partner control is already up to date when the page reacts.
    for (TimePair& pair : m_pairs) {
        connect(pair.spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15IwvSettings::signalDataChanged);
        connect(pair.slider, &QSlider::valueChanged, this,
                QOverload<int>::of(&Vtl15CwvPointAdditional::slotChanged));
    }
    connect(m_temperature, &QCheckBox::stateChanged, this,
            QOverload<int>::of(&Vtl15CwvPointAdditional::slotChanged));
    connect(m_transients, &Vtl15CwgTransientsCharts::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(m_controlSignals, &Vtl15CwgControlSignals::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    m_controlSignals->setDecimals(0);
}

void Vtl15CwvPointAdditional::linkPair(TimePair& pair, int dataType, int parameter, QSlider* slider,
                                       Vtl15CwgDoubleSpinBox* spinBox)
{
    pair.dataType = dataType;
    pair.parameter = parameter;
    pair.slider = slider;
    pair.spinBox = spinBox;

    // The two controls of a time follow each other before the page hears of the change, so
    // that the store writes one count whichever of them the user moved. Connected before the
    // page's own connections, so they run first.
    TimePair* linked = &pair;
    connect(pair.spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [linked](double time) {
                // Until load() has supplied a usable unit there is nothing to divide by, and the
                // slider stays where it is.
                if (!isPositive(linked->unitMs))
                    return;
                // Without the blocker the slider would report back, and its handler would replace
                // the typed time by a whole number of units. With a unit of 20, a time of 205
                // gives 10.25, hence count 10, and the spin box keeps 205.
                const QSignalBlocker blocker(linked->slider);
                linked->slider->setValue(int(std::lround(time / linked->unitMs)));
            });
    connect(pair.slider, &QSlider::valueChanged, this, [linked](int count) {
        if (!isPositive(linked->unitMs))
            return;
        // The reverse direction: with a unit of 20, count 10 sets the time to 200. Blocking the
        // spin box keeps one slider move from being reported twice.
        const QSignalBlocker blocker(linked->spinBox);
        linked->spinBox->setValue(count * linked->unitMs);
    });
}

void Vtl15CwvPointAdditional::retranslate()
{
    // The promoted boxes translate their own texts; the form's title of the control signals
    // comes after them.
    m_transients->retranslateUi();
    m_controlSignals->retranslateUi();
    m_ui.retranslateUi(this);
    // The title depends on the sampling frequency, so it is set again once the form's fixed texts
    // are in place.
    updateTransientsTitle();
}

void Vtl15CwvPointAdditional::updateTransientsTitle()
{
    const int rate =
        document().currentMeasurementPoint().additional().transientsSamplingFrequency();
    m_transients->setTitle(Vtl15CegTransientsSamplingFrequencyFormater::chartsTitle(rate));
}

// Only takes the focus; showing the page does not reload it here.
void Vtl15CwvPointAdditional::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    setFocus(Qt::OtherFocusReason);
}

// False without analyzer data. load() uses the answer to enable the group and store() to decide
// whether its times are written.
bool Vtl15CwvPointAdditional::supportsTransients() const
{
    const Vtl15ImgAnalyzerFeatures* specs = analyzerSpecs();
    return specs && specs->hasTransientSettings();
}

bool Vtl15CwvPointAdditional::supportsControlSignals() const
{
    const Vtl15ImgAnalyzerFeatures* specs = analyzerSpecs();
    return specs && specs->hasControlSignals();
}

void Vtl15CwvPointAdditional::populate()
{
    // Every range depends on the stored times and is set by load.
}

// The unit and ranges of all pairs come first, since the linked handlers use the unit as soon as a
// value changes and Qt limits a value to the range in force.
void Vtl15CwvPointAdditional::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsEventPeriod& periods = point.eventPeriod();

    for (TimePair& pair : m_pairs) {
        pair.unitMs = periods.eventPeriodUnit(pair.dataType);
        pair.spinBox->setRange(periods.eventPeriodRange(pair.dataType, pair.parameter));
        const QPair<int, int> counts = periods.eventPeriodLimits(pair.dataType, pair.parameter);
        pair.slider->setRange(counts.first, counts.second);
    }
    for (TimePair& pair : m_pairs)
        pair.spinBox->setValue(periods.eventPeriod(pair.dataType, pair.parameter));
    // A second pass after the times: a slider already moved to the stored count by its spin box
    // does not change. If the stored count differs, the slider's handler sets the time to count
    // times unit.
    for (TimePair& pair : m_pairs)
        pair.slider->setValue(periods.eventPeriodValue(pair.dataType, pair.parameter));

    const bool transients = supportsTransients();
    m_transients->setEnabled(transients);
    const DiscreteRange time = periods.eventPeriodRange(DataType_Transients, 0);
    const DiscreteRange pretrigger = periods.eventPeriodRange(DataType_Transients, 1);
    // The pretrigger takes its decimals from the step of the time as well, so both fields show the
    // same precision.
    const int decimals = decimalsOfStep(time.step());
    // Decimals go before ranges and ranges before values, because a Qt double spin box rounds to
    // its current decimals and clamps to its current range.
    m_transients->setDecimals(decimals);
    m_transients->setPretriggerDecimals(decimals);
    m_transients->setRange(time.minimum(), time.maximum());
    m_transients->setSingleStep(time.step());
    m_transients->setPretriggerRange(pretrigger.minimum(), pretrigger.maximum());
    m_transients->setPretriggerSingleStep(pretrigger.step());
    m_transients->setValue(periods.eventPeriod(DataType_Transients, 0));
    m_transients->setPretriggerValue(periods.eventPeriod(DataType_Transients, 1));
    updateTransientsTitle();

    m_controlSignals->setEnabled(supportsControlSignals());
    const DiscreteRange control = periods.eventPeriodRange(DataType_ControlSignals, 0);
    m_controlSignals->setRange(control.minimum(), control.maximum());
    m_controlSignals->setSingleStep(control.step());
    m_controlSignals->setValue(periods.eventPeriod(DataType_ControlSignals, 0));

    const bool temperature = point.aggregate().isSourceAvailable(kTemperature, kTemperatureSource);
    m_temperatureGroup->setEnabled(temperature);
    m_temperature->setEnabled(temperature);
    // Set even if the source is unavailable, so that store(), which writes the tick
    // unconditionally, returns the stored choice.
    m_temperature->setChecked(
        point.aggregate().isCheckedForSource(kTemperature, kTemperatureSource));
}

void Vtl15CwvPointAdditional::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsEventPeriod& periods = point.eventPeriod();
    // The slider follows its spin box, so the count written second is the same one.
    for (const TimePair& pair : m_pairs)
        periods.setEventPeriod(pair.dataType, pair.parameter, pair.spinBox->value());
    for (const TimePair& pair : m_pairs)
        periods.setEventPeriodValue(pair.dataType, pair.parameter, pair.slider->value());
    // Times the analyzer does not support are still displayed, in a disabled group, but what is
    // stored for them stays untouched.
    if (supportsTransients()) {
        periods.setEventPeriod(DataType_Transients, 0, m_transients->value());
        periods.setEventPeriod(DataType_Transients, 1, m_transients->pretriggerValue());
    }
    if (supportsControlSignals())
        periods.setEventPeriod(DataType_ControlSignals, 0, m_controlSignals->value());
    point.aggregate().setChecked(kTemperature, kTemperatureSource, m_temperature->isChecked());
}

// The groups and the temperature box get their editable state apart from the enabled state, which
// load() sets by what is supported or available. load() never enables or disables the sliders, so
// setEnabled is free for them here.
void Vtl15CwvPointAdditional::updateEditable()
{
    const bool editable = isEditable();
    for (TimePair& pair : m_pairs) {
        pair.spinBox->setEditable(editable);
        pair.slider->setEnabled(editable);
    }
    m_transients->setEditable(editable);
    m_controlSignals->setEditable(editable);
    m_temperature->setInteractive(editable);
}

} // namespace Vtl15
