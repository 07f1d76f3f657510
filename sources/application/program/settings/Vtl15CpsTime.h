#pragma once

#include "Vtl15CpsTimeSecurity.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The time section of the analyzer settings document; relays the changes of its security group.
class Vtl15CpsTime : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsTime(QObject* parent = nullptr);
    Vtl15CpsTime(const Vtl15CpsTime&) = delete;
    ~Vtl15CpsTime() override = default;

    // Copies the security values without a signal.
    Vtl15CpsTime& operator=(const Vtl15CpsTime& other);

    const Vtl15CpsTimeSecurity& security() const { return m_security; }
    Vtl15CpsTimeSecurity& security() { return m_security; }

private:
    Vtl15CpsTimeSecurity m_security;
};

} // namespace Vtl15
