#include "ArchiveEntryPaths.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace Vtl15 {

bool isContainedEntryPath(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char(':'))
            return false;
    }
    static const QRegularExpression kSeparators(QStringLiteral("[/\\\\]"));
    for (const QString& part : name.split(kSeparators)) {
        if (part.isEmpty() || part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')))
            return false;
    }
    return true;
}

} // namespace Vtl15
