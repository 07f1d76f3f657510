#pragma once

#include "Vtl15Ict.h"
#include "Vtl15IctTaskSpooler.h"

namespace Vtl15 {

class Vtl15IetR35Processor;

// The body of the per-model task spoolers of the R35-family links that carry telegrams: owns
// the model's live, session, files and other-operations handlers (built in this order,
// released in reverse) and hands each operation to the first that serves it, in that order.
// The concrete spoolers name the classes. Runs on the transfer commander's thread.
template <typename Live, typename Session, typename Files, typename Operations>
class R35ModelTaskSpooler : public Vtl15IctTaskSpooler
{
public:
    // transport: the owning link, not owned (null for a spooler without one); processor: the
    // handlers' exchange, not owned, null for the standard one.
    R35ModelTaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
        : m_live(processor)
        , m_session(transport ? transport->name() : QString(), processor)
        , m_files(processor)
        , m_operations(transport, processor)
    {
    }

    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return supportedByHandlers(handlers());
    }
    Status process(Vtl15Imo& operation) override
    {
        return processByFirstHandler(handlers(), operation);
    }
    Vtl15IclUsage* liveController() const override { return &m_live; }
    Vtl15IcsUsage* settingsController() const override { return &m_session; }
    Vtl15IcfUsage* filesController() const override { return &m_files; }

    Live& liveHandler() { return m_live; }
    Session& session() { return m_session; }
    Files& files() { return m_files; }
    Operations& operations() { return m_operations; }

private:
    QList<Vtl15IcgBase*> handlers() const { return {&m_live, &m_session, &m_files, &m_operations}; }

    mutable Live m_live;
    mutable Session m_session;
    mutable Files m_files;
    mutable Operations m_operations;
};

} // namespace Vtl15
