/*
 * Makes the fake operations and recognises them again by their concrete type, so values can be
 * read only from an operation of this factory's own classes. A disconnect carries its flag from
 * creation, while an access-point read starts with port 0 and is filled later by
 * FakeSpooler::process().
 */
#include "FakeOperationFactory.h"

#include "FakeBatch.h"

namespace VtlTest {

std::unique_ptr<Vtl15::Vtl15ImotBatch> FakeOperationFactory::createBatch() const
{
    return std::make_unique<FakeBatch>();
}

std::unique_ptr<Vtl15::Vtl15Imo> FakeOperationFactory::createUnitDisconnect(bool lost) const
{
    return std::make_unique<Disconnect>(lost);
}

bool FakeOperationFactory::readUnitDisconnect(const Vtl15::Vtl15Imo& operation, bool* lost) const
{
    const auto* disconnect = dynamic_cast<const Disconnect*>(&operation);
    // Any other operation type returns false and leaves *lost as it was.
    if (!disconnect)
        return false;
    *lost = disconnect->isLost();
    return true;
}

std::unique_ptr<Vtl15::Vtl15Imo> FakeOperationFactory::createGsmApnConfigRead() const
{
    return std::make_unique<GsmApnRead>();
}

bool FakeOperationFactory::readGsmApnAddress(const Vtl15::Vtl15Imo& operation, QString* address,
                                             quint16* port) const
{
    const auto* read = dynamic_cast<const GsmApnRead*>(&operation);
    if (!read)
        return false;
    *address = read->address;
    *port = read->port;
    return true;
}

} // namespace VtlTest
