#pragma once

#include "Vtl15Iww.h"
#include "ui_Vtl15CwwPhasor.h"

namespace Vtl15 {

// The phasor tab of the live-mode screen: builds its form, and with it the live phasor view, on
// the first show of the tab and redraws the view while visible. Before that first show it has no
// children and every redraw does nothing. GUI thread.
// Its form is the Designer form Vtl15CwwPhasor.ui.
class Vtl15CwwPhasor : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwPhasor(QWidget* parent = nullptr);
    ~Vtl15CwwPhasor() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    // The form has no texts of its own; the view re-texts itself.
    void retranslate() override { }

    // Null until the tab was first shown.
    Vtl15CwvPhasor* view() const { return m_ui.view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupControls();

    Ui_Vtl15CwwPhasor m_ui{};
};

} // namespace Vtl15
