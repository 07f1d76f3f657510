#pragma once

#include "Vtl15Cpl.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the live-mode presentation root (view settings, per-view models, analyzer states); its
// view models are connected to their own change slots as soon as it is built. GUI thread.
class Vtl15CagPresenterLiveMode : public QObject,
                                  public Vtl15IagSingleton<Vtl15CagPresenterLiveMode>
{
    Q_OBJECT

public:
    Vtl15CagPresenterLiveMode();
    ~Vtl15CagPresenterLiveMode() override = default;

    Vtl15Cpl* liveMode() { return &m_model; }
    const Vtl15Cpl* liveMode() const { return &m_model; }

private:
    Vtl15Cpl m_model;
};

} // namespace Vtl15
