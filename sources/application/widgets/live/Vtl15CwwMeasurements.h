#pragma once

#include "Vtl15Iww.h"
#include "ui_Vtl15CwwMeasurements.h"

namespace Vtl15 {

// The measurements tab of the live-mode screen: owns the live measurements view, built at
// construction, and redraws it while visible. GUI thread.
// Its form is the Designer form Vtl15CwwMeasurements.ui.
class Vtl15CwwMeasurements : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwMeasurements(QWidget* parent = nullptr);
    ~Vtl15CwwMeasurements() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    // The form has no texts of its own; the view re-texts itself.
    void retranslate() override { }

    Vtl15CwvMeasurements* view() const { return m_ui.view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_Vtl15CwwMeasurements m_ui{};
};

} // namespace Vtl15
