/*
 * Chooses the title to show for a norm, trying the catalogue's exact locale, then another locale
 * of the same language, then the translated English title.
 */
#include "NormItemDefinition.h"

#include "NormTexts.h"

#include <QtCore/QLocale>

namespace Norms {
namespace {

QString languageOf(const QString& localeName)
{
    // "pl_PL" gives "pl", and a name without an underscore comes back whole.
    return localeName.section(QLatin1Char('_'), 0, 0);
}

} // namespace

NormItemDefinition::NormItemDefinition(const QString& file, const QString& title)
    : m_file(file)
    , m_title(title)
{
}

QString NormItemDefinition::text() const
{
    const QString localized = localizedText(QLocale().name());
    return localized.isEmpty() ? translatedNormText(m_title) : localized;
}

QString NormItemDefinition::localizedText(const QString& localeName) const
{
    const QString exact = m_localizedTitles.value(localeName);
    if (!exact.isEmpty())
        return exact;
    const QString language = languageOf(localeName);
    // QMap iterates in key order, so "en_AU" is tried before "en_GB"; empty titles are passed
    // over.
    for (auto it = m_localizedTitles.constBegin(); it != m_localizedTitles.constEnd(); ++it) {
        if (languageOf(it.key()) == language && !it.value().isEmpty())
            return it.value();
    }
    return QString();
}

void NormItemDefinition::setLocalizedTitle(const QString& localeName, const QString& title)
{
    m_localizedTitles.insert(localeName, title);
}

} // namespace Norms
