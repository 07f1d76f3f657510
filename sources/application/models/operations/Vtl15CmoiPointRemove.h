#pragma once

#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15Imo.h"

namespace Vtl15 {

// Removes the recorded data of measurement points from the analyzer (import commander). Being
// dequeued and a removal error do not disconnect the analyzer.
class Vtl15CmoiPointRemove final : public Vtl15Imo
{
public:
    explicit Vtl15CmoiPointRemove(const Vtl15CmdRemoveConfig& config);

    Vtl15Imo* clone() const override { return new Vtl15CmoiPointRemove(*this); }
    Operation type() const override { return Operation_PointRemove; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiPointRemove& other) const;

    const Vtl15CmdRemoveConfig& config() const { return m_config; }

private:
    Vtl15CmdRemoveConfig m_config;
};

} // namespace Vtl15
