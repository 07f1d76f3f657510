#include "NormTabRefDefinition.h"

#include "NormTexts.h"

namespace Norms {

NormTabRefDefinition::NormTabRefDefinition(const char* sourceText)
    : m_sourceText(sourceText ? sourceText : "")
{
}

QString NormTabRefDefinition::text() const
{
    return translatedCatalogueText(m_sourceText);
}

} // namespace Norms
