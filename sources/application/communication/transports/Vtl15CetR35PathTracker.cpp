/*
 * Keeps a list of directory names in step with the change telegrams handed to it, and turns that
 * list back into telegrams that lead from the root to the same place. Tracking unwraps packets and
 * containers down to single telegrams. Restoring only reads the list, so it can be tried again
 * after a failure.
 */
#include "Vtl15CetR35PathTracker.h"

#include "Vtl15CmoR35Packet.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

using Consts = Vtl15CmtR35ProtocolConsts;

void Vtl15CetR35PathTracker::track(const Vtl15ItgR35* telegram)
{
    if (!telegram) {
        qWarning() << "Telegram is NULL";
        return;
    }
    if (const auto* packet = dynamic_cast<const Vtl15CtoR35Packet*>(telegram)) {
        const Vtl15CmoR35Packet* members = packet->packet();
        if (!members) {
            qWarning() << "Packet is NULL";
            return;
        }
        for (int i = 0; i < members->count(); ++i)
            trackOne(members->at(i));
        return;
    }
    trackOne(telegram);
}

// Calls itself for containers, so nested ones are unwrapped too. A null telegram fails both casts
// and changes nothing.
void Vtl15CetR35PathTracker::trackOne(const Vtl15ItgR35* telegram)
{
    if (const auto* container = dynamic_cast<const Vtl15CtoR35Transport*>(telegram)) {
        const Vtl15CmoR35TelegramList& list = container->telegramList();
        // The order matters, since each change applies to the path the one before it left: root,
        // A, B, parent ends at A.
        for (int i = 0; i < list.count(); ++i)
            trackOne(list.at(i));
        return;
    }
    const auto* change = dynamic_cast<const Vtl15CtfR35CurrentDirectoryChange*>(telegram);
    if (!change)
        return;
    if (change->errorCode() != Consts::TelegramErrorCode_Ok) {
        qWarning().noquote() << "Directory change error:"
                             << Consts::errorCodeName(change->errorCode());
        return;
    }
    if (change->record().isRoot()) {
        m_path.clear();
    } else if (change->record().isParent()) {
        // removeLast must not be called on an empty list, so a parent change at the root leaves
        // the path empty.
        if (!m_path.isEmpty())
            m_path.removeLast();
    } else {
        m_path.append(change->record().name());
    }
}

Status Vtl15CetR35PathTracker::restore(Vtl15Ict* transport) const
{
    if (!transport) {
        qWarning() << "Transfer is NULL";
        return Status_ArgumentInvalid;
    }
    Vtl15CtoR35Transport container = restoreTelegram();
    return transport->processTelegram(&container, true);
}

Vtl15CtoR35Transport Vtl15CetR35PathTracker::restoreTelegram() const
{
    Vtl15CtoR35Transport container;
    // The root change comes first so that the names do not depend on where the link stands. A path
    // of A, B gives root, A, B; an empty path gives the root change alone.
    Vtl15CtfR35CurrentDirectoryChange root;
    root.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Root);
    container.telegramList().append(root);
    for (const QString& name : m_path) {
        Vtl15CtfR35CurrentDirectoryChange change;
        change.record().setName(name);
        container.telegramList().append(change);
    }
    return container;
}

} // namespace Vtl15
