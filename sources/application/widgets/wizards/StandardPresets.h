#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Vtl {
namespace wizards {

// The wizard's "standard" recording of each analyzer model that has one, keyed by the model name
// of the wizard's analyzer field: the built-in settings file loaded (the R26 variants share the
// R26 file, the R35 variants the R35 file) and the clamps type set after loading it (1 the first
// clamp model, 16 automatic recognition). Models without a row have no standard recording.
const QMap<QString, QString>& standardPresetFiles();
const QMap<QString, int>& standardPresetClampsTypes();

// Makes the wizard's built-in settings files (":/settings/<model>/...") readable; once is enough,
// more calls do no harm. The tables above call it.
void registerPresetResources();

} // namespace wizards
} // namespace Vtl
