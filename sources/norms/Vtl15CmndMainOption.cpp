/*
 * Keeps the untranslated name and has it translated on each call of text.
 */
#include "Vtl15CmndMainOption.h"

#include "NormTexts.h"

namespace Vtl15 {

Vtl15CmndMainOption::Vtl15CmndMainOption(const char* sourceText)
    : m_sourceText(sourceText ? sourceText : "")
{
}

QString Vtl15CmndMainOption::text() const
{
    return Norms::translatedCatalogueText(m_sourceText);
}

} // namespace Vtl15
