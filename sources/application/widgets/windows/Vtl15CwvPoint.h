#pragma once

#include "Vtl15IwvSettings.h"

#include "Vtl15CegTextFormater.h"

#include <QtCore/QtNumeric>

#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace Vtl {
class SettingsWidgetController;
class TransducerWidget;
} // namespace Vtl

namespace Vtl15 {

class Vtl15CwgCheckBox;
class Vtl15CwgComboBox;
class Vtl15CwgDateTimeInterval;
class Vtl15CwgDoubleSpinBox;
class Vtl15CwgLineEdit;
class Vtl15CwgMinimumCurrent;

// The recording-configuration page with the main settings of the current measurement point:
// configuration name, event hysteresis, mains system, nominal voltage and frequency, averaging,
// triggering with the recording schedule, N current and N-PE voltage, probes type, current limit
// and the voltage and current transducers. The list controls and the schedule are bound through
// one settings controller each, run in a fixed order; the page handles the other controls
// itself. Every change is stored at once. GUI thread.
class Vtl15CwvPoint : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvPoint(QWidget* parent = nullptr);
    ~Vtl15CwvPoint() override;

    void retranslate() override;

    // The decimals of the current-limit text: |floor(log10 a)| - |floor(log10 b)| when both are
    // non-zero and 0 < a < b, else 0.
    virtual int currentLimitPrecision(double nominalCurrent, double reference) const;

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

    virtual void setMinimumCurrentEditable(bool editable);
    virtual void loadMinimumCurrent();
    // The current limit's flag from the group, switched on when the probes type changed since
    // the last load, and the limit of the chosen probes type from the spin box.
    virtual void storeMinimumCurrent();

protected slots:
    void slotTranducerRadioToggled();

private:
    void setupForm();
    void retranslateForm();
    void retranslateTransducers();
    void createControllers();
    // The code of the probes type at the current index of ClampsType; the document's type when
    // the list has no current item.
    quint8 selectedProbeType() const;
    void loadPictures();
    void loadToolTips(quint8 probeType);

    // The index of ClampsType at the last load.
    quint8 m_clampsIndex = 0;
    // The limit the widget showed at the last load when the document held none (NaN), else NaN.
    double m_unsetMinimumCurrentShown = qQNaN();
    const double m_referenceCurrent = 10000.0;
    Vtl15CegTextFormater m_formatter;

    QLabel* m_pointPicture = nullptr;
    QGroupBox* m_nameGroup = nullptr;
    Vtl15CwgLineEdit* m_pointName = nullptr;
    QGroupBox* m_hysteresisGroup = nullptr;
    Vtl15CwgDoubleSpinBox* m_hysteresis = nullptr;
    QLabel* m_hysteresisUnit = nullptr;
    QGroupBox* m_nominalGroup = nullptr;
    QLabel* m_nominalUnLabel = nullptr;
    Vtl15CwgComboBox* m_nominalUn = nullptr;
    QLabel* m_nominalUnUnit = nullptr;
    QLabel* m_nominalFnLabel = nullptr;
    Vtl15CwgComboBox* m_nominalFn = nullptr;
    QLabel* m_nominalFnUnit = nullptr;
    QGroupBox* m_triggeringGroup = nullptr;
    QLabel* m_averagingLabel = nullptr;
    Vtl15CwgComboBox* m_averaging = nullptr;
    QLabel* m_triggerLabel = nullptr;
    Vtl15CwgComboBox* m_trigger = nullptr;
    QGroupBox* m_additionalGroup = nullptr;
    Vtl15CwgCheckBox* m_currentN = nullptr;
    QRadioButton* m_currentMeasured = nullptr;
    QRadioButton* m_currentCalculated = nullptr;
    Vtl15CwgCheckBox* m_voltageNpe = nullptr;
    QGroupBox* m_mainsGroup = nullptr;
    Vtl15CwgComboBox* m_mainsSystem = nullptr;
    QLabel* m_mainsPicture = nullptr;
    QGroupBox* m_clampsGroup = nullptr;
    Vtl15CwgComboBox* m_clampsType = nullptr;
    QLabel* m_clampsMaxLabel = nullptr;
    QLabel* m_clampsMax = nullptr;
    Vtl15CwgMinimumCurrent* m_minimumCurrent = nullptr;
    Vtl::TransducerWidget* m_voltageTransducer = nullptr;
    Vtl::TransducerWidget* m_currentTransducer = nullptr;
    QGroupBox* m_scheduleGroup = nullptr;
    Vtl15CwgDateTimeInterval* m_dateTime = nullptr;

    std::vector<std::shared_ptr<Vtl::SettingsWidgetController>> m_controllers;
};

} // namespace Vtl15
