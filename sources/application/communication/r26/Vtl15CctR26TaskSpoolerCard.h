#pragma once

#include "Vtl15CcfR26Card.h"
#include "Vtl15CcsR26Card.h"
#include "Vtl15IctTaskSpooler.h"

#include <atomic>
#include <memory>

namespace Vtl15 {

// The task spooler of an R26-family card read as a drive: the card session, then the card files
// handler, which also answers the session's disk size; no live handler. The session's documents
// come from the installed session links. Runs on the transfer commander's thread.
class Vtl15CctR26TaskSpoolerCard : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    // unit: where the card is (the card link's present card); null refuses every file operation.
    Vtl15CctR26TaskSpoolerCard(const QString& moduleName,
                               std::shared_ptr<const Vtl15IefCardUnit> unit,
                               QObject* parent = nullptr);
    ~Vtl15CctR26TaskSpoolerCard() override = default;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The first handler that serves the kind; none: "operation not supported:" and
    // Status_OperationInvalid, stored in the operation.
    Status process(Vtl15Imo& operation) override;
    Vtl15IcsUsage* settingsController() const override;
    Vtl15IcfUsage* filesController() const override;

    Vtl15CcsR26Card& session() { return m_session; }
    Vtl15CcfR26Card& files() { return m_files; }

private:
    QList<Vtl15IcgBase*> handlers() const;
    // Hands the session the documents of its module once the session links are installed.
    void linkDocuments() const;

    mutable Vtl15CcfR26Card m_files;
    mutable Vtl15CcsR26Card m_session;
    // Asked on the commander's thread and by the users of the settings controller.
    mutable std::atomic<bool> m_documentsLinked{false};
};

} // namespace Vtl15
