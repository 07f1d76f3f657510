#pragma once

#include "Vtl15IagSingleton.h"
#include "ui_Vtl15CwsStartup.h"

#include <QtCore/QLocale>
#include <QtWidgets/QSplashScreen>

namespace Vtl15 {

// The start-up splash screen, shown by main before the start-up flow and hidden when it ends: a
// frameless picture with a progress bar along its foot.
class Vtl15CwsStartup : public QSplashScreen, public Vtl15IagSingleton<Vtl15CwsStartup>
{
    Q_OBJECT

public:
    // The picture's size and the bar's height, as the form has them.
    static constexpr int kWidthPx = 800;
    static constexpr int kHeightPx = 400;
    static constexpr int kBarHeightPx = 15;

    Vtl15CwsStartup();
    ~Vtl15CwsStartup() override = default;

    // The picture's resource for the country of the system's locale: Poland has its own.
    static QString picturePath(QLocale::Country country);

    QProgressBar* progressBar() const { return m_ui.progressBar; }

private:
    Ui_Vtl15CwsStartup m_ui{};
};

} // namespace Vtl15
