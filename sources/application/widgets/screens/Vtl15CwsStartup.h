#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QLocale>
#include <QtWidgets/QSplashScreen>

class QProgressBar;

namespace Vtl15 {

// The start-up splash screen, shown by main before the start-up flow and hidden when it ends: a
// frameless picture with a progress bar along its foot.
class Vtl15CwsStartup : public QSplashScreen, public Vtl15IagSingleton<Vtl15CwsStartup>
{
    Q_OBJECT

public:
    static constexpr int kWidthPx = 800;
    static constexpr int kHeightPx = 400;
    static constexpr int kBarHeightPx = 15;

    Vtl15CwsStartup();
    ~Vtl15CwsStartup() override = default;

    // The picture's resource for the country of the system's locale: Poland has its own.
    static QString picturePath(QLocale::Country country);

    QProgressBar* progressBar() const { return m_bar; }

private:
    QProgressBar* m_bar = nullptr;
};

} // namespace Vtl15
