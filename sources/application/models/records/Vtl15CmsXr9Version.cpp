#include "Vtl15CmsXr9Version.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool Vtl15CmsXr9Version::fits(const QString& text, int limit)
{
    if (text.size() <= limit)
        return true;
    qWarning() << "invalid size:" << text.size();
    return false;
}

void Vtl15CmsXr9Version::setPrefixText(const QString& text)
{
    if (fits(text, kPrefixChars))
        m_prefixText = text;
}

void Vtl15CmsXr9Version::setFirmwareVersion(const QString& text)
{
    if (fits(text, kFirmwareChars))
        m_firmwareVersion = text;
}

void Vtl15CmsXr9Version::setFirstMark(const QString& text)
{
    if (fits(text, kMarkChars))
        m_firstMark = text;
}

void Vtl15CmsXr9Version::setSecondMark(const QString& text)
{
    if (fits(text, kMarkChars))
        m_secondMark = text;
}

} // namespace Vtl15
