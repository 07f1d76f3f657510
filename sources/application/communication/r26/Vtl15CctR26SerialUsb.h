#pragma once

#include "Vtl15CcpR26.h"
#include "Vtl15CctR26TaskSpooler.h"
#include "Vtl15CmtcR26CapabilitiesSerialUsb.h"
#include "Vtl15IctR26SerialUsb.h"

namespace Vtl15 {

// The USB serial link of the R26 and R26k: the family's transport with the link's capabilities,
// the R26 task spooler and the firmware upload. Owned by the model's device store.
class Vtl15CctR26SerialUsb : public Vtl15IctR26SerialUsb
{
    Q_OBJECT

public:
    explicit Vtl15CctR26SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26SerialUsb() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR26CapabilitiesSerialUsb m_capabilities;
    mutable Vtl15CctR26TaskSpooler m_spooler;
    mutable Vtl15CcpR26 m_upload;
};

} // namespace Vtl15
