#pragma once

#include "Vtl15Ico.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15Ict;

// The other-operations handler of the R18 over a link that carries telegrams, and of its card:
// the R18 has none of the family's other operations, so it takes nothing. Runs on the transfer
// commander's thread.
class Vtl15CcoR18 : public Vtl15Ico
{
    Q_OBJECT

public:
    // The arguments of the family's handlers, unused.
    explicit Vtl15CcoR18(Vtl15Ict* transport = nullptr, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcoR18() override;

    // The empty set.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // "invalid operation:" with the kind and Status_ArgumentInvalid, whatever the operation.
    Status process(Vtl15Imo& operation) override;
};

} // namespace Vtl15
