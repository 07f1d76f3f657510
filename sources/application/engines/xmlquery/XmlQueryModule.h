#pragma once

#include <QtCore/QString>

// The entry of the XML query module, which the file-type checks load when they first run a query
// (the query engine's library is large and nothing else needs it, so the program does not load it
// at its start). Resolved by this name.
#define VTL_XMLQUERY_ENTRY "vtlXmlQueryGives"

namespace Vtl15 {

// The entry's type: xmlQueryGives (XmlRootQuery.h) as the module answers it.
using XmlQueryEntry = bool (*)(const QString& path, const QString& query, const QString& expected);

} // namespace Vtl15
