#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR35TaskSpoolerCard.h"
#include "Vtl15IctR35Card.h"

namespace Vtl15 {

// The link of the OQT-R35 (and its variants) through its memory card seen as a drive or folder:
// the family's card link with the R35 card capabilities and the R35 card spooler (card session,
// files and operations).
class Vtl15CctR35Card final : public R35ModelCard<Vtl15IctR35Card, Vtl15CctR35TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR35Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR35Card() override;
};

} // namespace Vtl15
