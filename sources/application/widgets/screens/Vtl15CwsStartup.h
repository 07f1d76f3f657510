#pragma once

#include "Vtl15IagSingleton.h"

#include <QtWidgets/QSplashScreen>

namespace Vtl15 {

// The start-up splash screen, shown by main before the start-up flow and hidden when it ends.
class Vtl15CwsStartup : public QSplashScreen, public Vtl15IagSingleton<Vtl15CwsStartup>
{
    Q_OBJECT

public:
    Vtl15CwsStartup();
    ~Vtl15CwsStartup() override = default;
};

} // namespace Vtl15
