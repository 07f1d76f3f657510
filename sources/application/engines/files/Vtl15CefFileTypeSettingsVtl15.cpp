/*
 * Counts the expected root element by query and compares the whole result text, its closing
 * newline included.
 */
#include "Vtl15CefFileTypeSettingsVtl15.h"

#include "XmlRootQuery.h"

namespace Vtl15 {

bool Vtl15CefFileTypeSettingsVtl15::matches(const QString& path) const
{
    return xmlQueryGives(path, QStringLiteral("doc($inputDocument)/count(AnalyzerConfiguration)"),
                         QStringLiteral("1\n"));
}

} // namespace Vtl15
