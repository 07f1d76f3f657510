#pragma once

#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgGroupBox.h"
#include "ui_Vtl15CwgControlSignalsBox.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace Vtl15 {

class Vtl15CpsAggregateOverridable;

// One control-signal channel of the recording configuration, a checkable group box: the recorded
// aggregates of the signal (average, maximum), its frequency in hertz, and the logging of events
// with a threshold and its unit. signalChanged() follows the title's check box, the aggregates and
// the frequency; the log-events widgets are read and connected by the owning page through their
// accessors. Every forwarder does nothing, or gives NaN, -1 or false, once its widget is gone. Its
// form is the Designer form Vtl15CwgControlSignalsBox.ui. GUI thread.
class Vtl15CwgControlSignalsBox : public Vtl15CwgGroupBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgControlSignalsBox(QWidget* parent = nullptr);
    ~Vtl15CwgControlSignalsBox() override = default;

    // The aggregates of the channel's measure (33 and 34 for the two channels).
    void load(const Vtl15CpsAggregateOverridable& section, quint8 measure);
    void store(Vtl15CpsAggregateOverridable& section, quint8 measure) const;

    void setChecked(bool checked);
    // The title's check box, the aggregates, the frequency and, when all log-events widgets are
    // there, the log-events check box and threshold.
    void setInteractive(bool interactive);
    // The form's texts, then those of the aggregates.
    void retranslateUi(bool withThreeSeconds);
    // The aggregates' texts: "All", "Average" or "Average (and 3s)", "Maximum".
    void retranslateChecks(bool withThreeSeconds);

    Vtl15CwgAggregationCheckAvgMax* checks() const { return m_checks; }
    Vtl15CwgCheckBox* logEventsCheckBox() const { return m_logEvents; }
    QLabel* logEventsThresholdLabel() const { return m_thresholdLabel; }
    Vtl15CwgComboBox* logEventsUnitComboBox() const { return m_logEventsUnit; }
    Vtl15CwgDoubleSpinBox* logEventsValueSpinBox() const { return m_logEventsValue; }

    // Minimum, maximum and value through the spin box's program values; range, step and decimals
    // directly on the box.
    void setFrequencyMinimum(double minimum);
    void setFrequencyMaximum(double maximum);
    void setFrequencyValue(double value);
    void setFrequencyRange(double minimum, double maximum);
    void setFrequencySingleStep(double step);
    void setFrequencyDecimals(int decimals);
    double frequencyMinimum() const;
    double frequencyMaximum() const;
    double frequencyValue() const;

    void setLogEventsMinimum(double minimum);
    void setLogEventsMaximum(double maximum);
    void setLogEventsValue(double value);
    void setLogEventsRange(double minimum, double maximum);
    void setLogEventsSingleStep(double step);
    void setLogEventsDecimals(int decimals);
    double logEventsMinimum() const;
    double logEventsMaximum() const;
    double logEventsValue() const;

    // The frequency spin box and its two labels.
    void setFrequencyEnabled(bool enabled);
    void setChecksEnabled(bool enabled);
    // Without the feature the log-events check box is cleared and disabled with the unit and the
    // threshold label; with it nothing changes.
    void disableLogEvents(bool available);
    void addLogEventsUnits(const QStringList& units);
    int logEventsUnitIndex() const;
    void setLogEventsUnitIndex(int index);

signals:
    void signalChanged();

private:
    void retranslateForm();

    Ui_Vtl15CwgControlSignalsBox m_ui{};
    // The form's widgets, watched: an owner may delete one.
    QPointer<Vtl15CwgAggregationCheckAvgMax> m_checks;
    QPointer<QLabel> m_frequencyLabel;
    QPointer<Vtl15CwgDoubleSpinBox> m_frequencyValue;
    QPointer<QLabel> m_frequencyUnit;
    QPointer<Vtl15CwgCheckBox> m_logEvents;
    QPointer<QLabel> m_thresholdLabel;
    QPointer<Vtl15CwgDoubleSpinBox> m_logEventsValue;
    QPointer<Vtl15CwgComboBox> m_logEventsUnit;
};

} // namespace Vtl15
