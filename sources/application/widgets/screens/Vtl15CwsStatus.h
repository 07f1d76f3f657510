#pragma once

#include "Vtl15Iws.h"
#include "ui_Vtl15CwsStatus.h"

class QCloseEvent;

namespace Vtl15 {

// The control screen: frames the analyzer status and control window in an MDI sub-window of
// the main window. Closing the screen closes its sub-window. GUI thread.
class Vtl15CwsStatus : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsStatus(QWidget* parent = nullptr);
    ~Vtl15CwsStatus() override = default;

    // The window re-translates itself on the language change; the title stays as first set.
    void retranslate() override { }

    Vtl15CwiStatus* statusWindow() const { return m_ui.widget; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_Vtl15CwsStatus m_ui{};
};

} // namespace Vtl15
