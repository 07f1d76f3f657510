#pragma once

#include "Vtl15Iww.h"
#include "ui_Vtl15CwwWaveforms.h"

namespace Vtl15 {

// The waveforms tab of the live-mode screen: owns the live waveforms view, built at construction,
// redraws it while visible and hands the wires of the model's mask to the view. GUI thread.
// Its form is the Designer form Vtl15CwwWaveforms.ui.
class Vtl15CwwWaveforms : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwWaveforms(QWidget* parent = nullptr);
    ~Vtl15CwwWaveforms() override = default;

    void updateView() override;
    // The form has no texts of its own; the view re-texts itself.
    void retranslate() override { }

    Vtl15CwvWaveforms* view() const { return m_ui.view; }

public slots:
    void slotUpdateWireVisibility();
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_Vtl15CwwWaveforms m_ui{};
};

} // namespace Vtl15
