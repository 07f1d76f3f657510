/*
 * Adds a socket address to the base descriptor; copying, assignment and reset handle the base
 * first, and validity needs both parts.
 */
#include "Vtl15ImdSocket.h"

namespace Vtl15 {

// The medium comes from the caller and is not checked, as one address type serves both GSM and
// Wi-Fi. The path is the address text at construction.
Vtl15ImdSocket::Vtl15ImdSocket(const QString& name, const QString& serial, const QString& board,
                               const QString& firmware, const QString& module,
                               const Vtl15CmsSocketAddress& socketAddress, Medium medium)
    : Vtl15Imd(name, serial, board, firmware, module, socketAddress.toString(), medium)
    , m_socketAddress(socketAddress)
{
}

Vtl15ImdSocket::Vtl15ImdSocket(const Vtl15ImdSocket& other)
    : Vtl15Imd(other)
    , m_socketAddress(other.m_socketAddress)
{
}

Vtl15ImdSocket& Vtl15ImdSocket::operator=(const Vtl15ImdSocket& other)
{
    Vtl15Imd::operator=(other);
    m_socketAddress = other.m_socketAddress;
    return *this;
}

bool Vtl15ImdSocket::isValid() const
{
    return Vtl15Imd::isValid() && m_socketAddress.isValid();
}

void Vtl15ImdSocket::clear()
{
    Vtl15Imd::clear();
    m_socketAddress = Vtl15CmsSocketAddress();
}

} // namespace Vtl15
