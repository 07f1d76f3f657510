#include "Vtl15IctR18Card.h"

namespace Vtl15 {

Vtl15IctR18Card::Vtl15IctR18Card(const QString& moduleId,
                                 std::unique_ptr<Vtl15IctTaskSpooler> spooler,
                                 const Vtl15CcfR35Card& files, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::move(spooler), files, parent)
{
}

Vtl15IctR18Card::~Vtl15IctR18Card() = default;

} // namespace Vtl15
