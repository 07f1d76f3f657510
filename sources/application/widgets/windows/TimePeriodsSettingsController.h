#pragma once

#include "SettingsWidgetController.h"

namespace Vtl15 {
class Vtl15CwgDateTimeInterval;
} // namespace Vtl15

namespace Vtl {

// Binds the recording schedule of the current measurement point (its four recording periods) to
// the date-time interval editor: the periods the analyzer model offers are enabled, the others
// disabled, and the editor gets the point's memory usage and its share of the card in bytes, so
// that it shows how much of that share the schedule takes. The editor is not owned. GUI thread.
class TimePeriodsSettingsController : public RawSettingsWidgetController
{
    Q_OBJECT

public:
    explicit TimePeriodsSettingsController(Vtl15::Vtl15CwgDateTimeInterval* interval);
    ~TimePeriodsSettingsController() override = default;

    // The bytes of the point's share of the card: share x card size / 100 x 1 MiB.
    static double availableBytes(const Vtl15::Vtl15Cps& document);

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps&) override { }
    QString summary() const override { return QString(); }
    void setChangeHandler(const ChangeHandler& handler) override;

private:
    Vtl15::Vtl15CwgDateTimeInterval* m_interval = nullptr;
    QMetaObject::Connection m_handlerConnection;
};

} // namespace Vtl
