/*
 * Gives the inherited lookup the R43 layout name and adds PQT to the extensions that the inherited
 * file pattern accepts.
 */
#include "Vtl15CcdR43.h"

#include "FileSystemR43Provider.h"

namespace Vtl15 {

QString Vtl15CcdR43::layoutModelName() const
{
    return Vtl::FileSystemR43Provider().modelName();
}

QString Vtl15CcdR43::recordingExtensions() const
{
    return QStringLiteral("PQA|VOV|PQR|PQS|PQT|RUV");
}

} // namespace Vtl15
