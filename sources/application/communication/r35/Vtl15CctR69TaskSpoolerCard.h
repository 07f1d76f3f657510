#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"

namespace Vtl15 {

// The task spooler of the OQT-R69 card read as a drive: the family's card spooler with the
// OQT-R69 card session and card files handler, then the card operations handler. Runs on the
// transfer commander's thread.
class Vtl15CctR69TaskSpoolerCard : public Vtl15CctR35TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR69TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR69TaskSpoolerCard() override;

protected:
    // The OQT-R82's card spooler: its own card session and card files handler.
    Vtl15CctR69TaskSpoolerCard(std::unique_ptr<Vtl15CcsR35Card> session,
                               std::unique_ptr<Vtl15CcfR35Card> files, QObject* parent);
};

} // namespace Vtl15
