#pragma once

#include "Vtl15IwhPure.h"

#include <QtCore/QObject>

namespace Vtl15 {

// A painted chart as an event filter of its viewport: the viewport's paint, mouse, key, wheel
// and context-menu events go to the chart's handlers and stop there. The scale chooser's choices
// are relayed as signalScaleChanged. GUI thread.
class Vtl15Iwh : public QObject, public Vtl15IwhPure
{
    Q_OBJECT

public:
    explicit Vtl15Iwh(QObject* parent = nullptr);
    ~Vtl15Iwh() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Relays the chooser's signal; owned as with Vtl15IwhPure::setScale.
    void setScaleChooser(Vtl15CwhScale* scale);

signals:
    void signalScaleChanged(int eScale, int iId);
};

} // namespace Vtl15
