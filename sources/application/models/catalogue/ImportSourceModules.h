#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IeimImportStrategyFactory;

// The import-strategy factory of the first installed model (in installation order) whose probe
// accepts the source; null when none does. The lookup the importer thread is given in the
// program. Probes write and remove scratch archives; call it on the importer thread.
const Vtl15IeimImportStrategyFactory* importStrategyFactoryForSource(const QString& sourcePath);

} // namespace Vtl15
