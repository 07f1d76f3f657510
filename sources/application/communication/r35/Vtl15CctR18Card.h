#pragma once

#include "Vtl15CctR35Card.h"
#include "Vtl15CmtcR18CapabilitiesCard.h"

namespace Vtl15 {

// The link of the OQT-R18 through its memory card seen as a drive or folder: the R35 card link
// that recognises, reads and opens the card with the OQT-R18 card files handler and its
// identification file, and the R18's card capabilities.
class Vtl15CctR18Card final : public Vtl15CctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15CctR18Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR18Card() override = default;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_r18Capabilities; }

private:
    Vtl15CmtcR18CapabilitiesCard m_r18Capabilities;
};

} // namespace Vtl15
