#pragma once

#include "Vtl15CmtcR35CapabilitiesSerialWireless.h"
#include "Vtl15IctR35SerialWireless.h"

namespace Vtl15 {

// The body of the radio links of the R35-family models: the family's radio transport with the
// radio capabilities and the model's task spooler built on the link; no firmware upload by
// radio. Owned by the model's device store.
template <typename Spooler>
class R35ModelSerialWireless : public Vtl15IctR35SerialWireless
{
public:
    // moduleName: the model's key, given to the descriptors, the session and the validator
    // lookup.
    R35ModelSerialWireless(const QString& moduleName, QObject* parent)
        : Vtl15IctR35SerialWireless(moduleName, Vtl15CdmXr9::PortFactory(), Vtl15CdmXr9::Sleeper(),
                                    parent)
        , m_spooler(this)
    {
    }

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }

private:
    Vtl15CmtcR35CapabilitiesSerialWireless m_capabilities;
    mutable Spooler m_spooler;
};

} // namespace Vtl15
