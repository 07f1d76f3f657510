#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"

namespace Vtl {

// The task spooler of the DVX-R91-PS card read as a drive: the card spooler of the family whose
// every file operation goes to the DVX-R91-PS card files handler. Runs on the transfer commander's
// thread.
class Vtl15CctR91psTaskSpoolerCard final : public Vtl15::Vtl15CctR35TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR91psTaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR91psTaskSpoolerCard() override;
};

} // namespace Vtl
