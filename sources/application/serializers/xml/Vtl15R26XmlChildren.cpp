/*
 * Collects the elements of one tag and hands them over only in the expected number.
 */
#include "Vtl15R26XmlChildren.h"

#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status exactDescendants(const QDomElement& root, const QString& tag, int expected,
                        const char* message, bool withTag, QList<QDomElement>* found)
{
    *found = descendantsNamed(root, tag);
    if (found->size() == expected)
        return Status_Ok;
    if (withTag)
        qWarning() << message << tag << found->size();
    else
        qWarning() << message << found->size();
    // Emptied after the warning, which still needs the count; on failure the caller holds no
    // elements.
    found->clear();
    return Status_ReadError;
}

} // namespace Vtl15
