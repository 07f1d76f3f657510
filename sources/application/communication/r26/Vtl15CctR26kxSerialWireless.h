#pragma once

#include "Vtl15CctR26SerialWireless.h"
#include "Vtl15CctR26kxTaskSpooler.h"

namespace Vtl15 {

// The radio link of the R26kx: the R26 radio link whose spooler also serves the RS-232 port
// settings.
class Vtl15CctR26kxSerialWireless : public Vtl15CctR26SerialWireless
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxSerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26kxSerialWireless() override;

    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_kxSpooler; }

private:
    mutable Vtl15CctR26kxTaskSpooler m_kxSpooler;
};

} // namespace Vtl15
