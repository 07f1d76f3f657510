/*
 * Guards a group comparison with a null and kind check before using the groups' own equality;
 * derived comparators run the same guard before their casts.
 */
#include "Vtl15CegcR35GroupBase.h"

#include "RecordsLogging.h"
#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CegcR35GroupBase::~Vtl15CegcR35GroupBase() = default;

bool Vtl15CegcR35GroupBase::isEqual(const Vtl15CmsR35GroupBase* one,
                                    const Vtl15CmsR35GroupBase* two) const
{
    // The guard must stand first: the dereferences are reached only with two non-null groups.
    return haveSameKind(one, two) && *one == *two;
}

std::unique_ptr<Vtl15CegcR35GroupBase> Vtl15CegcR35GroupBase::clone() const
{
    // Copies as the base class, so a derived comparator has to override this or its clone would
    // lose its own isEqual().
    return std::make_unique<Vtl15CegcR35GroupBase>(*this);
}

bool Vtl15CegcR35GroupBase::haveSameKind(const Vtl15CmsR35GroupBase* one,
                                         const Vtl15CmsR35GroupBase* two)
{
    // Two null groups count as unequal, and nothing is logged for them.
    if (!one || !two)
        return false;
    if (one->type() != two->type()) {
        qCDebug(lcModelsRecords).noquote()
            << "type mismatch."
            << "one:" << Vtl15CmsR35Consts::groupTypeToString(one->type())
            << "two:" << Vtl15CmsR35Consts::groupTypeToString(two->type());
        return false;
    }
    return true;
}

} // namespace Vtl15
