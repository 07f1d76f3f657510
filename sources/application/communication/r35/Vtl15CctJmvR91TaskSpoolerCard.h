#pragma once

#include "Vtl15CctR57TaskSpoolerCard.h"

namespace Vtl {

// The task spooler of the JMV-R91 card read as a drive: the OQT-R57 card spooler (its card
// session) whose every file operation goes to the JMV-R91 card files handler. Runs on the transfer
// commander's thread.
class Vtl15CctJmvR91TaskSpoolerCard final : public Vtl15::Vtl15CctR57TaskSpoolerCard
{
    Q_OBJECT

public:
    explicit Vtl15CctJmvR91TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctJmvR91TaskSpoolerCard() override;
};

} // namespace Vtl
