#pragma once

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15Cpl;
class Vtl15CpsGeneral;

// Base of the live views' presenters: each view reads and changes the live-mode presentation
// only through its presenter, which looks the model up afresh on every call and forwards to it.
// The presenters hold (almost) no state. GUI thread.
class Vtl15Cal : public QObject
{
    Q_OBJECT

public:
    Vtl15Cal() = default;
    ~Vtl15Cal() override = default;

protected:
    // The live-mode presentation the live-mode presenter owns.
    static Vtl15Cpl& liveModel();
    // The general settings of the current measurement point of the analyzer's settings.
    static const Vtl15CpsGeneral& currentPointGeneral();
    // Logs the warning (followed by the value when the text ends in ": ") and gives false.
    static bool refuse(const char* warning, int value);
};

} // namespace Vtl15
