#pragma once

#include "R91ModelCard.h"
#include "Vtl15CctR91psTaskSpoolerCard.h"
#include "Vtl15IctR91psCard.h"

namespace Vtl {

// The link of the DVX-R91-PS through its memory card seen as a drive or folder: the R91 family's card
// link (its own reader) with the family's card capabilities and the DVX-R91-PS card spooler, whose files handler
// recognises and reads the card.
class Vtl15CctR91psCard final : public R91ModelCard<Vtl15IctR91psCard, Vtl15CctR91psTaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR91psCard(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR91psCard() override;
};

} // namespace Vtl
