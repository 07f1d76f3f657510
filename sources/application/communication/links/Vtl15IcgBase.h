#pragma once

#include "Vtl15Imo.h"
#include "Vtl15ImoSupported.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>

#include <atomic>

namespace Vtl15 {

// Base of every operation handler: turns one operation into telegrams on the thread that runs
// the task (the transfer or import commander). Another thread may ask it to discard the running
// operation; execute then reports Status_Dequeued whatever the handler ended with.
class Vtl15IcgBase : public QObject, public Vtl15ImoSupported
{
    Q_OBJECT

public:
    explicit Vtl15IcgBase(QObject* parent = nullptr);
    ~Vtl15IcgBase() override = default;

    // Runs process and stores the result in the operation's status: Status_Dequeued (with the
    // debug line "Operation discarded:") when a discard came in meanwhile.
    Status execute(Vtl15Imo& operation);

    // The set of operation kinds the handler serves.
    QSet<Vtl15Imo::Operation> supportedOperations() const override = 0;
    // The handler's work on one operation; the status it returns is what execute stores.
    virtual Status process(Vtl15Imo& operation) = 0;
    // Safe from any thread; the running process polls isDiscarded at its waiting points.
    virtual void setDiscarded(bool discarded);

    bool isDiscarded() const { return m_discarded.load(); }

private:
    std::atomic<bool> m_discarded{false};
};

} // namespace Vtl15
