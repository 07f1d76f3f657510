#include "Vtl15CpiConfig.h"

namespace Vtl15 {

Vtl15CpiConfig::Vtl15CpiConfig(QObject* parent)
    : Vtl15Ipg(parent)
    , m_excludedPaths({QStringLiteral("A:\\"), QStringLiteral("B:\\")})
{
}

Vtl15CpiConfig& Vtl15CpiConfig::operator=(const Vtl15CpiConfig& other)
{
    m_excludedPaths = other.m_excludedPaths;
    m_timeZone = other.m_timeZone;
    return *this;
}

void Vtl15CpiConfig::addExcludedPath(const QString& path)
{
    if (!m_excludedPaths.contains(path, Qt::CaseSensitive))
        m_excludedPaths.append(path);
}

void Vtl15CpiConfig::replaceExcludedPath(const QString& oldPath, const QString& newPath)
{
    const int index = m_excludedPaths.indexOf(oldPath);
    if (index < 0)
        addExcludedPath(newPath);
    else
        m_excludedPaths[index] = newPath;
}

} // namespace Vtl15
