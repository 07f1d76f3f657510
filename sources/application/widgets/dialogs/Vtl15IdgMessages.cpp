/*
 * Keeps one process-wide catalogue pointer in a function-local static; installing overwrites it,
 * and exec() reads it afresh on each call.
 */
#include "Vtl15IdgMessages.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

Vtl15IdgMessages*& registered()
{
    static Vtl15IdgMessages* object = nullptr;
    return object;
}

} // namespace

Vtl15IdgMessages* Vtl15IdgMessages::installed()
{
    return registered();
}

void Vtl15IdgMessages::setInstalled(Vtl15IdgMessages* messages)
{
    // Only the pointer changes hands: the object replaced here is not deleted, and null
    // unregisters.
    registered() = messages;
}

int Vtl15IdgMessages::exec(int id, const QStringList& arguments)
{
    if (Vtl15IdgMessages* messages = installed())
        return messages->execMessage(id, arguments);
    qWarning().noquote() << "no message catalogue for message" << id;
    return 0;
}

} // namespace Vtl15
