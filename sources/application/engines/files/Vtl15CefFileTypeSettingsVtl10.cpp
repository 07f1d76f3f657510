/*
 * Counts the expected root element by query; the result text must be exactly one and a newline.
 */
#include "Vtl15CefFileTypeSettingsVtl10.h"

#include "XmlRootQuery.h"

namespace Vtl15 {

bool Vtl15CefFileTypeSettingsVtl10::matches(const QString& path) const
{
    return xmlQueryGives(path, QStringLiteral("doc($inputDocument)/count(OQTR26)"),
                         QStringLiteral("1\n"));
}

} // namespace Vtl15
