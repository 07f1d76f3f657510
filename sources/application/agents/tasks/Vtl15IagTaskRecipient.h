#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15ImoSupported.h"

namespace Vtl15 {

// Whatever takes analyzer tasks: the task admiral and each of its commanders.
class Vtl15IagTaskRecipient : public Vtl15ImoSupported
{
public:
    ~Vtl15IagTaskRecipient() override = default;

    // Takes the task for processing; false when it cannot be run. Callable from any thread.
    virtual bool queueTask(const Vtl15CmgTask& task) = 0;
    // Drops every queued task and aborts the running one.
    virtual void discardTasks() = 0;
    // Stops the work for good; returns after a bounded wait.
    virtual void shutdown() = 0;
};

} // namespace Vtl15
