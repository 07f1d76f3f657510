#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

class QIODevice;

namespace Vtl15 {
class Vtl15ItgR35;
}

namespace Vtl {

// A plain client side of one R35 exchange over an open device (a TCP socket, a serial port on a
// pty slave), for tests that talk to the simulator without a driver: writes the telegram's
// request and feeds what comes back to the telegram until it parses, fails or time runs out.
class SimR35Exchange
{
public:
    static constexpr int kAnswerTimeoutMs = 2000;

    // The telegram's parse result (Status_Ok, Status_CrcInvalid, Status_NoMatch ...),
    // Status_TimedOut when no whole answer came, Status_WriteError when the request did not go.
    static Vtl15::Status exchange(QIODevice& device, Vtl15::Vtl15ItgR35& telegram,
                                  int timeoutMs = kAnswerTimeoutMs, QByteArray* received = nullptr);
    // Writes bytes and waits until they are written.
    static bool send(QIODevice& device, const QByteArray& bytes);
    // Everything that arrives within timeoutMs, or until expected bytes are there.
    static QByteArray receive(QIODevice& device, int expected, int timeoutMs = kAnswerTimeoutMs);
};

} // namespace Vtl
