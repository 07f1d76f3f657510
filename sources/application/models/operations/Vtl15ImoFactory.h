#pragma once

#include "Vtl15Imo.h"
#include "Vtl15ImotBatch.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

// Builds and reads the few operations that the task commanders and the admiral make themselves:
// the batch of the commanders' loop, the unit disconnect (orderly at exit, "lost" after a failed
// import) and the GSM access-point read after a connect. The operation classes implement it in
// one place, so the queues need not know the concrete classes.
//
// The standard factory is set once at start-up, before the commanders are created, and read from
// any thread afterwards.
class Vtl15ImoFactory
{
public:
    virtual ~Vtl15ImoFactory() = default;

    // An empty batch.
    virtual std::unique_ptr<Vtl15ImotBatch> createBatch() const = 0;
    virtual std::unique_ptr<Vtl15Imo> createUnitDisconnect(bool lost) const = 0;
    // True when the operation is a unit disconnect; its lost flag goes to lost.
    virtual bool readUnitDisconnect(const Vtl15Imo& operation, bool* lost) const = 0;
    virtual std::unique_ptr<Vtl15Imo> createGsmApnConfigRead() const = 0;
    // True when the operation is a GSM access-point read; the address it read (as text) and the
    // port go to the two outputs.
    virtual bool readGsmApnAddress(const Vtl15Imo& operation, QString* address,
                                   quint16* port) const = 0;

    // The factory of the program; null until start-up sets it.
    static const Vtl15ImoFactory* standard();
    static void setStandard(const Vtl15ImoFactory* factory);
};

} // namespace Vtl15
