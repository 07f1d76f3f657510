#pragma once

#include <QtCore/QStringList>

namespace Vtl15 {

// How the start-up flow goes on once the main window is up.
struct StartupChoices
{
    // Someone started the program to work with it, not a scripted run: only then are the
    // default norms of the user updated (and announced) and may the start-up window show.
    bool interactive = true;
    // A file named on the command line exists: it opens in place of the start-up window.
    bool fileArgument = false;
};

// The start-up after the splash: the main window is built, the update checks start on a worker, the
// window is placed and shown, the start-up is finished (splash hidden, calibration reminder), the
// user files found unreadable are told of (and every one found later, once the event loop comes
// to it: setUnreadableFileNotice), the updated default norms are announced, the
// start-up window is shown when its option is on and no file was named, and the tariff zones are
// checked, any conflict shown as Message_TariffConflicts.
// False when the program shall end without entering the event loop. The form without choices takes
// them from the application object (none: an interactive start without a file).
bool runStartupFlow();
bool runStartupFlow(const StartupChoices& choices);

// The tariff check's display: the dialog factory's message.
void showCatalogueMessage(int message, const QStringList& texts);

// Tells the user of each user file that could not be read (takeUnreadableFiles), once: where its
// copy lies (Message_UserFileKeptAside), or that it is left as it is
// (Message_UserFileNotKeptAside). Nothing when no load met such a file since the last call.
void tellUnreadableUserFiles();

} // namespace Vtl15
