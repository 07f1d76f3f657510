#pragma once

#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CcoR35.h"
#include "Vtl15CcsR35.h"
#include "Vtl15IctTaskSpooler.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace Vtl15 {

class Vtl15Ict;

// The task spooler of the R35-family links that carry telegrams (serial USB, radio, TCP): owns
// the model's handlers and hands each operation to the first that serves it, in the order live,
// session, files, other operations. Runs on the transfer commander's thread.
class Vtl15CctR35TaskSpooler : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    // transport: the owning link, not owned (null for a spooler without one); processor: the
    // handlers' exchange, not owned, null for the standard one.
    explicit Vtl15CctR35TaskSpooler(Vtl15Ict* transport, Vtl15IetR35Processor* processor = nullptr);
    ~Vtl15CctR35TaskSpooler() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Status process(Vtl15Imo& operation) override;
    Vtl15IclUsage* liveController() const override;
    Vtl15IcsUsage* settingsController() const override;
    Vtl15IcfUsage* filesController() const override;

    Vtl15CclR35& liveHandler() { return m_live; }
    Vtl15CcsR35& session() { return m_session; }
    Vtl15CcfR35& files() { return m_files; }
    Vtl15CcoR35& operations() { return m_operations; }

private:
    QList<Vtl15IcgBase*> handlers() const;

    mutable Vtl15CclR35 m_live;
    mutable Vtl15CcsR35 m_session;
    mutable Vtl15CcfR35 m_files;
    mutable Vtl15CcoR35 m_operations;
    // The handler of each kind the spooler serves, and those kinds.
    QHash<Vtl15Imo::Operation, Vtl15IcgBase*> m_handlerOf;
    QSet<Vtl15Imo::Operation> m_supported;
};

} // namespace Vtl15
