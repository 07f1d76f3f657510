/*
 * Narrows the inherited R35 naming rules to three kinds of file and selects the R26 card layout.
 */
#include "Vtl15CcdR26.h"

#include "FileSystemR26Provider.h"

#include <QtCore/QRegularExpression>

namespace Vtl15 {

QString Vtl15CcdR26::layoutModelName() const
{
    return Vtl::FileSystemR26Provider().modelName();
}

QString Vtl15CcdR26::recordingExtensions() const
{
    return QStringLiteral("PQA|VOV|RUV");
}

QString Vtl15CcdR26::recordingFilePattern(const QString& dateFolder) const
{
    // Folder 20240315 matches 20240315.PQA, but neither 2024031501.PQA nor 20240315.PQR.
    return QStringLiteral("^%1\\.(%2)$")
        .arg(QRegularExpression::escape(dateFolder), recordingExtensions());
}

} // namespace Vtl15
