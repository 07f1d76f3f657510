#pragma once

#include "Vtl15CctR26TaskSpooler.h"
#include "Vtl15CmtcR26CapabilitiesSerialWireless.h"
#include "Vtl15IctR26SerialWireless.h"

namespace Vtl15 {

// The radio link of the R26 and R26k through the XR-9 receiver: the family's radio transport
// with the radio capabilities and the R26 task spooler; no firmware upload by radio. Owned by
// the model's device store.
class Vtl15CctR26SerialWireless : public Vtl15IctR26SerialWireless
{
    Q_OBJECT

public:
    explicit Vtl15CctR26SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26SerialWireless() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }

private:
    Vtl15CmtcR26CapabilitiesSerialWireless m_capabilities;
    mutable Vtl15CctR26TaskSpooler m_spooler;
};

} // namespace Vtl15
