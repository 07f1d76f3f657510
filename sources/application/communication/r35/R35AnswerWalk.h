#pragma once

#include "R35TelegramExtraction.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15ItgR35.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QList>

#include <limits>

namespace Vtl15 {

// The walkers of the answers of a container, transport or packet telegram. The answers come back
// in request order, one per request; a caller keeps one running index from 0 and takes each
// answer with the type of the request it put in at that position. The rules are those of
// R35TelegramExtraction; these are its forms for the drivers' unsigned indexes and lists of
// tolerated codes.

// On success out points at the telegram at index (owned by the list) and index moves on by one.
// A missing answer leaves out as it was; one of another type sets out to null; in both cases the
// index stays and a warning is logged.
template <typename T>
void takeTelegram(T*& out, const Vtl15CmoR35TelegramList& list, unsigned& index)
{
    // No list holds more than an int counts: an index past that has no answer.
    int at = index <= unsigned(std::numeric_limits<int>::max()) ? int(index) : -1;
    R35TelegramExtraction::take(out, list, at);
    if (at >= 0)
        index = unsigned(at);
}

// Checks the answer at index without moving it: Status_ArgumentInvalid when it is missing,
// Status_NoMatch when it is of another type, Status_OperationError when its error code is not
// among the tolerated ones (out then still points at it), else Status_Ok.
template <typename T>
Status verifyTelegram(const Vtl15CmoR35TelegramList& list, int index, T*& out,
                      const QList<Vtl15CmtR35ProtocolConsts::TelegramErrorCode>& tolerated)
{
    const R35TelegramExtraction::ErrorCodes accepted(tolerated.cbegin(), tolerated.cend());
    return R35TelegramExtraction::check(list, index, out, accepted);
}

// The answer at index as a T with error code Ok (see verifyTelegram), a warning with the status
// otherwise; on success index moves past it.
template <typename T>
Status takeAnswer(const Vtl15CmoR35TelegramList& answers, int& index, T*& out)
{
    const Status status =
        verifyTelegram(answers, index, out, {Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok});
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to get telegram. status:" << statusToString(status);
        return status;
    }
    ++index;
    return Status_Ok;
}

} // namespace Vtl15
