/*
 * Heads the country list with an entry whose name is looked up again on each call of text, so that
 * it can follow a language switch.
 */
#include "Vtl15CmndCountryDefault.h"

#include "NormTexts.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {
namespace {

const char* const kDefaultStandardText =
    QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Default standard");

} // namespace

Vtl15CmndCountryDefault::Vtl15CmndCountryDefault()
    : Norms::NormCountryDefinition(QString(), QString::fromLatin1(kDefaultStandardText), QString())
{
}

QString Vtl15CmndCountryDefault::text() const
{
    return Norms::translatedCatalogueText(kDefaultStandardText);
}

} // namespace Vtl15
