#include "Vtl15CctR18Card.h"

#include "Vtl15CctR18TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR18Card::Vtl15CctR18Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR18Card(moduleId, new Vtl15CctR18TaskSpoolerCard(moduleId), parent)
{
}

Vtl15CctR18Card::Vtl15CctR18Card(const QString& moduleId, Vtl15CctR18TaskSpoolerCard* spooler,
                                 QObject* parent)
    : Vtl15IctR18Card(moduleId, std::unique_ptr<Vtl15IctTaskSpooler>(spooler), spooler->files(),
                      parent)
{
}

Vtl15CctR18Card::~Vtl15CctR18Card() = default;

} // namespace Vtl15
