#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR57TaskSpoolerCard.h"
#include "Vtl15IctR57Card.h"

namespace Vtl15 {

// The link of the OQT-R57 through its memory card seen as a drive or folder: the OQT-R57 card-link
// base with the family's card capabilities and the OQT-R57 card spooler, whose card session reads
// the card's settings.
class Vtl15CctR57Card final : public R35ModelCard<Vtl15IctR57Card, Vtl15CctR57TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR57Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR57Card() override;
};

} // namespace Vtl15
