#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15Cps;
class Vtl15IcgMainModule;
class Vtl15ImgModuleDescription;
} // namespace Vtl15

namespace Vtl {
namespace wizards {

// The analyzer models the wizard offers (the installed ones without the simulated models and the
// R57 family), found by the module-description name its analyzer field holds.
QList<Vtl15::Vtl15IcgMainModule*> wizardModules();
// Null for a name no offered model has.
const Vtl15::Vtl15ImgModuleDescription* wizardModelDescription(const QString& name);
// Sets the analyzer model of all four points; a name no offered model has leaves them alone.
void setWizardModel(Vtl15::Vtl15Cps& document, const QString& name);
// Whether the model records by the micro-installation norms (the models with an additional
// averaging period).
bool supportsMicroinstallations(const QString& name);

} // namespace wizards
} // namespace Vtl
