#pragma once

#include "Vtl15CctR26SerialUsb.h"
#include "Vtl15CctR26kxTaskSpooler.h"

namespace Vtl15 {

// The USB serial link of the R26kx: the R26 link whose spooler also serves the RS-232 port
// settings.
class Vtl15CctR26kxSerialUsb : public Vtl15CctR26SerialUsb
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxSerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26kxSerialUsb() override;

    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_kxSpooler; }

private:
    mutable Vtl15CctR26kxTaskSpooler m_kxSpooler;
};

} // namespace Vtl15
