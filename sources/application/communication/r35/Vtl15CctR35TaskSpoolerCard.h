#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CcoR35Card.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15IctTaskSpooler.h"

#include <memory>

namespace Vtl15 {

// The task spooler of an R35-family card read as a drive: the card session, the card files
// handler, then the card operations handler; no live handler. Runs on the transfer commander's
// thread.
class Vtl15CctR35TaskSpoolerCard : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    explicit Vtl15CctR35TaskSpoolerCard(const QString& moduleName, QObject* parent = nullptr);
    // files: the model's own card files handler (never null).
    Vtl15CctR35TaskSpoolerCard(const QString& moduleName, std::unique_ptr<Vtl15CcfR35Card> files,
                               QObject* parent);
    ~Vtl15CctR35TaskSpoolerCard() override = default;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The first handler that serves the kind; none: "operation not supported:" with the kind's
    // name and Status_OperationInvalid, stored in the operation.
    Status process(Vtl15Imo& operation) override;
    void discard() override;
    Vtl15IcsUsage* settingsController() const override;
    Vtl15IcfUsage* filesController() const override;

    Vtl15CcfR35Card& files() { return *m_files; }
    const Vtl15CcfR35Card& files() const { return *m_files; }
    // The card session, the model's own on a model's card spooler.
    Vtl15CcsR35Card& session() { return *m_session; }

protected:
    // A model's card spooler: its own card session and card files handler (neither null).
    Vtl15CctR35TaskSpoolerCard(std::unique_ptr<Vtl15CcsR35Card> session,
                               std::unique_ptr<Vtl15CcfR35Card> files, QObject* parent);

private:
    QList<Vtl15IcgBase*> handlers() const;

    std::unique_ptr<Vtl15CcsR35Card> m_session;
    std::unique_ptr<Vtl15CcfR35Card> m_files;
    mutable Vtl15CcoR35Card m_operations;
};

} // namespace Vtl15
