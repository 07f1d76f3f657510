/*
 * Joins a file name with its size and time; validity depends on the name alone, while clear()
 * resets both parts.
 */
#include "Vtl15CmsR26FileNameSizeDateTime.h"

namespace Vtl15 {

namespace {
// This is a minimum width: 1234 gets four leading spaces, while a ten-digit size such as
// 4294967295 is printed whole and widens the column.
constexpr int kSizeDigits = 8;
} // namespace

Vtl15CmsR26FileNameSizeDateTime::Vtl15CmsR26FileNameSizeDateTime(
    const Vtl15CmsR26FileName& fileName, const Vtl15CmsR26FileSizeDateTime& sizeDateTime)
    : m_fileName(fileName)
    , m_sizeDateTime(sizeDateTime)
{
}

Vtl15CmsR26FileNameSizeDateTime::~Vtl15CmsR26FileNameSizeDateTime() = default;

bool Vtl15CmsR26FileNameSizeDateTime::isValid() const
{
    return m_fileName.isValid();
}

void Vtl15CmsR26FileNameSizeDateTime::clear()
{
    m_fileName.clear();
    m_sizeDateTime.clear();
}

QString Vtl15CmsR26FileNameSizeDateTime::toString() const
{
    // One multi-argument arg(): a name holding "%2" must not take the size's place.
    return QStringLiteral("%1 | %2 | %3")
        .arg(m_fileName.fullName(), QStringLiteral("%1").arg(m_sizeDateTime.size(), kSizeDigits),
             m_sizeDateTime.modified().toString());
}

} // namespace Vtl15
