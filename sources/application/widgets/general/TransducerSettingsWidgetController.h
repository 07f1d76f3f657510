#pragma once

#include "SettingsWidgetController.h"

#include "DiscreteRange.h"

#include <QtCore/QPair>

namespace Vtl15 {
class Vtl15IpsTransducer;
class Vtl15CpsMeasurementPoint;
} // namespace Vtl15

namespace Vtl {

class TransducerWidget;

// Binds a transducer widget (not owned) to one transducer of the current measurement point.
class TransducerSettingsWidgetController : public SettingsWidgetController
{
    Q_OBJECT

public:
    explicit TransducerSettingsWidgetController(TransducerWidget* widget);
    ~TransducerSettingsWidgetController() override = default;

    // Enables the group when the transducer is available, checks it when used and shows its
    // ranges and ratings, without a valueChanged.
    void load(int source, Vtl15::Vtl15Cps& document) override;
    // The used flag (kept only when available), then the primary and the secondary rating.
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
    void setChangeHandler(const ChangeHandler& handler) override;
    QWidget* widget() const override;

protected:
    TransducerWidget* transducerWidget() const { return m_widget; }
    // Whether the widget's used flag or ratings differ from what the last load showed.
    bool changedSinceLoad() const;
    struct Ranges
    {
        Vtl15::DiscreteRange primary;
        Vtl15::DiscreteRange secondary;
        Vtl15::DiscreteRange ratio;
    };

    virtual Vtl15::Vtl15IpsTransducer& transducer(Vtl15::Vtl15CpsMeasurementPoint& point) const = 0;
    virtual Ranges ranges(const Vtl15::Vtl15CpsMeasurementPoint& point) const = 0;

private:
    TransducerWidget* m_widget = nullptr;
    // Which values the document held none of at the last load (NaN, as an analyzer keeps an
    // unused transducer) and what the widget showed for them then.
    bool m_primaryUnset = false;
    bool m_secondaryUnset = false;
    QPair<double, double> m_loadedValues;
    bool m_loadedChecked = false;
};

class CurrentTransducerSettingsWidgetController : public TransducerSettingsWidgetController
{
    Q_OBJECT

public:
    using TransducerSettingsWidgetController::TransducerSettingsWidgetController;

protected:
    Vtl15::Vtl15IpsTransducer& transducer(Vtl15::Vtl15CpsMeasurementPoint& point) const override;
    Ranges ranges(const Vtl15::Vtl15CpsMeasurementPoint& point) const override;
};

// The voltage transformer; while used, the upper threshold of measure 35 follows its ratio
// (150 x ratio).
class VoltageTransducerSettingsWidgetController : public TransducerSettingsWidgetController
{
    Q_OBJECT

public:
    using TransducerSettingsWidgetController::TransducerSettingsWidgetController;

    void store(Vtl15::Vtl15Cps& document) override;
    // "<primary> [<unit>]" while the group is checked; a null string otherwise.
    QString summary() const override;

protected:
    Vtl15::Vtl15IpsTransducer& transducer(Vtl15::Vtl15CpsMeasurementPoint& point) const override;
    Ranges ranges(const Vtl15::Vtl15CpsMeasurementPoint& point) const override;
};

} // namespace Vtl
