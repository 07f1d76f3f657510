#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR64TaskSpoolerCard.h"
#include "Vtl15IctR64Card.h"

namespace Vtl15 {

// The link of the OQT-R64 through its memory card seen as a drive or folder: the OQT-R64 card-link
// base with the family's card capabilities and the OQT-R64 card spooler, whose card session reads
// the card's settings.
class Vtl15CctR64Card final : public R35ModelCard<Vtl15IctR64Card, Vtl15CctR64TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR64Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR64Card() override;
};

} // namespace Vtl15
