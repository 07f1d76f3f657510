#pragma once

#include "Vtl15IcgBase.h"

#include "Vtl15ImoSupported.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15IcfUsage;
class Vtl15IclUsage;
class Vtl15IcsUsage;

// Base of every task spooler: the object of a transport that hands each operation to the first
// of the model's handlers (live, session, files, other operations) that serves its kind. Runs on
// the thread of the caller (the transfer commander's); holds no lock of its own.
class Vtl15IctTaskSpooler : public QObject, public Vtl15ImoSupported
{
    Q_OBJECT

public:
    explicit Vtl15IctTaskSpooler(QObject* parent = nullptr);
    ~Vtl15IctTaskSpooler() override = default;

    QSet<Vtl15Imo::Operation> supportedOperations() const override = 0;
    // Runs the operation and stores the status in it.
    virtual Status process(Vtl15Imo& operation) = 0;
    // Discarding a running operation goes through its handler; this leaves it alone.
    virtual void discard();
    // The interfaces of the handlers, owned by the spooler; null when it has no such handler.
    virtual Vtl15IclUsage* liveController() const;
    virtual Vtl15IcsUsage* settingsController() const;
    virtual Vtl15IcfUsage* filesController() const;

protected:
    // The union of the handlers' sets.
    static QSet<Vtl15Imo::Operation> supportedByHandlers(const QList<Vtl15IcgBase*>& handlers);
    // The first handler (in the given order) whose set holds the operation's kind runs it
    // through execute; when none does, the warning "operation not supported:" with the kind and
    // Status_OperationInvalid. The status is stored in the operation either way.
    static Status processByFirstHandler(const QList<Vtl15IcgBase*>& handlers, Vtl15Imo& operation);
};

} // namespace Vtl15
