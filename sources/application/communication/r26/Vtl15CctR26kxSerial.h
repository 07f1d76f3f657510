#pragma once

#include "Vtl15CcpR26.h"
#include "Vtl15CctR26TaskSpooler.h"
#include "Vtl15CmtcR26kxCapabilitiesSerial.h"
#include "Vtl15IctR26kxSerial.h"

namespace Vtl15 {

// The RS-232 link of the R26kx: the line transport with its capabilities, the plain R26 task
// spooler (the line settings are changed over USB only, where the analyzer cannot lose its own
// line) and the firmware upload. Owned by the model's device store.
class Vtl15CctR26kxSerial : public Vtl15IctR26kxSerial
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxSerial(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26kxSerial() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }
    Vtl15Icp* uploadHandler() const override { return &m_upload; }

private:
    Vtl15CmtcR26kxCapabilitiesSerial m_capabilities;
    mutable Vtl15CctR26TaskSpooler m_spooler;
    mutable Vtl15CcpR26 m_upload;
};

} // namespace Vtl15
