#pragma once

#include "Vtl15MessageId.h"

#include <QtCore/QStringList>

namespace Vtl15 {

// What the dialogs and pages ask of the program's message catalogue, which sits above them: show
// numbered message id with its arguments modally and give the answer (1 accepted, 0 rejected,
// 2 the choice set's Cancel). The dialog factory implements it. GUI thread.
class Vtl15IdgMessages
{
public:
    virtual ~Vtl15IdgMessages() = default;

    virtual int execMessage(int id, const QStringList& arguments) = 0;

    // The program's catalogue; null until one is registered at start-up.
    static Vtl15IdgMessages* installed();
    static void setInstalled(Vtl15IdgMessages* messages);
    // The installed catalogue's answer; without one a warning and 0, so an unasked question
    // counts as declined.
    static int exec(int id, const QStringList& arguments = QStringList());
};

} // namespace Vtl15
