#include "Vtl15CmsR26FileName.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// A set part is never null, so that isValid() can tell it from a part never set.
QString setPart(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

Vtl15CmsR26FileName::Vtl15CmsR26FileName(const QString& name, const QString& extension)
{
    setName(name);
    setExtension(extension);
}

Vtl15CmsR26FileName::~Vtl15CmsR26FileName() = default;

void Vtl15CmsR26FileName::setName(const QString& name)
{
    if (name.size() > kNameCharacters) {
        qWarning() << "File Name too long:" << name.size() << "characters. Truncating...";
        m_name = name.left(kNameCharacters);
        return;
    }
    m_name = setPart(name);
}

void Vtl15CmsR26FileName::setExtension(const QString& extension)
{
    if (extension.size() > kExtensionCharacters) {
        qWarning() << "File Extension too long:" << extension.size() << "characters. Truncating...";
        m_extension = extension.left(kExtensionCharacters);
        return;
    }
    m_extension = setPart(extension);
}

bool Vtl15CmsR26FileName::isValid() const
{
    return !m_name.isNull() && !m_extension.isNull();
}

void Vtl15CmsR26FileName::clear()
{
    m_name = QString();
    m_extension = QString();
}

QString Vtl15CmsR26FileName::fullName() const
{
    // Padded by hand rather than with arg(): a name may itself hold "%1".
    return m_name.rightJustified(kNameCharacters) + QLatin1Char('.')
        + m_extension.rightJustified(kExtensionCharacters);
}

} // namespace Vtl15
