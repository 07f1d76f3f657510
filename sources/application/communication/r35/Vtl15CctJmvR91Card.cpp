#include "Vtl15CctJmvR91Card.h"

#include "Vtl15CctJmvR91TaskSpoolerCard.h"

namespace Vtl {

Vtl15CctJmvR91Card::Vtl15CctJmvR91Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR91Card(moduleId, std::make_unique<Vtl15CctJmvR91TaskSpoolerCard>(moduleId), parent)
{
}

Vtl15CctJmvR91Card::~Vtl15CctJmvR91Card() = default;

} // namespace Vtl
