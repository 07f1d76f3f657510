#pragma once

#include "Vtl15ImlLiveModeMeasurementsResetInterpreter.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmlR35LiveModeMeasurementsResetInterpreter;

// The reset interpreter of the R26 family's live measurements: it decides for each phase answer
// whether it becomes the current record, the reference record, both or neither. The machine is
// the R35 family's, which it owns and forwards to.
class Vtl15CclR26LiveModeMeasurementsResetInterpreter final
    : public Vtl15ImlLiveModeMeasurementsResetInterpreter
{
public:
    // Nieznany, not primed.
    Vtl15CclR26LiveModeMeasurementsResetInterpreter();
    // Continues where an interpreter in state with primed stopped (a copied data cluster).
    Vtl15CclR26LiveModeMeasurementsResetInterpreter(int state, bool primed);
    Vtl15CclR26LiveModeMeasurementsResetInterpreter(
        const Vtl15CclR26LiveModeMeasurementsResetInterpreter&) = delete;
    Vtl15CclR26LiveModeMeasurementsResetInterpreter&
    operator=(const Vtl15CclR26LiveModeMeasurementsResetInterpreter&) = delete;
    ~Vtl15CclR26LiveModeMeasurementsResetInterpreter() override;

    bool acceptsCurrentValues() const override;
    bool acceptsReferenceValues() const override;
    int state() const override;
    bool isPrimed() const override;
    void step() override;
    void reset() override;

private:
    std::unique_ptr<Vtl15CmlR35LiveModeMeasurementsResetInterpreter> m_interpreter;
};

} // namespace Vtl15
