#pragma once

#include "Vtl15CmtcR18CapabilitiesCard.h"
#include "Vtl15IctR18Card.h"

namespace Vtl15 {

class Vtl15CctR18TaskSpoolerCard;

// The link of the OQT-R18 through its memory card seen as a drive or folder: the R18 card link
// with the R18's card capabilities and the R18 card spooler (card session, files and operations).
class Vtl15CctR18Card final : public Vtl15IctR18Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR18Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR18Card() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_r18Capabilities; }

private:
    // spooler: made for this link, owned from here on.
    Vtl15CctR18Card(const QString& moduleId, Vtl15CctR18TaskSpoolerCard* spooler, QObject* parent);

    Vtl15CmtcR18CapabilitiesCard m_r18Capabilities;
};

} // namespace Vtl15
