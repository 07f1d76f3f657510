#pragma once

#include <QtCore/QSize>

class QWidget;

namespace Vtl15 {

class Vtl15IwiReport;

// What the analysis views ask of the user-interface controller, which sits above them, to show a
// report window: the report screen that hosts it. The controller registers its implementation
// when it creates the analysis screen. GUI thread.
class Vtl15IwvReportScreens
{
public:
    virtual ~Vtl15IwvReportScreens() = default;

    // Puts the window into a report screen, which takes it over: a new screen when newWindow is
    // set or none is open, else the front one, whose earlier window is replaced. A newly opened
    // screen that is not maximised gets a valid size and is centred in the main window's area; a
    // reused screen keeps its geometry. Returns the screen (its destroyed() tells that it was
    // closed); null when none could be opened, and the window then stays with the caller.
    virtual QWidget* placeReport(Vtl15IwiReport* window, bool newWindow, const QSize& size) = 0;

    // The registered implementation; null until one is registered.
    static Vtl15IwvReportScreens* installed();
    static void setInstalled(Vtl15IwvReportScreens* screens);
};

} // namespace Vtl15
