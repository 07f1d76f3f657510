/*
 * Looks up the desktop style sheet and the folder of extra sheets by the current locale code. The
 * constructor fills one table for each, and both getters go through pathOf(), so they fall back in
 * the same way.
 */
#include "Vtl15CagDesktopStyleSheetPathProvider.h"

namespace Vtl15 {

namespace {

constexpr int kDefaultCode = 0;
constexpr int kChinaCode = 44;
constexpr int kMacauCode = 126;

// Code 126 finds its own row, while a code such as 7 has none and gets the row of code 0. Both
// tables therefore need a row for kDefaultCode.
QString pathOf(const Vtl15CmgMap<int, QString>& paths, int code)
{
    const auto row = paths.constFind(code);
    return row != paths.constEnd() ? row.value() : paths.value(kDefaultCode);
}

} // namespace

Vtl15CagDesktopStyleSheetPathProvider::Vtl15CagDesktopStyleSheetPathProvider()
{
    m_styleSheets << qMakePair(kDefaultCode, QStringLiteral("file:///:/styles/desktop/styles.qss"))
                  << qMakePair(kChinaCode,
                               QStringLiteral("file:///:/styles/desktop/styles_china.qss"))
                  << qMakePair(kMacauCode,
                               QStringLiteral("file:///:/styles/desktop/styles_china.qss"));
    m_extraFolders << qMakePair(kDefaultCode, QStringLiteral(":/styles/desktop/extra"))
                   << qMakePair(kChinaCode, QStringLiteral(":/styles/desktop/extraChina"))
                   << qMakePair(kMacauCode, QStringLiteral(":/styles/desktop/extraChina"));
}

Vtl15CagDesktopStyleSheetPathProvider::~Vtl15CagDesktopStyleSheetPathProvider() = default;

QString Vtl15CagDesktopStyleSheetPathProvider::styleSheetPath() const
{
    return pathOf(m_styleSheets, m_currentCode);
}

QString Vtl15CagDesktopStyleSheetPathProvider::extraStyleSheetFolder() const
{
    return pathOf(m_extraFolders, m_currentCode);
}

} // namespace Vtl15
