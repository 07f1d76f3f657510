#pragma once

#include "Vtl15IagUnits.h"

#include "Vtl15IagSingleton.h"

namespace Vtl15 {

// The transfer units of the program (found analyzers, present unit, reconnect unit), reached
// through instance().
class Vtl15CagUnitsTransfer : public Vtl15IagUnits, public Vtl15IagSingleton<Vtl15CagUnitsTransfer>
{
    Q_OBJECT

public:
    Vtl15CagUnitsTransfer() = default;
    ~Vtl15CagUnitsTransfer() override = default;

    // Called once at start-up, after the models are installed: gives the admiral its transfer
    // and import commanders when it has none yet (installTaskCommanders), and connects the
    // transfer commander's scan signals to the found list.
    void attach() override;
    // The present unit is authorised and has the same module, medium and serial number as the
    // descriptor (name, board, firmware and path are not compared).
    virtual bool isPresentUnit(const Vtl15Imd& descriptor) const;

public slots:
    // Announces the present unit as changed (after its additional information was updated).
    void slotUnitPresentChanged();
};

} // namespace Vtl15
