/*
 * Builds the program's version and build texts from compile-time constants and macros, and
 * forwards requests for the edited working copies to the installed EditedConfigurationSource. The
 * build texts depend on each other's exact layout, the leading blank of the time stamp above all.
 */
#include "VersionTexts.h"

#include "EditedConfigurationSource.h"

#include <QtCore/QDateTime>

#ifndef VTL_BUILD_REVISION
// Used when the build passes no revision, so the text keeps its 40 digits.
#define VTL_BUILD_REVISION "0000000000000000000000000000000000000000"
#endif
#ifndef VTL_BUILD_EPOCH
#define VTL_BUILD_EPOCH 0
#endif

namespace Vtl15 {

QString applicationVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(kApplicationVersion.major())
        .arg(kApplicationVersion.minor())
        .arg(kApplicationVersion.patch());
}

Vtl15CmgVersion applicationVersion()
{
    return kApplicationVersion;
}

QString applicationTitle()
{
    return QStringLiteral("Vantrel") + QLatin1Char(' ') + applicationVersionText();
}

QString applicationRevision()
{
    return QStringLiteral(VTL_BUILD_REVISION);
}

QString applicationBuildTimestamp()
{
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(qint64(VTL_BUILD_EPOCH), Qt::UTC);
    // The leading blank is relied on by applicationBuildInfo, which puts none after "Timestamp:",
    // and by applicationBuildYear, which counts it among its five characters: an epoch of 0 gives
    // " 1970".
    return QLatin1Char(' ') + stamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        + QStringLiteral(" UTC");
}

QString applicationBuildInfo()
{
    return QStringLiteral("Build ID: #%1\n").arg(kApplicationBuildId)
        + QStringLiteral("Revision: %1\n").arg(applicationRevision())
        + QStringLiteral("Timestamp:%1").arg(applicationBuildTimestamp());
}

QString applicationBuildYear()
{
    return applicationBuildTimestamp().left(5);
}

Vtl15Cpc* editedConfiguration()
{
    // The source is looked up on each call, so one installed or removed later is noticed.
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedConfiguration() : nullptr;
}

Vtl15CpaConfiguration* editedPresentationConfiguration()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedPresentationConfiguration() : nullptr;
}

Vtl15Cpd* editedMedia()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedMedia() : nullptr;
}

} // namespace Vtl15
