#pragma once

#include "Vtl15CcfR18Card.h"
#include "Vtl15CcoR18Card.h"
#include "Vtl15CcsR18Card.h"
#include "Vtl15IctTaskSpooler.h"

namespace Vtl15 {

// The task spooler of the OQT-R18 card read as a drive: the R18 card session, card files handler
// and card operations handler, asked in this order; no live handler. Runs on the transfer
// commander's thread.
class Vtl15CctR18TaskSpoolerCard final : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    explicit Vtl15CctR18TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR18TaskSpoolerCard() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The first handler that serves the kind; none: "operation not supported:" with the kind's
    // name and Status_OperationInvalid, stored in the operation.
    Status process(Vtl15Imo& operation) override;
    void discard() override;
    Vtl15IcsUsage* settingsController() const override { return &m_session; }
    Vtl15IcfUsage* filesController() const override { return &m_files; }

    Vtl15CcsR18Card& session() { return m_session; }
    Vtl15CcfR18Card& files() { return m_files; }
    const Vtl15CcfR18Card& files() const { return m_files; }

private:
    QList<Vtl15IcgBase*> handlers() const { return {&m_session, &m_files, &m_operations}; }

    mutable Vtl15CcsR18Card m_session;
    mutable Vtl15CcfR18Card m_files;
    mutable Vtl15CcoR18Card m_operations;
};

} // namespace Vtl15
