#pragma once

#include "R91ModelCard.h"
#include "Vtl15CctJmvR91TaskSpoolerCard.h"
#include "Vtl15IctJmvR91Card.h"

namespace Vtl {

// The link of the JMV-R91 through its memory card seen as a drive or folder: the R91 family's card
// link (its own reader) with the family's card capabilities and the JMV-R91 card spooler, whose files handler
// recognises and reads the card.
class Vtl15CctJmvR91Card final
    : public R91ModelCard<Vtl15IctJmvR91Card, Vtl15CctJmvR91TaskSpoolerCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctJmvR91Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctJmvR91Card() override;
};

} // namespace Vtl
