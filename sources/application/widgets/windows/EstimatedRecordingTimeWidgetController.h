#pragma once

#include "SettingsWidgetController.h"

#include <QtCore/QPointer>

namespace Vtl {

class EstimatedRecordingTimeWidget;

// Shows the estimated recording time on the configuration wizard's measurement-interval page:
// every load recomputes the estimate; the display has no value to store and reports no change.
// Owns the display until a page that holds it deletes it first. GUI thread.
class EstimatedRecordingTimeWidgetController : public SettingsWidgetController
{
    Q_OBJECT

public:
    explicit EstimatedRecordingTimeWidgetController(EstimatedRecordingTimeWidget* widget);
    ~EstimatedRecordingTimeWidgetController() override;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
    void setChangeHandler(const ChangeHandler& handler) override;
    QWidget* widget() const override;

private:
    QPointer<EstimatedRecordingTimeWidget> m_widget;
};

} // namespace Vtl
