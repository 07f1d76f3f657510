#include "GettextSetup.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <libintl.h>

#include <clocale>
#include <cstring>
#include <stdexcept>

namespace Vtl15 {

namespace {

const char* const kLocaleCodes[] = {"en_US", "en_GB", "nl_NL", "en_GB", "el_GR", "pl_PL",
                                    "es_ES", "es_MX", "de_DE", "ru_RU", "sk_SK", "he_IL",
                                    "uk_UA", "tr_TR", "zh_CN", "zh_MO", "hu_HU"};
const char kUndefinedCode[] = "undefined_undefined";
const char kCodeset[] = "utf-8";

struct GettextState
{
    QMutex mutex;
    QByteArray path;
    QByteArray domain;
};

GettextState& state()
{
    static GettextState s;
    return s;
}

} // namespace

void setTranslationsPath(const QByteArray& path)
{
    QMutexLocker locker(&state().mutex);
    state().path = path;
}

void setTextDomain(const QByteArray& domain)
{
    QMutexLocker locker(&state().mutex);
    state().domain = domain;
}

QByteArray translationsPath()
{
    QMutexLocker locker(&state().mutex);
    if (state().path.isEmpty())
        throw std::runtime_error("m_sTranslationsPath is empty !");
    return state().path;
}

QByteArray textDomain()
{
    QMutexLocker locker(&state().mutex);
    return state().domain;
}

QByteArray gettextLocaleCode(int language)
{
    if (language < 0 || language >= int(sizeof(kLocaleCodes) / sizeof(kLocaleCodes[0])))
        return QByteArray(kUndefinedCode);
    return QByteArray(kLocaleCodes[language]);
}

void setGettextLanguage(int language)
{
    const QByteArray locale = gettextLocaleCode(language) + ".utf8";
    qputenv("LANGUAGE", locale);
    if (!std::setlocale(LC_ALL, locale.constData())) {
        // The C library has no locale of that language (none for Macau, or it is not installed):
        // gettext still follows LANGUAGE unless the messages' locale is "C", so the messages are
        // given the C library's UTF-8 locale when they have the plain one.
        const char* messages = std::setlocale(LC_MESSAGES, nullptr);
        if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    const QByteArray domain = textDomain();
    const QByteArray path = translationsPath();
    bindtextdomain(domain.constData(), path.constData());
    bind_textdomain_codeset(domain.constData(), kCodeset);
    textdomain(domain.constData());
}

} // namespace Vtl15
