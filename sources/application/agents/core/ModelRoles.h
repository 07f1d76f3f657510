#pragma once

#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

// What the application core asks of a model by its module identifier: whether it is a simulated
// analyzer or of the R57 family (both left out of the lists the screens offer), and the rules of
// its serial numbers (the simulators' serials are made from them).
struct ModelRoles
{
    bool simulator = false;
    bool r57Family = false;
    // The validator's pattern, for example "SB[0-9][0-9][0-9][0-9]"; empty when unknown.
    QString serialPattern;
    int serialLength = 6;
    // The analysis file type of the model's family ("%1 files (*.%2)" in the file dialogs);
    // empty when the model has none.
    QString familyName;
    QString familyKey;
};

// The model catalogue installs its lookup at start-up. Until then (and for the models it does
// not know) the built-in rows answer: the simulators "OQT-R18P" and "OQT-R69P", the R57 family
// the Linux meters of the model facts (names compared without case), no serial pattern.
using ModelRolesLookup = std::function<ModelRoles(const QString& moduleId)>;
void setModelRolesLookup(const ModelRolesLookup& lookup);
ModelRoles modelRoles(const QString& moduleId);
// The built-in rows alone.
ModelRoles builtInModelRoles(const QString& moduleId);

} // namespace Vtl15
