#pragma once

#include "Vtl15CctR57TaskSpoolerCard.h"

namespace Vtl {

// The task spooler of the DVX-R91 card read as a drive: the OQT-R57 card spooler (its card
// session) whose every file operation goes to the DVX-R91 card files handler. Runs on the transfer
// commander's thread.
class Vtl15CctR91TaskSpoolerCard final : public Vtl15::Vtl15CctR57TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR91TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR91TaskSpoolerCard() override;
};

} // namespace Vtl
