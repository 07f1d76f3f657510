#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15ItgR35;

// The trace of the R35 batch TCP link: a debug line per request sent and per answer a telegram
// took, in the link's logging category. No state; any thread.
class Vtl15CetR35HooksBatch final
{
public:
    Vtl15CetR35HooksBatch() = delete;

    // Before a request goes out: an empty line, then "<Vtl15CetR35HooksBatch>: Request: " with
    // the telegram's name and the byte count.
    static void requestSent(const Vtl15ItgR35& telegram, const QByteArray& request);
    // For each answer a telegram (or a packet's member) accepted: "Answer:  " with its name.
    static void answerReceived(const Vtl15ItgR35& telegram, const QByteArray& answer);
    // After each receive; traces nothing.
    static void dataReceived(const Vtl15ItgR35& telegram, Status status, const QByteArray& bytes);

    // The text of a trace line: kind is "Request: " or "Answer:  ".
    static QString traceLine(const QString& kind, const Vtl15ItgR35& telegram, int bytes);
};

} // namespace Vtl15
