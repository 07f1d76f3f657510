#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QString>

namespace Vtl15 {

// The radio link state the XR-9 receiver reports, one letter of "G_?!IL" on the wire.
class Vtl15CmsXr9State : public Vtl15Ims
{
public:
    enum State : int {
        State_Undefined = -1,
        State_Connected = 0,
        State_Disconnected = 1,
        State_Connecting = 2,
        State_Disconnecting = 3,
        State_AccessDenied = 4,
        State_DeviceLocked = 5
    };
    // The wire letters, indexed by the state value.
    static constexpr const char* kLetters = "G_?!IL";

    int state() const { return m_state; }
    // Stores -1 to 5; another value warns "Invalid state identifier:" and keeps the old one.
    void setState(int state);
    // The enumerator's name; "_Invalid_Identifier_" (with a warning) for another value.
    static QString stateName(int state);

private:
    int m_state = State_Undefined;
};

} // namespace Vtl15
