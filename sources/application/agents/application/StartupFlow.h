#pragma once

#include <QtCore/QStringList>

namespace Vtl15 {

// The start-up after the splash: the main window is built, the update checks start on a worker,
// the window is placed and shown, the start-up is
// finished (splash hidden) and the tariff zones are checked, any conflict shown as message 63.
// False when the program shall end without entering the event loop.
bool runStartupFlow();

// The tariff check's display: the dialog factory's message.
void showCatalogueMessage(int message, const QStringList& texts);

} // namespace Vtl15
