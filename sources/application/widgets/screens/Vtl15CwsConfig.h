#pragma once

#include "Vtl15Iws.h"
#include "ui_Vtl15CwsConfig.h"

namespace Vtl15 {

// The program settings screen: frames the program configuration window, gives it its title and
// size, passes language changes on to it and closes its sub-window when it is closed. Created by
// the user-interface controller with the main window as parent. GUI thread.
class Vtl15CwsConfig : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsConfig(QWidget* parent = nullptr);
    ~Vtl15CwsConfig() override = default;

    void retranslate() override;
    // As large as its form (the work area bounds the size the screen opens with), or as its
    // layout asks.
    QSize sizeHint() const override;
    // The embedded configuration window; lives as long as the screen.
    Vtl15CwiConfiguration* configuration() const { return m_ui.widget; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_Vtl15CwsConfig m_ui{};
};

} // namespace Vtl15
