#pragma once

#include <QtCore/QByteArray>

namespace Vtl15 {

// The gettext set-up of the norm and report texts: the catalogue folder, the text domain
// "vantrel" with the codeset "utf-8", and the locale of a program language.
void setTranslationsPath(const QByteArray& path);
void setTextDomain(const QByteArray& domain);
// Throws std::runtime_error "m_sTranslationsPath is empty !" while no folder was set.
QByteArray translationsPath();
QByteArray textDomain();
// The gettext locale code of a language number ("undefined_undefined" outside 0 to 16).
QByteArray gettextLocaleCode(int language);
// Sets LANGUAGE and the C locale to the language's code + ".utf8" and binds the text domain.
void setGettextLanguage(int language);

} // namespace Vtl15
