#pragma once

#include "Vtl15CcoR26kx.h"
#include "Vtl15CctR26TaskSpooler.h"

namespace Vtl15 {

// The task spooler of the R26kx links: the R26 handlers and, asked last, the serial-port
// settings handler built on the spooler's link.
class Vtl15CctR26kxTaskSpooler : public Vtl15CctR26TaskSpooler
{
    Q_OBJECT

public:
    explicit Vtl15CctR26kxTaskSpooler(Vtl15Ict* transport,
                                      Vtl15IetR26Processor* processor = nullptr);
    ~Vtl15CctR26kxTaskSpooler() override;

    Vtl15CcoR26kx& portSettings() { return m_portSettings; }

protected:
    QList<Vtl15IcgBase*> handlers() const override;

private:
    mutable Vtl15CcoR26kx m_portSettings;
};

} // namespace Vtl15
