#pragma once

#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "ui_Vtl15CwgTransientsVoltage.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace Vtl15 {

// The transient detection settings of the voltage page: logging of transient events, the sampling
// frequency (a list), the detection method (a peak-to-peak threshold in volts, or the speed of
// change) with the threshold and the speed unit, and the logging of waveforms and transient
// charts. The owner fills the list, the threshold's range, step and value, the unit text and the
// check boxes from the analyzer's settings. signalChanged() follows every change the user can
// make. The forwarders do nothing, or give -1, NaN or false, once their widget is gone. Its form
// is the Designer form Vtl15CwgTransientsVoltage.ui. GUI thread.
class Vtl15CwgTransientsVoltage : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgTransientsVoltage(QWidget* parent = nullptr);
    ~Vtl15CwgTransientsVoltage() override = default;

    void addFrequency(const QString& frequency);
    void addFrequencies(const QStringList& frequencies);
    void clearFrequencies();
    int frequencyIndex() const;
    void setFrequencyIndex(int index);

    // Range, step and decimals directly on the box; minimum, maximum and value through its
    // program values.
    void setThresholdRange(double minimum, double maximum);
    void setThresholdSingleStep(double step);
    void setThresholdDecimals(int decimals);
    void setThresholdMinimum(double minimum);
    void setThresholdMaximum(double maximum);
    void setThresholdValue(double value);
    double thresholdMinimum() const;
    double thresholdMaximum() const;
    double thresholdValue() const;

    // By speed of change, or by the threshold.
    void setDetectionBySpeed(bool bySpeed);
    bool isDetectionBySpeed() const;
    bool isThresholdChecked() const;
    void setThresholdChecked(bool checked);
    void setSpeedChecked(bool checked);

    bool isLogEvents() const;
    void setLogEvents(bool logEvents);
    bool isLogWaveforms() const;
    void setLogWaveforms(bool logWaveforms);
    void setSpeedUnitText(const QString& text);

    // Remembered for setDetectionEnabled; the list, the threshold, both methods and both check
    // boxes follow at once.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // Everything under the "Log events" box; the method buttons only while editable. The last of
    // the two calls wins for the buttons.
    void setDetectionEnabled(bool enabled);
    void retranslateUi();

    Vtl15CwgComboBox* frequencyComboBox() const { return m_frequency; }
    Vtl15CwgDoubleSpinBox* thresholdSpinBox() const { return m_threshold; }
    QRadioButton* thresholdRadioButton() const { return m_thresholdMethod; }
    QRadioButton* speedRadioButton() const { return m_speedMethod; }
    Vtl15CwgCheckBox* logEventsCheckBox() const { return m_logEvents; }
    Vtl15CwgCheckBox* logWaveformsCheckBox() const { return m_logWaveforms; }

signals:
    void signalChanged();

private slots:
    void slotDetectionChanged(bool bValue);
    void slotChanged(int iValue);

private:
    bool m_editable = true;
    Ui_Vtl15CwgTransientsVoltage m_ui{};
    // The form's widgets, watched: an owner may delete one.
    QPointer<QLabel> m_title;
    QPointer<Vtl15CwgCheckBox> m_logEvents;
    QPointer<QLabel> m_frequencyLabel;
    QPointer<Vtl15CwgComboBox> m_frequency;
    QPointer<QLabel> m_frequencyUnit;
    QPointer<QLabel> m_thresholdLabel;
    QPointer<QRadioButton> m_thresholdMethod;
    QPointer<Vtl15CwgDoubleSpinBox> m_threshold;
    QPointer<QLabel> m_thresholdUnit;
    QPointer<QLabel> m_speedLabel;
    QPointer<QRadioButton> m_speedMethod;
    QPointer<QLabel> m_speedUnit;
    QPointer<Vtl15CwgCheckBox> m_logWaveforms;
};

} // namespace Vtl15
