#include "Vtl15CmsXr9State.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

QPair<int, const char*> row(int state, const char* name)
{
    return qMakePair(state, name);
}

const Vtl15CmgMap<int, const char*>& stateNames()
{
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << row(Vtl15CmsXr9State::State_Undefined, "State_Undefined")
        << row(Vtl15CmsXr9State::State_Connected, "State_Connected")
        << row(Vtl15CmsXr9State::State_Disconnected, "State_Disconnected")
        << row(Vtl15CmsXr9State::State_Connecting, "State_Connecting")
        << row(Vtl15CmsXr9State::State_Disconnecting, "State_Disconnecting")
        << row(Vtl15CmsXr9State::State_AccessDenied, "State_AccessDenied")
        << row(Vtl15CmsXr9State::State_DeviceLocked, "State_DeviceLocked");
    return names;
}

} // namespace

void Vtl15CmsXr9State::setState(int state)
{
    if (!stateNames().contains(state)) {
        qWarning() << "Invalid state identifier:" << state;
        return;
    }
    m_state = state;
}

QString Vtl15CmsXr9State::stateName(int state)
{
    const auto it = stateNames().constFind(state);
    if (it == stateNames().constEnd()) {
        qWarning() << "Invalid state identifier: " << state;
        return QStringLiteral("_Invalid_Identifier_");
    }
    return QString::fromLatin1(it.value());
}

} // namespace Vtl15
