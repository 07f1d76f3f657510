#pragma once

#include "Vtl15CmsSocketAddress.h"
#include "Vtl15Imd.h"

namespace Vtl15 {

// Descriptor of an analyzer reached over TCP (its GSM modem or Wi-Fi module) at a socket address;
// the path is the address text "host:port".
class Vtl15ImdSocket : public Vtl15Imd
{
    Q_OBJECT

public:
    // Null texts, Medium_Undefined and the default (invalid) socket address.
    Vtl15ImdSocket() = default;
    // The medium is Medium_GSM or Medium_WiFi.
    Vtl15ImdSocket(const QString& name, const QString& serial, const QString& board,
                   const QString& firmware, const QString& module,
                   const Vtl15CmsSocketAddress& socketAddress, Medium medium);
    Vtl15ImdSocket(const Vtl15ImdSocket& other);
    Vtl15ImdSocket& operator=(const Vtl15ImdSocket& other);
    ~Vtl15ImdSocket() override = default;

    // The base's test and a valid socket address.
    bool isValid() const override;
    // The base's fields and the default socket address.
    virtual void clear();

    const Vtl15CmsSocketAddress& socketAddress() const { return m_socketAddress; }

private:
    Vtl15CmsSocketAddress m_socketAddress;
};

} // namespace Vtl15
