#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"

namespace Vtl15 {

// The task spooler of the OQT-R43 card read as a drive: the family's card spooler with the
// OQT-R43 card session and card files handler, then the card operations handler. Runs on the
// transfer commander's thread.
class Vtl15CctR43TaskSpoolerCard final : public Vtl15CctR35TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR43TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR43TaskSpoolerCard() override;
};

} // namespace Vtl15
