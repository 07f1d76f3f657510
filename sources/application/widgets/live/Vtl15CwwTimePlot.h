#pragma once

#include "Vtl15Iww.h"

namespace Vtl15 {

class Vtl15CwvTimePlot;

// The time-plot tab of the live-mode screen: owns the live time-plot view, built at construction,
// redraws it after every adaptation even while the tab is hidden, so that the history of the
// plot has no gaps, and hands the channels of the model's wire mask to its plot. GUI thread.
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

    Vtl15CwvTimePlot* view() const { return m_view; }

public slots:
    void slotUpdateWireVisibility();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CwvTimePlot* m_view = nullptr;
};

} // namespace Vtl15
