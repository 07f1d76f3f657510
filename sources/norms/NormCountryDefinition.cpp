/*
 * Holds a country's own data and gives typed access to its norm items, which are stored as generic
 * children in the base class.
 */
#include "NormCountryDefinition.h"

#include "NormTexts.h"

namespace Norms {

NormCountryDefinition::NormCountryDefinition(const QString& localeName, const QString& title,
                                             const QString& flag)
    : m_localeName(localeName)
    , m_title(title)
    , m_flag(flag)
{
}

QString NormCountryDefinition::text() const
{
    return translatedNormText(m_title);
}

const NormItemDefinition* NormCountryDefinition::item(int index) const
{
    const INormDefinition* entry = child(index);
    // The kind is checked before the cast because the inherited appendChild accepts entries of any
    // kind.
    if (!entry || entry->kind() != Kind_Item)
        return nullptr;
    return static_cast<const NormItemDefinition*>(entry);
}

NormItemDefinition* NormCountryDefinition::appendItem(const NormItemDefinition& item)
{
    // Stores a copy; the returned pointer refers to that copy, which the country owns.
    return static_cast<NormItemDefinition*>(
        appendChild(std::make_unique<NormItemDefinition>(item)));
}

// The comparison is exact and case-sensitive, and the first match wins when a file is listed
// twice.
const NormItemDefinition* NormCountryDefinition::itemForFile(const QString& file) const
{
    for (int index = 0; index < itemCount(); ++index) {
        const NormItemDefinition* candidate = item(index);
        if (candidate && candidate->file() == file)
            return candidate;
    }
    return nullptr;
}

} // namespace Norms
