#include "Vtl15IctJmvR91Card.h"

namespace Vtl {

Vtl15IctJmvR91Card::Vtl15IctJmvR91Card(const QString& moduleId, QObject* parent)
    : Vtl15::Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctJmvR91Card::~Vtl15IctJmvR91Card() = default;

} // namespace Vtl
