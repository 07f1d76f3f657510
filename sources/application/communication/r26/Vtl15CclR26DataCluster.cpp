/*
 * Keeps the latest records of one analyzer together with the interpreter that decides where phase
 * answers go. Phase records enter through updatePhase, which steps that interpreter first; the
 * other records are simply replaced by their setters. Harmonics sit in a vector of four slots
 * reached through the wire table, so both accessors turn away a wire without a slot before they
 * touch the vector.
 */
#include "Vtl15CclR26DataCluster.h"

#include "Vtl15CclR26LiveModeMeasurementsResetInterpreter.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Slot of each wire's harmonics in the cluster.
const Vtl15CmgMap<Wire, int> s_clusterWireIndices = Vtl15CmgMap<Wire, int>()
    << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 1) << qMakePair(Wire_L3, 2)
    << qMakePair(Wire_N, 3);

} // namespace

// The vector gets its four default records at once, so slots 0 to 3 can be read before a harmonics
// answer has arrived.
Vtl15CclR26DataCluster::Vtl15CclR26DataCluster()
    : m_resetInterpreter(std::make_unique<Vtl15CclR26LiveModeMeasurementsResetInterpreter>())
    , m_harmonics(kWireCount)
{
}

// Written by hand because the unique_ptr member rules out an implicit copy. A new member has to be
// added here, in the assignment and in reset().
Vtl15CclR26DataCluster::Vtl15CclR26DataCluster(const Vtl15CclR26DataCluster& other)
    : m_resetInterpreter(std::make_unique<Vtl15CclR26LiveModeMeasurementsResetInterpreter>(
        other.m_resetInterpreter->state(), other.m_resetInterpreter->isPrimed()))
    , m_oscillogram(other.m_oscillogram)
    , m_shared(other.m_shared)
    , m_currentPhase(other.m_currentPhase)
    , m_referencePhase(other.m_referencePhase)
    , m_phasor(other.m_phasor)
    , m_harmonics(other.m_harmonics)
    , m_version(other.m_version)
    , m_analyzer(other.m_analyzer)
{
}

Vtl15CclR26DataCluster& Vtl15CclR26DataCluster::operator=(const Vtl15CclR26DataCluster& other)
{
    if (this == &other)
        return *this;
    // A new interpreter of our own, never the source's: the two clusters step apart from here.
    m_resetInterpreter = std::make_unique<Vtl15CclR26LiveModeMeasurementsResetInterpreter>(
        other.m_resetInterpreter->state(), other.m_resetInterpreter->isPrimed());
    m_oscillogram = other.m_oscillogram;
    m_shared = other.m_shared;
    m_currentPhase = other.m_currentPhase;
    m_referencePhase = other.m_referencePhase;
    m_phasor = other.m_phasor;
    m_harmonics = other.m_harmonics;
    m_version = other.m_version;
    m_analyzer = other.m_analyzer;
    return *this;
}

// Defined here, where the interpreter's type is complete; the header only forward declares it, and
// unique_ptr needs the full type to delete it.
Vtl15CclR26DataCluster::~Vtl15CclR26DataCluster() = default;

void Vtl15CclR26DataCluster::reset()
{
    m_resetInterpreter->reset();
    m_oscillogram = Vtl15CmmR26OscillogramValues();
    m_shared = Vtl15CmmR26Shared();
    m_currentPhase = Vtl15CmmR26LiveModePhase();
    m_referencePhase = Vtl15CmmR26LiveModePhase();
    m_phasor = Vtl15CmmR26Phasor();
    // Rebuilt at full size, not cleared: the accessors index the slots without a size check.
    m_harmonics = QVector<Vtl15CmmR26LiveModeHarmonics>(kWireCount);
    m_version = Vtl15CmsR26Version();
    m_analyzer = Vtl15CmsR26AnalyzerState();
}

void Vtl15CclR26DataCluster::updatePhase(const Vtl15CmmR26LiveModePhase& phase)
{
    // The step comes first because both checks read the state it leaves. Asked before it, they
    // would judge this answer by the state that belonged to the previous one.
    m_resetInterpreter->step();
    if (m_resetInterpreter->acceptsCurrentValues())
        m_currentPhase = phase;
    if (m_resetInterpreter->acceptsReferenceValues())
        m_referencePhase = phase;
}

Vtl15CmmR26LiveModeHarmonics Vtl15CclR26DataCluster::harmonics(Wire wire) const
{
    const auto found = s_clusterWireIndices.constFind(wire);
    if (found == s_clusterWireIndices.constEnd()) {
        qWarning() << "invalid wire argument:" << int(wire);
        return Vtl15CmmR26LiveModeHarmonics();
    }
    return m_harmonics.at(found.value());
}

void Vtl15CclR26DataCluster::setHarmonics(Wire wire, const Vtl15CmmR26LiveModeHarmonics& record)
{
    const auto found = s_clusterWireIndices.constFind(wire);
    if (found == s_clusterWireIndices.constEnd()) {
        qWarning() << "invalid wire argument:" << int(wire);
        return;
    }
    m_harmonics[found.value()] = record;
}

} // namespace Vtl15
