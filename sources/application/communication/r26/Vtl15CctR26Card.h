#pragma once

#include "Vtl15CctR26TaskSpoolerCard.h"
#include "Vtl15CmtcR26CapabilitiesCard.h"
#include "Vtl15IctR26Card.h"

namespace Vtl15 {

// The card link of the R26-family models: the family's card transport with the card's
// capabilities and the card task spooler, whose handlers work on the card this link opened.
// Owned by the model's device store.
class Vtl15CctR26Card : public Vtl15IctR26Card
{
    Q_OBJECT

public:
    explicit Vtl15CctR26Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR26Card() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }

private:
    Vtl15CmtcR26CapabilitiesCard m_capabilities;
    mutable Vtl15CctR26TaskSpoolerCard m_spooler;
};

} // namespace Vtl15
