#pragma once

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace Vtl15 {

// A progress display of the main window as the progress manager drives it (a label, a bar and a
// Cancel button). The implementing widget adds itself to the manager when built, connects its
// Cancel button's clicked() to the manager's signalActionCanceled() and the manager's
// signalShowButton(bool) to its own slot. Its removal from the manager is done here, on
// destruction, so a forgotten removeDisplay cannot leave a dangling display behind.
class Vtl15IegProgressDisplay
{
public:
    virtual ~Vtl15IegProgressDisplay();

    // Shows the chosen operation: text and text colour, whether anything runs (hides bar and
    // label when not), the value and the bar's maximum (0: busy indicator). GUI thread only.
    virtual void update(const QPair<QString, QColor>& description, bool active, uint value,
                        uint displayMaximum) = 0;
};

} // namespace Vtl15
