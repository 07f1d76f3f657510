#pragma once

#include "Vtl15Iww.h"
#include "ui_Vtl15CwwTimePlot.h"

namespace Vtl15 {

// The time-plot tab of the live-mode screen: owns the live time-plot view, built at construction,
// redraws it after every adaptation even while the tab is hidden, so that the history of the
// plot has no gaps, and hands the channels of the model's wire mask to its plot. GUI thread.
// Its form is the Designer form Vtl15CwwTimePlot.ui.
class Vtl15CwwTimePlot : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwTimePlot(QWidget* parent = nullptr);
    ~Vtl15CwwTimePlot() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    // The form has no texts of its own; the view re-texts itself.
    void retranslate() override { }

    Vtl15CwvTimePlot* view() const { return m_ui.view; }

public slots:
    void slotUpdateWireVisibility();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_Vtl15CwwTimePlot m_ui{};
};

} // namespace Vtl15
