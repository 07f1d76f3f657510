#pragma once

namespace Vtl15 {

// Registers the pictures of the screens, dialogs, option pages, tables and plots that no other
// library's resources hold (message and page pictures, tree, tab and tool-bar icons, the
// measurement points' marks, the mains systems, the table status icons, the plots' start/stop
// label background, the start-up splash) under ":/pixmaps/"; this static library does not do so
// by itself. The main window and the start-up splash call it before any screen is shown; the
// painters and tables that compose these pictures themselves call it too. Safe to call more than
// once, from any thread.
void registerScreenPictures();

} // namespace Vtl15
