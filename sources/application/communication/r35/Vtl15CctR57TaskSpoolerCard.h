#pragma once

#include "Vtl15CcfR57Card.h"
#include "Vtl15CctR35TaskSpoolerCard.h"

namespace Vtl15 {

// The task spooler of the OQT-R57 card read as a drive: the family's card spooler with the
// OQT-R57 card session and card files handler, then the card operations handler. Runs on the
// transfer commander's thread.
class Vtl15CctR57TaskSpoolerCard : public Vtl15CctR35TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR57TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR57TaskSpoolerCard() override;

protected:
    // The R91 meters' card spoolers: the OQT-R57 card session with the meter's own card files
    // handler (never null).
    Vtl15CctR57TaskSpoolerCard(const QString& moduleName, std::unique_ptr<Vtl15CcfR57Card> files,
                               QObject* parent);
};

} // namespace Vtl15
