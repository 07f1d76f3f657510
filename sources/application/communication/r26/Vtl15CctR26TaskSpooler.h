#pragma once

#include "Vtl15CcfR26Telegram.h"
#include "Vtl15CclR26.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CcsR26RecordingLog.h"
#include "Vtl15IctTaskSpooler.h"

namespace Vtl15 {

class Vtl15Ict;

// The task spooler of the R26-family links that carry telegrams (serial USB, radio, RS-232):
// owns the model's live handler, session and file handler and hands each operation to the first
// that serves it, in this order; an operation none serves gives Status_OperationInvalid. Runs on
// the transfer commander's thread. The session checks a clock set against the analyzer's log,
// read through the spooler's file handler, and takes its settings documents from the installed
// session links (Vtl15IcsR26SessionLinks) when there are any.
class Vtl15CctR26TaskSpooler : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    // transport: the owning link, not owned (null for a spooler without one); processor: the
    // handlers' exchange, not owned, null for the standard one.
    explicit Vtl15CctR26TaskSpooler(Vtl15Ict* transport, Vtl15IetR26Processor* processor = nullptr);
    ~Vtl15CctR26TaskSpooler() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Status process(Vtl15Imo& operation) override;
    Vtl15IclUsage* liveController() const override;
    Vtl15IcsUsage* settingsController() const override;
    Vtl15IcfUsage* filesController() const override;

    Vtl15CclR26& liveHandler() { return m_live; }
    Vtl15CcsR26& session() { return m_session; }
    Vtl15CcfR26Telegram& files() { return m_files; }

protected:
    // The handlers in the order they are asked.
    virtual QList<Vtl15IcgBase*> handlers() const;

private:
    // Hands the session the installed links' documents, once there are links.
    void linkDocuments();

    mutable Vtl15CclR26 m_live;
    mutable Vtl15CcsR26 m_session;
    mutable Vtl15CcfR26Telegram m_files;
    Vtl15CcsR26RecordingLog m_log{&m_files};
    bool m_documentsLinked = false;
};

} // namespace Vtl15
