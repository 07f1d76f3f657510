#pragma once

#include "Vtl15ImlLiveModeMeasurementsResetInterpreter.h"

#include <QtCore/QString>

namespace Vtl15 {

// The reset interpreter of the R35 family (the R26 family forwards to it). A new interpreter
// takes the first reading as both records; after a reset the next two readings replace neither,
// the third replaces both, later ones only the latest.
class Vtl15CmlR35LiveModeMeasurementsResetInterpreter final
    : public Vtl15ImlLiveModeMeasurementsResetInterpreter
{
public:
    // The name is spelt as the log texts spell it.
    enum LiveModeMasurementsResetState : int {
        Nieznany = 0,
        Initial = 1,
        Started = 2,
        FirstStep = 3,
        SecondStep = 4,
        Done = 5
    };

    // "[LiveModeMasurementsResetState=Initial]" and so on; an empty text for another value.
    static QString stateText(int state);

    // Nieznany, not primed.
    Vtl15CmlR35LiveModeMeasurementsResetInterpreter() = default;
    Vtl15CmlR35LiveModeMeasurementsResetInterpreter(int state, bool primed);
    ~Vtl15CmlR35LiveModeMeasurementsResetInterpreter() override;

    // True unless Started or FirstStep.
    bool acceptsCurrentValues() const override;
    // True for Nieznany and SecondStep.
    bool acceptsReferenceValues() const override;
    int state() const override { return m_state; }
    bool isPrimed() const override { return m_primed; }
    // Not primed: primed, Nieznany. Primed: Nieznany and Initial to Started, then FirstStep,
    // SecondStep, Done, which stays; any other state back to Nieznany.
    void step() override;
    // Initial; the primed flag stays.
    void reset() override;

private:
    int m_state = Nieznany;
    bool m_primed = false;
};

} // namespace Vtl15
