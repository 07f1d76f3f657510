#pragma once

#include "Vtl15CccR35Batch.h"
#include "Vtl15Ict.h"

namespace Vtl15 {

class Vtl15IetR35Processor;

// The body of the batch task spoolers of the R35-family TCP links: the plain spooler (Base) and
// a batch controller on its live and files handlers, which serves Operation_Batch before any
// other handler is asked. Everything else is routed as by the plain spooler. Runs on the
// transfer commander's thread.
template <typename Base>
class R35BatchTaskSpooler : public Base
{
public:
    // transport: the owning link, not owned (null for a spooler without one); processor: the
    // handlers' exchange, not owned, null for the standard one.
    R35BatchTaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor)
        : Base(transport, processor)
        , m_batch(Base::liveHandler(), Base::files(), processor)
    {
    }

    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return m_batch.supportedOperations().unite(Base::supportedOperations());
    }
    Status process(Vtl15Imo& operation) override
    {
        if (!m_batch.supportedOperations().contains(operation.type()))
            return Base::process(operation);
        const Status status = m_batch.execute(operation);
        operation.setStatus(status);
        return status;
    }

    Vtl15CccR35Batch& batchController() { return m_batch; }

private:
    // Built after the handlers it works on, released before them.
    Vtl15CccR35Batch m_batch;
};

} // namespace Vtl15
