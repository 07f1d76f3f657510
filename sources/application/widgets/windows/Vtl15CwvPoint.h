#pragma once

#include "Vtl15IwvSettings.h"

#include "Vtl15CegTextFormater.h"
#include "ui_Vtl15CwvPoint.h"

#include <QtCore/QtNumeric>

#include <memory>
#include <vector>

namespace Vtl {
class SettingsWidgetController;
} // namespace Vtl

namespace Vtl15 {

// The recording-configuration page with the main settings of the current measurement point:
// configuration name, event hysteresis, mains system, nominal voltage and frequency, averaging,
// triggering with the recording schedule, N current and N-PE voltage, probes type, current limit
// and the voltage and current transducers. The list controls and the schedule are bound through
// one settings controller each, run in a fixed order; the page handles the other controls
// itself. Every change is stored at once. Its form is the Designer form Vtl15CwvPoint.ui. GUI
// thread.
class Vtl15CwvPoint : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvPoint(QWidget* parent = nullptr);
    ~Vtl15CwvPoint() override;

    void retranslate() override;

    // The decimals of the current-limit text, enough to show the nominal current a divided by
    // the reference b (one step of the limit): floor(log10 b) - floor(log10 a) when 0 < a < b,
    // else 0.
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

    Ui_Vtl15CwvPoint m_ui{};
    std::vector<std::shared_ptr<Vtl::SettingsWidgetController>> m_controllers;
};

} // namespace Vtl15
