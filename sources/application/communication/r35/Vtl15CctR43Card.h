#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR43TaskSpoolerCard.h"
#include "Vtl15IctR43Card.h"

namespace Vtl15 {

// The link of the OQT-R43 through its memory card seen as a drive or folder: the OQT-R43 card-link
// base with the family's card capabilities and the OQT-R43 card spooler, whose card session reads
// the card's settings.
class Vtl15CctR43Card final : public R35ModelCard<Vtl15IctR43Card, Vtl15CctR43TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR43Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR43Card() override;
};

} // namespace Vtl15
