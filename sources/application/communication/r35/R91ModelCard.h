#pragma once

#include "R35ModelCard.h"

#include <QtCore/QVariant>

namespace Vtl {

// The card links of the R91 family (DVX-R91, JMV-R91, DVX-R91-PS): the R35 family's per-model card
// link whose recordings lie in "registrations" and whose cards open with any PIN, because the
// meters' identification file holds none. Link is the meter's card-link base (with its reader),
// Spooler its card spooler.
template <typename Link, typename Spooler>
class R91ModelCard : public Vtl15::R35ModelCard<Link, Spooler>
{
public:
    using Vtl15::R35ModelCard<Link, Spooler>::R35ModelCard;

    // True for every PIN.
    bool isPinValid(const QVariant& pin,
                    const Vtl15::Vtl15CmsR35IdentificationFile& record) const override
    {
        Q_UNUSED(pin)
        Q_UNUSED(record)
        return true;
    }
    // "registrations".
    QString recordingsFolder() const override { return QStringLiteral("registrations"); }
};

} // namespace Vtl
