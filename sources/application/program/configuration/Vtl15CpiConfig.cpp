#include "Vtl15CpiConfig.h"

namespace Vtl15 {
namespace {

// The floppy drives, which only a platform of drive letters has; elsewhere nothing is skipped
// until the user names it.
QStringList defaultExcludedPaths()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("A:\\"), QStringLiteral("B:\\")};
#else
    return {};
#endif
}

} // namespace

Vtl15CpiConfig::Vtl15CpiConfig(QObject* parent)
    : Vtl15Ipg(parent)
    , m_excludedPaths(defaultExcludedPaths())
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
