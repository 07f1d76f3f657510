#pragma once

#include <QtCore/QByteArray>

namespace Vtl {

// What a link sends back for one received request, with the link-level faults chosen for it.
struct SimReply
{
    // The answer frame; empty when there is nothing to send.
    QByteArray frame;
    // A whole frame of another telegram, sent before the answer.
    QByteArray foreignFrame;
    bool silent = false;
    bool split = false;
    bool dropLink = false;
    int delayMs = 0;
    // The analyzer leaves the link for mass-storage mode once the answer is out.
    bool massStorage = false;
};

} // namespace Vtl
