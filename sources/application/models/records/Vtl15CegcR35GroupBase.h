#pragma once

#include <memory>

namespace Vtl15 {

class Vtl15CmsR35GroupBase;

// Decides whether two measurement groups are equal. This base compares groups of kind Base (their
// parameter configurations); each other kind has a comparator of its own, and a group list keeps
// one per kind. Stateless.
class Vtl15CegcR35GroupBase
{
public:
    Vtl15CegcR35GroupBase() = default;
    Vtl15CegcR35GroupBase(const Vtl15CegcR35GroupBase&) = default;
    Vtl15CegcR35GroupBase& operator=(const Vtl15CegcR35GroupBase&) = default;
    virtual ~Vtl15CegcR35GroupBase();

    // True when both groups exist, have the same kind and are equal by their class's equality.
    // Either argument may be null.
    virtual bool isEqual(const Vtl15CmsR35GroupBase* one, const Vtl15CmsR35GroupBase* two) const;
    // A new comparator of the same class, owned by the caller.
    virtual std::unique_ptr<Vtl15CegcR35GroupBase> clone() const;

protected:
    // Both exist and have the same kind; a kind mismatch is written to the debug log.
    static bool haveSameKind(const Vtl15CmsR35GroupBase* one, const Vtl15CmsR35GroupBase* two);
};

} // namespace Vtl15
