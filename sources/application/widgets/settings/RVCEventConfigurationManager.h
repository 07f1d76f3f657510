#pragma once

#include <QtCore/QObject>

class QCheckBox;

namespace Vtl15 {
class Vtl15CpsEventOverridable;
class Vtl15CpsGeneral;
class Vtl15CpsMeasurementPoint;
class Vtl15CpsOscillogramOverridable;
class Vtl15CwgDoubleSpinBox;
} // namespace Vtl15

namespace Vtl {

// The sections of a measurement point the rapid-voltage-change widgets are bound to; plain
// pointers to sections that outlive the record.
struct RVCEventPointSettings
{
    RVCEventPointSettings(Vtl15::Vtl15CpsGeneral* general, Vtl15::Vtl15CpsEventOverridable* event,
                          Vtl15::Vtl15CpsOscillogramOverridable* oscillogram);
    explicit RVCEventPointSettings(Vtl15::Vtl15CpsMeasurementPoint& point);

    Vtl15::Vtl15CpsGeneral* general = nullptr;
    Vtl15::Vtl15CpsEventOverridable* event = nullptr;
    Vtl15::Vtl15CpsOscillogramOverridable* oscillogram = nullptr;
};

// Binds the four rapid-voltage-change widgets of a voltage page (event on, threshold,
// hysteresis, waveform logging) to the RVC event (measure 37) of a point: loads them with their
// enabled states and ranges, stores them back, keeps the hysteresis one step below the threshold
// and the threshold one step below the span of the voltage event's dip and swell thresholds, and
// reports every change of a widget as dataChanged. The widgets are not owned. GUI thread.
class RVCEventConfigurationManager : public QObject
{
    Q_OBJECT

public:
    explicit RVCEventConfigurationManager(QObject* parent = nullptr);
    ~RVCEventConfigurationManager() override;

    void setWidgets(QCheckBox* eventBox, Vtl15::Vtl15CwgDoubleSpinBox* thresholdBox,
                    Vtl15::Vtl15CwgDoubleSpinBox* hysteresisBox, QCheckBox* waveformBox);

    // Nothing before setWidgets or with a record missing a section.
    void load(const RVCEventPointSettings& point);
    void store(const RVCEventPointSettings& point) const;
    // Limits the two ranges by the voltage event of the event section.
    void updateRanges(const Vtl15::Vtl15CpsEventOverridable& voltageEvent);

signals:
    void dataChanged();

private:
    bool hasWidgets() const;

    QCheckBox* m_eventBox = nullptr;
    Vtl15::Vtl15CwgDoubleSpinBox* m_thresholdBox = nullptr;
    Vtl15::Vtl15CwgDoubleSpinBox* m_hysteresisBox = nullptr;
    QCheckBox* m_waveformBox = nullptr;
    // What the threshold and hysteresis boxes showed right after the last load.
    double m_loadedThreshold = 0.0;
    double m_loadedHysteresis = 0.0;
};

} // namespace Vtl
