#pragma once

#include "Vtl15CctR35Card.h"

namespace Vtl15 {

// The link of the OQT-R69 through its memory card seen as a drive or folder: the R35 card link with
// the OQT-R69 card spooler: its card session reads the card's settings, the identification file of
// its card files handler recognises the card.
class Vtl15CctR69Card final : public Vtl15CctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR69Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR69Card() override = default;
};

} // namespace Vtl15
