#pragma once

#include "R35ModelCard.h"
#include "Vtl15CctR18TaskSpoolerCard.h"
#include "Vtl15CmtcR18CapabilitiesCard.h"
#include "Vtl15IctR18Card.h"

namespace Vtl15 {

// The link of the OQT-R18 through its memory card seen as a drive or folder: the R18 card link
// with the R18's card capabilities and the R18 card spooler (card session, files and operations).
class Vtl15CctR18Card final
    : public R35ModelCard<Vtl15IctR18Card, Vtl15CctR18TaskSpoolerCard, Vtl15CmtcR18CapabilitiesCard>
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR18Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR18Card() override;
};

} // namespace Vtl15
