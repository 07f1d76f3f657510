#pragma once

#include "Vtl15IctR91Card.h"

namespace Vtl {

// The link of the DVX-R91 through its memory card seen as a drive or folder: the R91 family's card
// link with the DVX-R91 card spooler, whose files handler recognises and reads the card.
class Vtl15CctR91Card final : public Vtl15IctR91Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR91Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR91Card() override;
};

} // namespace Vtl
