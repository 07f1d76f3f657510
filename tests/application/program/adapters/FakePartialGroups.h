#pragma once

#include "Vtl15CmsR35Groups.h"

#include <QtCore/QSet>

#include <map>
#include <memory>

// Test group list that lacks some identifiers or holds a group of another class in their place,
// as the lists of other record classes may.
class FakePartialGroups final : public Vtl15::Vtl15CmsR35Groups
{
public:
    QSet<int> missing;
    std::map<int, std::unique_ptr<Vtl15::Vtl15CmsR35GroupBase>> substitutes;

    using Vtl15::Vtl15CmsR35Groups::group;

    Vtl15::Vtl15CmsR35GroupBase* group(int id) override
    {
        if (missing.contains(id))
            return nullptr;
        const auto found = substitutes.find(id);
        if (found != substitutes.end())
            return found->second.get();
        return Vtl15::Vtl15CmsR35Groups::group(id);
    }
};
