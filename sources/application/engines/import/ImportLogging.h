#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the import; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcImport)
// The wall times of the import's steps; off by default, apart from the import's traces.
Q_DECLARE_LOGGING_CATEGORY(lcImportStamps)

namespace Vtl15 {

class Vtl15ImimImportContex;

// Writes the trace line "l:<line> <signature>" of an import step to the application's log: to
// the context's line sink when the import driver gave one, else to the import's debug category
// (a trace, not a fault). The context may be null.
void importTrace(const Vtl15ImimImportContex* context, int line, const char* signature);

} // namespace Vtl15
