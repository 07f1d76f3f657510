#include "Vtl15CmoR35TelegramList.h"

#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kIndexWidth = 5;
}

Vtl15CmoR35TelegramList::Vtl15CmoR35TelegramList() = default;

Vtl15CmoR35TelegramList::Vtl15CmoR35TelegramList(const Vtl15CmoR35TelegramList& other)
    : Vtl15ImoR35(other)
{
    for (const auto& telegram : other.m_telegrams)
        append(*telegram);
}

Vtl15CmoR35TelegramList& Vtl15CmoR35TelegramList::operator=(const Vtl15CmoR35TelegramList& other)
{
    if (this == &other)
        return *this;
    // Cloned into a fresh list first, so that a list assigned from its own member's list keeps
    // working.
    std::vector<std::unique_ptr<Vtl15ItgR35>> copies;
    for (const auto& telegram : other.m_telegrams) {
        if (Vtl15ItgR35* copy = telegram->clone())
            copies.emplace_back(copy);
    }
    m_telegrams = std::move(copies);
    return *this;
}

Vtl15CmoR35TelegramList::~Vtl15CmoR35TelegramList() = default;

void Vtl15CmoR35TelegramList::append(const Vtl15ItgR35& telegram)
{
    if (Vtl15ItgR35* copy = telegram.clone())
        m_telegrams.emplace_back(copy);
}

Vtl15ItgR35* Vtl15CmoR35TelegramList::at(int index)
{
    return index >= 0 && index < count() ? m_telegrams[std::size_t(index)].get() : nullptr;
}

const Vtl15ItgR35* Vtl15CmoR35TelegramList::at(int index) const
{
    return index >= 0 && index < count() ? m_telegrams[std::size_t(index)].get() : nullptr;
}

bool operator==(const Vtl15CmoR35TelegramList& a, const Vtl15CmoR35TelegramList& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const Vtl15ItgR35* first = a.at(i);
        const Vtl15ItgR35* second = b.at(i);
        if (first == nullptr || second == nullptr || !first->isEqual(*second))
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmoR35TelegramList& list)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmoR35TelegramList]";
    for (int i = 0; i < list.count(); ++i) {
        const Vtl15ItgR35* telegram = list.at(i);
        debug << QStringLiteral("\n  %1 %2")
                     .arg(QStringLiteral("[%1]").arg(i), kIndexWidth)
                     .arg(Vtl15CmtR35ProtocolConsts::telegramName(telegram->identifier(),
                                                                  telegram->operation()));
    }
    return debug;
}

} // namespace Vtl15
