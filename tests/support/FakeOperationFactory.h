#pragma once

#include "FakeOperation.h"

#include "Vtl15ImoFactory.h"

namespace VtlTest {

// The commanders' operations for tests: FakeBatch batches, a disconnect that carries its lost
// flag, a GSM access-point read that a spooler fills with an address and a port.
class FakeOperationFactory final : public Vtl15::Vtl15ImoFactory
{
public:
    // The disconnect operation (kind 3) with its flag.
    class Disconnect final : public FakeOperation
    {
    public:
        explicit Disconnect(bool lost)
            : FakeOperation(Operation_Disconnect, lost ? 1 : 0)
            , m_lost(lost)
        {
        }
        Vtl15::Vtl15Imo* clone() const override { return new Disconnect(*this); }
        bool isLost() const { return m_lost; }

    private:
        bool m_lost;
    };

    // The GSM access-point read (kind 46).
    class GsmApnRead final : public FakeOperation
    {
    public:
        GsmApnRead()
            : FakeOperation(Operation_GsmApnConfigRead)
        {
        }
        Vtl15::Vtl15Imo* clone() const override { return new GsmApnRead(*this); }
        QString address;
        quint16 port = 0;
    };

    std::unique_ptr<Vtl15::Vtl15ImotBatch> createBatch() const override;
    std::unique_ptr<Vtl15::Vtl15Imo> createUnitDisconnect(bool lost) const override;
    bool readUnitDisconnect(const Vtl15::Vtl15Imo& operation, bool* lost) const override;
    std::unique_ptr<Vtl15::Vtl15Imo> createGsmApnConfigRead() const override;
    bool readGsmApnAddress(const Vtl15::Vtl15Imo& operation, QString* address,
                           quint16* port) const override;
};

} // namespace VtlTest
