#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR82TaskSpoolerCard.h"
#include "Vtl15IctR82Card.h"

namespace Vtl15 {

// The link of the OQT-R82 through its memory card seen as a drive or folder: the OQT-R82 card-link
// base with the family's card capabilities and the OQT-R82 card spooler, whose card session reads
// the card's settings.
class Vtl15CctR82Card final : public R35ModelCard<Vtl15IctR82Card, Vtl15CctR82TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR82Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR82Card() override;
};

} // namespace Vtl15
