#include "Vtl15CwvPointAdditional.h"

#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgControlSignals.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgTransientsCharts.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>

#include <cmath>

namespace Vtl15 {

namespace {

const MeasureType kTemperature = MeasureType(Vtl15CwvPointAdditional::kTemperatureMeasure);

bool isPositive(double unit)
{
    return std::isfinite(unit) && unit > 0.0;
}

// Decimals that show one step of the range: |floor(log10 step)|, 2 without a step.
int decimalsOfStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return 2;
    return std::abs(int(std::floor(std::log10(step))));
}

} // namespace

Vtl15CwvPointAdditional::Vtl15CwvPointAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvPointAdditional"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_waveforms = new QGroupBox(this);
    m_waveforms->setObjectName(QStringLiteral("groupBox"));
    auto* waveformsLayout = new QGridLayout(m_waveforms);
    waveformsLayout->setObjectName(QStringLiteral("gridLayout_2"));
    m_pairs[0].dataType = DataType_Waveforms;
    m_pairs[0].parameter = 0;
    buildPair(m_pairs[0], m_waveforms, 0, QStringLiteral("slider_oscTime"),
              QStringLiteral("spinBox_oscTime"), QStringLiteral("label"), QStringLiteral("label_3"),
              1);
    m_pairs[1].dataType = DataType_Waveforms;
    m_pairs[1].parameter = 1;
    buildPair(m_pairs[1], m_waveforms, 1, QStringLiteral("slider_oscPre"),
              QStringLiteral("spinBox_oscPre"), QStringLiteral("label_2"),
              QStringLiteral("label_4"), 1);
    grid->addWidget(m_waveforms, 0, 0);

    m_rms = new QGroupBox(this);
    m_rms->setObjectName(QStringLiteral("groupBox_2"));
    auto* rmsLayout = new QGridLayout(m_rms);
    rmsLayout->setObjectName(QStringLiteral("gridLayout_3"));
    m_pairs[2].dataType = DataType_Rms;
    m_pairs[2].parameter = 0;
    buildPair(m_pairs[2], m_rms, 0, QStringLiteral("slider_rmsTime"),
              QStringLiteral("spinBox_rmsTime"), QStringLiteral("label_5"),
              QStringLiteral("label_7"), 0);
    m_pairs[3].dataType = DataType_Rms;
    m_pairs[3].parameter = 1;
    buildPair(m_pairs[3], m_rms, 1, QStringLiteral("slider_rmsPre"),
              QStringLiteral("spinBox_rmsPre"), QStringLiteral("label_6"),
              QStringLiteral("label_8"), 0);
    grid->addWidget(m_rms, 1, 0);

    m_transients = new Vtl15CwgTransientsCharts(this);
    m_transients->setObjectName(QStringLiteral("groupBox_TransientsCharts"));
    grid->addWidget(m_transients, 2, 0);
    m_controlSignals = new Vtl15CwgControlSignals(this);
    m_controlSignals->setObjectName(QStringLiteral("groupBox_ControlSignals"));
    grid->addWidget(m_controlSignals, 3, 0);

    m_temperatureGroup = new QGroupBox(this);
    m_temperatureGroup->setObjectName(QStringLiteral("groupBox_temperature"));
    auto* temperatureLayout = new QGridLayout(m_temperatureGroup);
    temperatureLayout->setObjectName(QStringLiteral("gridLayout_4"));
    m_temperature = new Vtl15CwgCheckBox(m_temperatureGroup);
    m_temperature->setObjectName(QStringLiteral("checkBox_temperature"));
    temperatureLayout->addWidget(m_temperature, 0, 0);
    grid->addWidget(m_temperatureGroup, 4, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    retranslate();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvPointAdditional::slotChanged));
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

void Vtl15CwvPointAdditional::buildPair(TimePair& pair, QGroupBox* group, int row,
                                        const QString& sliderName, const QString& spinName,
                                        const QString& captionName, const QString& unitName,
                                        int decimals)
{
    auto* layout = static_cast<QGridLayout*>(group->layout());
    pair.caption = new QLabel(group);
    pair.caption->setObjectName(captionName);
    layout->addWidget(pair.caption, row, 0);
    pair.slider = new QSlider(Qt::Horizontal, group);
    pair.slider->setObjectName(sliderName);
    layout->addWidget(pair.slider, row, 1);
    pair.spinBox = new Vtl15CwgDoubleSpinBox(group);
    pair.spinBox->setObjectName(spinName);
    pair.spinBox->setDecimals(decimals);
    layout->addWidget(pair.spinBox, row, 2);
    pair.unit = new QLabel(group);
    pair.unit->setObjectName(unitName);
    layout->addWidget(pair.unit, row, 3);

    // The two controls of a time follow each other before the page hears of the change, so
    // that the store writes one count whichever of them the user moved. Connected before the
    // page's own connections, so they run first.
    TimePair* linked = &pair;
    connect(pair.spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [linked](double time) {
                if (!isPositive(linked->unitMs))
                    return;
                const QSignalBlocker blocker(linked->slider);
                linked->slider->setValue(int(std::lround(time / linked->unitMs)));
            });
    connect(pair.slider, &QSlider::valueChanged, this, [linked](int count) {
        if (!isPositive(linked->unitMs))
            return;
        const QSignalBlocker blocker(linked->spinBox);
        linked->spinBox->setValue(count * linked->unitMs);
    });
}

void Vtl15CwvPointAdditional::retranslate()
{
    m_waveforms->setTitle(tr("Waveforms"));
    m_rms->setTitle(tr("RMS 1/2"));
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        m_pairs[i].caption->setText(m_pairs[i].parameter == 0 ? tr("Recording time:")
                                                              : tr("Pretrigger time:"));
        m_pairs[i].unit->setText(tr("ms"));
    }
    m_temperatureGroup->setTitle(tr("Temperature"));
    m_temperature->setText(tr("Log external temperature"));
    m_transients->retranslateUi();
    m_controlSignals->retranslateUi();
    m_controlSignals->setTitle(tr("Control signals"));
    updateTransientsTitle();
}

void Vtl15CwvPointAdditional::updateTransientsTitle()
{
    const int rate =
        document().currentMeasurementPoint().additional().transientsSamplingFrequency();
    m_transients->setTitle(Vtl15CegTransientsSamplingFrequencyFormater::chartsTitle(rate));
}

void Vtl15CwvPointAdditional::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    setFocus(Qt::OtherFocusReason);
}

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
    for (TimePair& pair : m_pairs)
        pair.slider->setValue(periods.eventPeriodValue(pair.dataType, pair.parameter));

    const bool transients = supportsTransients();
    m_transients->setEnabled(transients);
    const DiscreteRange time = periods.eventPeriodRange(DataType_Transients, 0);
    const DiscreteRange pretrigger = periods.eventPeriodRange(DataType_Transients, 1);
    const int decimals = decimalsOfStep(time.step());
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
    if (supportsTransients()) {
        periods.setEventPeriod(DataType_Transients, 0, m_transients->value());
        periods.setEventPeriod(DataType_Transients, 1, m_transients->pretriggerValue());
    }
    if (supportsControlSignals())
        periods.setEventPeriod(DataType_ControlSignals, 0, m_controlSignals->value());
    point.aggregate().setChecked(kTemperature, kTemperatureSource, m_temperature->isChecked());
}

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
