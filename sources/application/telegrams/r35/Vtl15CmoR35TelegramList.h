#pragma once

#include "Vtl15ImoR35.h"

#include <memory>
#include <vector>

class QDebug;

namespace Vtl15 {

class Vtl15ItgR35;

// An ordered list of R35 telegrams that travel together in one container. The list owns clones
// of the telegrams it is given, never the caller's objects; copies clone every member.
class Vtl15CmoR35TelegramList : public Vtl15ImoR35
{
public:
    Vtl15CmoR35TelegramList();
    Vtl15CmoR35TelegramList(const Vtl15CmoR35TelegramList& other);
    Vtl15CmoR35TelegramList& operator=(const Vtl15CmoR35TelegramList& other);
    ~Vtl15CmoR35TelegramList() override;

    // Stores a clone of telegram; a telegram whose clone is null is skipped.
    void append(const Vtl15ItgR35& telegram);
    int count() const { return int(m_telegrams.size()); }
    bool isEmpty() const { return m_telegrams.empty(); }
    // Null for an index outside 0 .. count() - 1.
    Vtl15ItgR35* at(int index);
    const Vtl15ItgR35* at(int index) const;

    // Same count and, pairwise in order, both present and isEqual.
    friend bool operator==(const Vtl15CmoR35TelegramList& a, const Vtl15CmoR35TelegramList& b);
    friend bool operator!=(const Vtl15CmoR35TelegramList& a, const Vtl15CmoR35TelegramList& b)
    {
        return !(a == b);
    }

private:
    std::vector<std::unique_ptr<Vtl15ItgR35>> m_telegrams;
};

// "[Vtl15::Vtl15CmoR35TelegramList]", then per entry "\n  [i] <identifier> | <operation>".
QDebug operator<<(QDebug debug, const Vtl15CmoR35TelegramList& list);

} // namespace Vtl15
