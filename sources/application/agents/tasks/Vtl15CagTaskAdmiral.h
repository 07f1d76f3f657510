#pragma once

#include "Vtl15IagTaskRecipient.h"

#include "Vtl15CmgTask.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15IagTaskCommander;

// The one entry point for analyzer work: refuses tasks that cannot run, routes every other task
// to the commander that supports its operation and relays the commanders' completions as
// signalTaskCompleted. Lives in the GUI thread; queueTask may be called from any thread.
class Vtl15CagTaskAdmiral : public QObject,
                            public Vtl15IagTaskRecipient,
                            public Vtl15IagSingleton<Vtl15CagTaskAdmiral>
{
    Q_OBJECT
    friend class Vtl15IagSingleton<Vtl15CagTaskAdmiral>;

public:
    ~Vtl15CagTaskAdmiral() override = default;

    // The union of both commanders' sets.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // False with a warning for an unauthorised unit, a task without operation or an operation
    // no commander supports; otherwise the chosen commander's answer (transfer side first).
    bool queueTask(const Vtl15CmgTask& task) override;
    // The import commander's discard, then the transfer commander's.
    void discardTasks() override;
    // Discards all work, then stops the import and the transfer commander.
    void shutdown() override;

    // Null while that side has no commander.
    Vtl15IagTaskCommander* transferCommander() const { return m_transferCommander; }
    Vtl15IagTaskCommander* importCommander() const { return m_importCommander; }

signals:
    void signalTaskCompleted(Vtl15::Vtl15CmgTask task);

protected:
    // Routes to the given commanders (not owned; either may be null) and relays their
    // completions.
    Vtl15CagTaskAdmiral(Vtl15IagTaskCommander* transferCommander,
                        Vtl15IagTaskCommander* importCommander);

private:
    Vtl15CagTaskAdmiral();

    void relay(Vtl15IagTaskCommander* commander);

    Vtl15IagTaskCommander* m_transferCommander = nullptr;
    Vtl15IagTaskCommander* m_importCommander = nullptr;
};

} // namespace Vtl15
