#pragma once

#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>
#include <QtCore/QSet>

namespace Vtl15 {

// Taking the answers of one step out of a container's telegram list, in request order, each as
// the class it was sent as.
namespace R35TelegramExtraction {

using ErrorCodes = QSet<Vtl15CmtR35ProtocolConsts::TelegramErrorCode>;

// The taking form: telegram receives the entry at index cast to T and index advances. No entry:
// "telegram is NULL. index:" and telegram is not written (callers set it to null first). An
// entry of another class: telegram becomes null, "invalid telegram type:" with its identifier,
// and index stays, so a loop over the list must stop rather than retry the same entry.
template <typename T>
void take(T*& telegram, const Vtl15CmoR35TelegramList& list, int& index)
{
    const Vtl15ItgR35* entry = list.at(index);
    if (entry == nullptr) {
        qWarning() << "telegram is NULL. index:" << index;
        return;
    }
    // The list owns its telegrams and hands them to the step that sent them.
    telegram = const_cast<T*>(dynamic_cast<const T*>(entry));
    if (telegram == nullptr) {
        qWarning().noquote() << "invalid telegram type:"
                             << Vtl15CmtR35ProtocolConsts::identifierName(entry->identifier())
                             << "index:" << index;
        return;
    }
    ++index;
}

// The checking form: the entry at index cast to T, whose answer error code must be one of
// accepted. No entry: Status_ArgumentInvalid (telegram not written); another class:
// Status_NoMatch (telegram null); an error code outside accepted: Status_OperationError. The
// index never changes.
template <typename T>
Status check(const Vtl15CmoR35TelegramList& list, int index, T*& telegram,
             const ErrorCodes& accepted)
{
    const Vtl15ItgR35* entry = list.at(index);
    if (entry == nullptr) {
        qWarning() << "telegram is NULL. index:" << index;
        return Status_ArgumentInvalid;
    }
    telegram = const_cast<T*>(dynamic_cast<const T*>(entry));
    if (telegram == nullptr) {
        qWarning().noquote() << "invalid telegram type:"
                             << Vtl15CmtR35ProtocolConsts::identifierName(entry->identifier())
                             << "index:" << index;
        return Status_NoMatch;
    }
    if (!accepted.contains(telegram->errorCode())) {
        qWarning().noquote() << "invalid telegram error code:"
                             << Vtl15CmtR35ProtocolConsts::errorCodeName(telegram->errorCode())
                             << "index:" << index;
        return Status_OperationError;
    }
    return Status_Ok;
}

} // namespace R35TelegramExtraction
} // namespace Vtl15
