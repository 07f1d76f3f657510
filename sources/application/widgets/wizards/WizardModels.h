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

// The analyzer models the wizard offers, found by the module-description name its analyzer field
// holds: the listed ones (the installed ones without the simulated models and the Linux meters)
// and, after them, the model of the connected analyzer when the list leaves it out but it takes
// recording settings (a simulator), so that the settings made for it can be sent to it.
QList<Vtl15::Vtl15IcgMainModule*> wizardModules();
// The description name of the connected analyzer's model when the wizard offers it; empty without
// an analyzer or for a model that takes no recording settings.
QString connectedWizardModel();
// Null for a name no offered model has.
const Vtl15::Vtl15ImgModuleDescription* wizardModelDescription(const QString& name);
// Sets the analyzer model of all four points; a name no offered model has leaves them alone.
void setWizardModel(Vtl15::Vtl15Cps& document, const QString& name);
// Whether the model records by the micro-installation norms (the models with an additional
// averaging period).
bool supportsMicroinstallations(const QString& name);

} // namespace wizards
} // namespace Vtl
