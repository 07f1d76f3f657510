#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"
#include "Vtl15CmtcR35CapabilitiesCard.h"

#include <type_traits>

namespace Vtl15 {

// The body of the per-model card links of the R35 family: the model's card-link base (Link,
// which holds the model's identification-file reader), then the card capabilities, then the
// model's card spooler built with the module name; destroyed in reverse. The concrete links name
// the classes. Owned by the model's device store.
template <typename Link, typename Spooler, typename Capabilities = Vtl15CmtcR35CapabilitiesCard>
class R35ModelCard : public Link
{
public:
    // moduleId: the model's module name, given to the link base and to the card spooler.
    R35ModelCard(const QString& moduleId, QObject* parent)
        : Link(moduleId, parent)
        , m_spooler(moduleId)
    {
    }

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return &m_spooler; }

    Spooler& spooler() { return m_spooler; }
    const Spooler& spooler() const { return m_spooler; }

protected:
    // The session of a family card spooler; a spooler of another kind has none to ask.
    const Vtl15CcsR35Card* cardSession() const override
    {
        if constexpr (std::is_base_of_v<Vtl15CctR35TaskSpoolerCard, Spooler>)
            return &m_spooler.session();
        else
            return nullptr;
    }

private:
    Capabilities m_capabilities;
    mutable Spooler m_spooler;
};

} // namespace Vtl15
