#pragma once

#include "Vtl15IagSingleton.h"
#include "Vtl15Imd.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcgMainModule;

// The installed models: their main modules in installation order, found by module name or by an
// analyzer's descriptor. The modules are installed on the GUI thread at start-up and never
// deleted; the lookups may be called from any thread.
//
// The creation of the per-model modules in their fixed order comes with the models.
class Vtl15CagModuleFactory : public QObject, public Vtl15IagSingleton<Vtl15CagModuleFactory>
{
    Q_OBJECT

public:
    // An empty factory; the program's own is instance().
    Vtl15CagModuleFactory();
    ~Vtl15CagModuleFactory() override = default;

    // Logs "<Module Factory> installing module:" with its module name, installs it and appends
    // it; null writes "unable to install NULL module" and does nothing else. Not owned.
    void installModule(Vtl15IcgMainModule* module);
    // Takes a module out of the list again (its owner deletes it).
    void removeModule(Vtl15IcgMainModule* module);

    QList<Vtl15IcgMainModule*> modules() const;
    // The module whose description's moduleId equals the name, else null.
    Vtl15IcgMainModule* moduleByName(const QString& name) const;
    // moduleByName of the descriptor's module field.
    Vtl15IcgMainModule* moduleForAnalyzer(const Vtl15Imd& descriptor) const;
    // A module whose analyzer validator accepts the descriptor's serial number: the module the
    // descriptor names when it accepts it (prefixes of serial numbers overlap between models),
    // else the first that does. An invalid descriptor: "descriptor not valid." and null.
    Vtl15IcgMainModule* moduleAcceptingAnalyzer(const Vtl15Imd& descriptor) const;
    // The first module, in installation order, whose import-strategy factory accepts the source
    // (each factory's trial import examines it; modules without one are skipped); else null.
    // The trials write and remove scratch archives: call it on the importer thread.
    Vtl15IcgMainModule* moduleForImport(const QString& sourcePath) const;
    // The models the screens offer, in installation order: the modules without the simulated
    // analyzers and without the Linux meters (the R57 family), whose analyzer features answer so.
    QList<Vtl15IcgMainModule*> listedModules() const;
    // The modules without the simulated analyzers, in installation order.
    QList<Vtl15IcgMainModule*> modulesWithoutSimulators() const;

private:
    QList<Vtl15IcgMainModule*> modulesWithout(bool linuxMeters) const;

    mutable QReadWriteLock m_lock;
    QList<Vtl15IcgMainModule*> m_modules;
};

} // namespace Vtl15
