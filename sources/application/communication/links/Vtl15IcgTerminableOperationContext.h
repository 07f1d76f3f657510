#pragma once

#include <QtCore/QMutex>

#include <atomic>

namespace Vtl15 {

// State of a long operation that another thread may end: the operation runs between begin and
// end and polls isTerminated; terminate from another thread takes effect only while it runs.
class Vtl15IcgTerminableOperationContext
{
public:
    Vtl15IcgTerminableOperationContext() = default;
    Vtl15IcgTerminableOperationContext(const Vtl15IcgTerminableOperationContext&) = delete;
    Vtl15IcgTerminableOperationContext&
    operator=(const Vtl15IcgTerminableOperationContext&) = delete;
    virtual ~Vtl15IcgTerminableOperationContext() = default;

    // setTerminated with true.
    virtual void terminate();
    // Stores the flag only while the operation is active; returns whether it was stored.
    virtual bool setTerminated(bool terminated);

    bool isActive() const { return m_active.load(); }
    bool isTerminated() const { return m_terminated.load(); }

protected:
    // Active, not terminated.
    void begin();
    // Neither terminated nor active.
    void end();
    // Held for the whole operation by the one that runs it (the uploads try-lock it).
    QMutex* operationMutex() { return &m_operationMutex; }

private:
    QMutex m_operationMutex;
    // Orders begin, end and setTerminated, so a late request cannot outlive the operation.
    QMutex m_flagMutex;
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_terminated{false};
};

} // namespace Vtl15
