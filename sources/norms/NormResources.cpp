/*
 * Registers the compiled-in norm resources and builds the paths under which they are read.
 */
#include "NormResources.h"

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseNormResourceTree()
{
    Q_INIT_RESOURCE(norms);
}

namespace Norms {

void registerNormResources()
{
    static std::once_flag registered;
    // Later or concurrent calls do nothing more; registration must come before the ":/settings/"
    // paths are opened.
    std::call_once(registered, initialiseNormResourceTree);
}

QString builtInNormPath(const QString& fileName)
{
    return QStringLiteral(":/settings/") + fileName;
}

QString builtInCataloguePath()
{
    return QStringLiteral(":/settings/norm_catalogue.xml");
}

QString defaultNormFileName()
{
    return QStringLiteral("en50160_lv_default.xml");
}

} // namespace Norms
