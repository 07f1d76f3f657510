/*
 * Holds the latest decoded live records and gates incoming measurements through an owned reset
 * interpreter. Each call of setParameters moves that state machine on and then asks it which of
 * the two parameter records the reading may replace. The other setters store what they get without
 * asking it.
 */
#include "Vtl15CmlR35.h"

#include "Vtl15CmlR35LiveModeMeasurementsResetInterpreter.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmlR35::Vtl15CmlR35()
    : m_resetInterpreter(std::make_unique<Vtl15CmlR35LiveModeMeasurementsResetInterpreter>())
{
}

// The interpreter sits in a unique_ptr, so a new one is built from the state number and the primed
// flag, and the two objects then step independently. A new member of the class has to be added
// here and in the assignment by hand.
Vtl15CmlR35::Vtl15CmlR35(const Vtl15CmlR35& other)
    : m_resetInterpreter(std::make_unique<Vtl15CmlR35LiveModeMeasurementsResetInterpreter>(
        other.m_resetInterpreter->state(), other.m_resetInterpreter->isPrimed()))
    , m_analyzerInfo(other.m_analyzerInfo)
    , m_analyzerStatus(other.m_analyzerStatus)
    , m_waveforms(other.m_waveforms)
    , m_timePlot(other.m_timePlot)
    , m_parameters(other.m_parameters)
    , m_referenceParameters(other.m_referenceParameters)
    , m_phasor(other.m_phasor)
    , m_harmonics(other.m_harmonics)
    , m_installationCorrectness(other.m_installationCorrectness)
{
}

Vtl15CmlR35& Vtl15CmlR35::operator=(const Vtl15CmlR35& other)
{
    if (this != &other) {
        Vtl15CmlR35 copy(other);
        // The swap gives this object the freshly built interpreter; the old one is destroyed with
        // the temporary.
        std::swap(m_resetInterpreter, copy.m_resetInterpreter);
        m_analyzerInfo = other.m_analyzerInfo;
        m_analyzerStatus = other.m_analyzerStatus;
        m_waveforms = other.m_waveforms;
        m_timePlot = other.m_timePlot;
        m_parameters = other.m_parameters;
        m_referenceParameters = other.m_referenceParameters;
        m_phasor = other.m_phasor;
        m_harmonics = other.m_harmonics;
        m_installationCorrectness = other.m_installationCorrectness;
    }
    return *this;
}

Vtl15CmlR35::~Vtl15CmlR35() = default;

void Vtl15CmlR35::setParameters(const Vtl15CmmR35Parameters& parameters)
{
    // Step first, since the questions below concern the state this reading has reached. After
    // clear the state is Initial, which accepts current values, so asking before stepping would
    // let the first reading through.
    m_resetInterpreter->step();
    if (m_resetInterpreter->acceptsCurrentValues())
        m_parameters = parameters;
    if (m_resetInterpreter->acceptsReferenceValues())
        m_referenceParameters = parameters;
}

const Vtl15CmmR35Harmonics& Vtl15CmlR35::harmonics(Wire wire) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const Vtl15CmmR35Harmonics none;
    const auto found = m_harmonics.constFind(wire);
    if (found == m_harmonics.constEnd()) {
        qWarning() << "invalid wire argument:" << int(wire);
        return none;
    }
    return found.value();
}

void Vtl15CmlR35::setHarmonics(Wire wire, const Vtl15CmmR35Harmonics& harmonics)
{
    m_harmonics.insert(wire, harmonics);
}

void Vtl15CmlR35::clear()
{
    // The primed flag survives this, so if no reading has arrived yet, the next one still goes
    // into both parameter records.
    m_resetInterpreter->reset();
    m_analyzerInfo = Vtl15CmsR35AnalyzerInfo();
    m_analyzerStatus = Vtl15CmsR35AnalyzerStatus();
    m_waveforms = Vtl15CmmR35Waveforms();
    m_timePlot = Vtl15CmmR35TimePlot();
    m_parameters = Vtl15CmmR35Parameters();
    m_referenceParameters = Vtl15CmmR35Parameters();
    m_phasor = Vtl15CmmR26Phasor();
    m_harmonics.clear();
}

} // namespace Vtl15
