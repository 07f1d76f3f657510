/*
 * Ties the acquisition states to their names through one static table, which serves stateName() as
 * its source of text and setState() as the list of accepted values. A state added to the enum
 * therefore needs a row here as well, or it is logged as unknown and refused.
 */
#include "Vtl15CmsR26AnalyzerState.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using State = Vtl15CmsR26AnalyzerState::AnalyzerState;

const Vtl15CmgMap<State, const char*>& stateNames()
{
    using Row = QPair<State, const char*>;
    // Built on the first call and reused afterwards, so both users look up the same rows.
    static const Vtl15CmgMap<State, const char*> kNames = Vtl15CmgMap<State, const char*>()
        << Row(State::AnalyzerState_Unknown, "AnalyzerState_Unknown")
        << Row(State::AnalyzerState_Stopped, "AnalyzerState_Stopped")
        << Row(State::AnalyzerState_InProgress, "AnalyzerState_InProgress")
        << Row(State::AnalyzerState_Format, "AnalyzerState_Format")
        << Row(State::AnalyzerState_NoCard, "AnalyzerState_NoCard")
        << Row(State::AnalyzerState_CardFailure, "AnalyzerState_CardFailure")
        << Row(State::AnalyzerState_EnterPin, "AnalyzerState_EnterPin")
        << Row(State::AnalyzerState_Update, "AnalyzerState_Update");
    return kNames;
}

} // namespace

Vtl15CmsR26AnalyzerState::~Vtl15CmsR26AnalyzerState() = default;

QString Vtl15CmsR26AnalyzerState::stateName(int state)
{
    // The enum has int as its fixed underlying type, so any int may be cast and the lookup
    // decides: 2 finds AnalyzerState_InProgress, 8 finds no row.
    const auto found = stateNames().constFind(State(state));
    if (found == stateNames().constEnd()) {
        qWarning().nospace() << "Unknown analyzer state identifier: " << state;
        return QStringLiteral("__Unknown_Identifier__");
    }
    return QStringLiteral("Vtl15CmsR26AnalyzerState::") + QLatin1String(found.value());
}

bool Vtl15CmsR26AnalyzerState::setState(int state)
{
    if (!stateNames().contains(State(state))) {
        qWarning() << "Invalid state identifier:" << state;
        return false;
    }
    m_state = State(state);
    return true;
}

bool operator==(const Vtl15CmsR26AnalyzerState& a, const Vtl15CmsR26AnalyzerState& b)
{
    // The active points must match both under their own operator== and by number(), so points that
    // agree in only one of the two make the records differ.
    return a.m_state == b.m_state && a.m_activePoint == b.m_activePoint
        && a.m_activePoint.number() == b.m_activePoint.number()
        && a.m_freeMemoryPercent == b.m_freeMemoryPercent && a.m_eventCount == b.m_eventCount
        && a.m_batteryVoltage == b.m_batteryVoltage && a.m_powerSource == b.m_powerSource
        && a.m_chargingState == b.m_chargingState && a.m_temperature == b.m_temperature
        && a.m_trailingValue == b.m_trailingValue;
}

} // namespace Vtl15
