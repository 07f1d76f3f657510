#pragma once

namespace Vtl15 {

// Answers the application core's questions about a model (ModelRoles, FirmwareRequirements)
// from the installed main modules: the features' simulator flag and full-support firmware,
// the validator's serial rules and the description's analysis file family. Installed once at
// start-up, after the models; a model that is not installed keeps the built-in answers.
void installCatalogueLookups();

} // namespace Vtl15
