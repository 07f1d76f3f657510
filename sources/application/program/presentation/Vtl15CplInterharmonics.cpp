#include "Vtl15CplInterharmonics.h"

namespace Vtl15 {

Vtl15CplInterharmonics::Vtl15CplInterharmonics(QObject* parent)
    : Vtl15IplWireRecords(parent)
{
}

Vtl15CplInterharmonics& Vtl15CplInterharmonics::operator=(const Vtl15CplInterharmonics& other)
{
    assignFrom(other);
    return *this;
}

void Vtl15CplInterharmonics::assignUserSettings(const Vtl15CplInterharmonics& other)
{
    assignUsersFrom(other);
}

} // namespace Vtl15
