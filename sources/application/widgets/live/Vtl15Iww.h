#pragma once

#include "Vtl15CwgWidget.h"

namespace Vtl15 {

class Vtl15CegSignalBlocker;

// Base of the live-mode tab widgets: the screen calls updateView when data of the tab's kind
// have been adapted, and slotUpdate redraws with the tab's view model muted, so that a setting
// written back during the redraw does not start another one. GUI thread.
class Vtl15Iww : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iww(QWidget* parent = nullptr);
    ~Vtl15Iww() override = default;

    virtual void updateView() = 0;
    // A blocker of the tab's view model; the caller owns it.
    virtual Vtl15CegSignalBlocker* createPresentationSignalBlocker() = 0;

public slots:
    virtual void slotUpdate();
};

} // namespace Vtl15
