#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR69TaskSpoolerCard.h"
#include "Vtl15IctR69Card.h"

namespace Vtl15 {

// The link of the OQT-R69 through its memory card seen as a drive or folder: the OQT-R69 card-link
// base with the family's card capabilities and the OQT-R69 card spooler, whose card session reads
// the card's settings.
class Vtl15CctR69Card final : public R35ModelCard<Vtl15IctR69Card, Vtl15CctR69TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR69Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR69Card() override;
};

} // namespace Vtl15
