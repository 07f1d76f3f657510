#pragma once

#include "Vtl15CctR69TaskSpoolerCard.h"

namespace Vtl15 {

// The task spooler of the OQT-R82 card read as a drive: the OQT-R69 card spooler with the
// OQT-R82 card session and card files handler in place of the OQT-R69 ones. Runs on the transfer
// commander's thread.
class Vtl15CctR82TaskSpoolerCard final : public Vtl15CctR69TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctR82TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR82TaskSpoolerCard() override;
};

} // namespace Vtl15
