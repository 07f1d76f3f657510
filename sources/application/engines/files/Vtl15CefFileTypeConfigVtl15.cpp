#include "Vtl15CefFileTypeConfigVtl15.h"

#include "XmlRootQuery.h"

namespace Vtl15 {

bool Vtl15CefFileTypeConfigVtl15::matches(const QString& path) const
{
    // The versioned root of the earlier files, or the document-version child this program writes
    // (its files carry no version attribute on the root).
    return xmlQueryGives(
               path,
               QStringLiteral("doc($inputDocument)/count(VantrelConfiguration), "
                              "doc($inputDocument)/VantrelConfiguration/string(@version)"),
               QStringLiteral("1 1.5\n"))
        || xmlQueryGives(path,
                         QStringLiteral("doc($inputDocument)/count(VantrelConfiguration), "
                                        "doc($inputDocument)/"
                                        "exists(VantrelConfiguration/DocumentVersion)"),
                         QStringLiteral("1 true\n"));
}

} // namespace Vtl15
