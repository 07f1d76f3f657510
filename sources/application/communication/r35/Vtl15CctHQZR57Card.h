#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctHQZR57TaskSpoolerCard.h"
#include "Vtl15IctHQZR57Card.h"

namespace Vtl15 {

// The link of the HQZ-R57 through its memory card seen as a drive or folder: the HQZ-R57 card-link
// base with the family's card capabilities and the HQZ-R57 card spooler, whose card session reads
// the card's settings.
class Vtl15CctHQZR57Card final
    : public R35ModelCard<Vtl15IctHQZR57Card, Vtl15CctHQZR57TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctHQZR57Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctHQZR57Card() override;
};

} // namespace Vtl15
