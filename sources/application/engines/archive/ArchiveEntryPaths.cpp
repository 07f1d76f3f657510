#include "ArchiveEntryPaths.h"

namespace Vtl15 {

bool isContainedEntryPath(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Each part (between separators, the ends included) must be non-empty and end in neither
    // "." nor " ".
    QChar previous = QLatin1Char('/');
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char(':'))
            return false;
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        if (separator
            && (previous == QLatin1Char('/') || previous == QLatin1Char('\\')
                || previous == QLatin1Char('.') || previous == QLatin1Char(' ')))
            return false;
        previous = c;
    }
    return previous != QLatin1Char('/') && previous != QLatin1Char('\\')
        && previous != QLatin1Char('.') && previous != QLatin1Char(' ');
}

} // namespace Vtl15
