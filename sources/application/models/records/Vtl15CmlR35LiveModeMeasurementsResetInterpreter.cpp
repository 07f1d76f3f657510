/*
 * Decides, as a small state machine, which records a new live reading may replace. The first step
 * of an unprimed interpreter only primes it; later steps follow a transition table. The answers
 * depend on the state alone, so a caller steps once for a reading and asks afterwards.
 */
#include "Vtl15CmlR35LiveModeMeasurementsResetInterpreter.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using Interpreter = Vtl15CmlR35LiveModeMeasurementsResetInterpreter;

// The state after a reading, for a primed interpreter.
const Vtl15CmgMap<int, int>& nextStates()
{
    // After a priming reading in Nieznany, the second and third readings land in Started and
    // FirstStep and replace nothing, the fourth lands in SecondStep and replaces both records, and
    // Done then repeats.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Interpreter::Nieznany), int(Interpreter::Started))
        << qMakePair(int(Interpreter::Initial), int(Interpreter::Started))
        << qMakePair(int(Interpreter::Started), int(Interpreter::FirstStep))
        << qMakePair(int(Interpreter::FirstStep), int(Interpreter::SecondStep))
        << qMakePair(int(Interpreter::SecondStep), int(Interpreter::Done))
        << qMakePair(int(Interpreter::Done), int(Interpreter::Done));
    return table;
}

const Vtl15CmgMap<int, QString>& stateTexts()
{
    // The keys are the enum's numbers written out, so renumbering a state means changing them here
    // too.
    static const Vtl15CmgMap<int, QString> table = Vtl15CmgMap<int, QString>()
        << qMakePair(0, QStringLiteral("[LiveModeMasurementsResetState=Nieznany]"))
        << qMakePair(1, QStringLiteral("[LiveModeMasurementsResetState=Initial]"))
        << qMakePair(2, QStringLiteral("[LiveModeMasurementsResetState=Started]"))
        << qMakePair(3, QStringLiteral("[LiveModeMasurementsResetState=FirstStep]"))
        << qMakePair(4, QStringLiteral("[LiveModeMasurementsResetState=SecondStep]"))
        << qMakePair(5, QStringLiteral("[LiveModeMasurementsResetState=Done]"));
    return table;
}

} // namespace

QString Vtl15CmlR35LiveModeMeasurementsResetInterpreter::stateText(int state)
{
    return stateTexts().value(state);
}

Vtl15CmlR35LiveModeMeasurementsResetInterpreter::Vtl15CmlR35LiveModeMeasurementsResetInterpreter(
    int state, bool primed)
    : m_state(state)
    , m_primed(primed)
{
}

Vtl15CmlR35LiveModeMeasurementsResetInterpreter::
    ~Vtl15CmlR35LiveModeMeasurementsResetInterpreter() = default;

bool Vtl15CmlR35LiveModeMeasurementsResetInterpreter::acceptsCurrentValues() const
{
    // Tested by exclusion, so a number outside the enum accepts current values too.
    return m_state != Started && m_state != FirstStep;
}

bool Vtl15CmlR35LiveModeMeasurementsResetInterpreter::acceptsReferenceValues() const
{
    // The next step leaves SecondStep for Done, which loops to itself, so the reference then stays
    // fixed until a reset.
    return m_state == Nieznany || m_state == SecondStep;
}

void Vtl15CmlR35LiveModeMeasurementsResetInterpreter::step()
{
    if (!m_primed) {
        m_primed = true;
        m_state = Nieznany;
        return;
    }
    // The default catches a number given to the constructor that the table lacks: 9, for example,
    // goes to Nieznany.
    m_state = nextStates().value(m_state, Nieznany);
}

void Vtl15CmlR35LiveModeMeasurementsResetInterpreter::reset()
{
    m_state = Initial;
}

} // namespace Vtl15
