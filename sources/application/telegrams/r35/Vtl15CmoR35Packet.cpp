#include "Vtl15CmoR35Packet.h"

#include "Vtl15CtoR35Transport.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kIndexWidth = 4;
}

Vtl15CmoR35Packet::Vtl15CmoR35Packet() = default;

Vtl15CmoR35Packet::Vtl15CmoR35Packet(const Vtl15CmoR35Packet& other)
    : Vtl15ImoR35(other)
{
    for (const auto& member : other.m_members)
        append(*member);
}

Vtl15CmoR35Packet& Vtl15CmoR35Packet::operator=(const Vtl15CmoR35Packet& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<Vtl15CtoR35Transport>> copies;
    for (const auto& member : other.m_members)
        copies.emplace_back(new Vtl15CtoR35Transport(*member));
    m_members = std::move(copies);
    return *this;
}

Vtl15CmoR35Packet::~Vtl15CmoR35Packet() = default;

void Vtl15CmoR35Packet::append(const Vtl15ItgR35& telegram)
{
    // The clone is owned at once, so a clone of another class is destroyed, not leaked.
    std::unique_ptr<Vtl15ItgR35> copy(telegram.clone());
    if (auto* transport = dynamic_cast<Vtl15CtoR35Transport*>(copy.get())) {
        copy.release();
        m_members.emplace_back(transport);
    }
}

Vtl15CtoR35Transport* Vtl15CmoR35Packet::at(int index)
{
    return index >= 0 && index < count() ? m_members[std::size_t(index)].get() : nullptr;
}

const Vtl15CtoR35Transport* Vtl15CmoR35Packet::at(int index) const
{
    return index >= 0 && index < count() ? m_members[std::size_t(index)].get() : nullptr;
}

bool operator==(const Vtl15CmoR35Packet& a, const Vtl15CmoR35Packet& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (a.at(i) == nullptr || b.at(i) == nullptr || !a.at(i)->isEqual(*b.at(i)))
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmoR35Packet& packet)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmoR35Packet]";
    for (int i = 0; i < packet.count(); ++i) {
        if (const Vtl15CtoR35Transport* member = packet.at(i))
            debug << QStringLiteral("\n> %1:").arg(i, kIndexWidth) << member->telegramList();
    }
    return debug;
}

} // namespace Vtl15
