#pragma once

#include "TransportsLogging.h"
#include "Vtl15CegMutexTryLocker.h"
#include "Vtl15Itg.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QMutex>

namespace Vtl15 {

// A telegram through a link of one family, one exchange at a time: a telegram of another family
// (not a FamilyTelegram) is warned with otherFamilyText and gives Status_ArgumentInvalid, a
// second caller gets Status_Busy at once (the link's mutex is only tried), and otherwise the
// exchange runs. Its failure is the caller's to tell, once, with the operation it belongs to:
// here it is debug output; a time-out too, when warnTimeOut.
template <typename FamilyTelegram, typename Exchange>
Status exchangeOneAtATime(Vtl15Itg* telegram, QMutex& mutex, const char* otherFamilyText,
                          bool warnTimeOut, const Exchange& exchange)
{
    auto* family = dynamic_cast<FamilyTelegram*>(telegram);
    if (!family) {
        qWarning() << otherFamilyText;
        return Status_ArgumentInvalid;
    }
    const Vtl15CegMutexTryLocker locker(&mutex);
    if (!locker.isLocked()) {
        qWarning() << "Resource busy";
        return Status_Busy;
    }
    const Status result = exchange(*family);
    if (result != Status_Ok && (warnTimeOut || result != Status_TimedOut))
        qCDebug(lcCommunicationTransports)
            << "Failure to process telegram. Status:" << statusToString(result);
    return result;
}

} // namespace Vtl15
