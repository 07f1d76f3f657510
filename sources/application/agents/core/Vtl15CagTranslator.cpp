#include "Vtl15CagTranslator.h"

#include "GettextSetup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QLibraryInfo>

// The catalogues are resources of this static library; they are registered before first use.
static void registerTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace Vtl15 {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/translations/");

struct LanguageRow
{
    const char* suffix; // null: no catalogue of its own
    QLocale::Language language;
    QLocale::Country country;
    const char* toolkit; // the toolkit's catalogue, null for none
};

// The program languages by number. The "_zh_CN" catalogue is the Chinese (traditional) entry's
// and "_zh_MO" the Chinese (simplified) one's: each takes the toolkit's texts of its script.
const LanguageRow kLanguages[Vtl15CagTranslator::kLanguageCount] = {
    {"_en_US", QLocale::English, QLocale::UnitedStates, nullptr},
    {"_en_GB", QLocale::English, QLocale::UnitedKingdom, nullptr},
    {"_nl_NL", QLocale::Dutch, QLocale::Netherlands, "qt_nl"},
    {"_en_GB", QLocale::English, QLocale::UnitedKingdom, nullptr},
    {nullptr, QLocale::Greek, QLocale::Greece, nullptr},
    {"_pl_PL", QLocale::Polish, QLocale::Poland, "qt_pl"},
    {nullptr, QLocale::Spanish, QLocale::Spain, nullptr},
    {"_es_MX", QLocale::Spanish, QLocale::Mexico, "qt_es"},
    {"_de_DE", QLocale::German, QLocale::Germany, "qt_de"},
    {"_ru_RU", QLocale::Russian, QLocale::RussianFederation, "qt_ru"},
    {nullptr, QLocale::Slovak, QLocale::Slovakia, nullptr},
    {nullptr, QLocale::Hebrew, QLocale::Israel, nullptr},
    {"_uk_UA", QLocale::Ukrainian, QLocale::Ukraine, "qt_uk"},
    {"_tr_TR", QLocale::Turkish, QLocale::Turkey, "qt_tr"},
    {"_zh_CN", QLocale::Chinese, QLocale::China, "qt_zh_TW"},
    {"_zh_MO", QLocale::Chinese, QLocale::Macau, "qt_zh_CN"},
    {nullptr, QLocale::Hungarian, QLocale::Hungary, nullptr},
};

const char kFallbackSuffix[] = "_en_GB";

} // namespace

constexpr char Vtl15CagTranslator::kTextDomain[];

Vtl15CagTranslator::Vtl15CagTranslator()
{
    registerTranslationResources();
    QCoreApplication::installTranslator(&m_translator);
    if (!loadCatalogue(QStringLiteral("Vantrel_") + QLocale::system().name())) {
        applyLocale(QLocale::English, QLocale::UnitedKingdom);
        loadCatalogue(QStringLiteral("Vantrel") + QLatin1String(kFallbackSuffix));
    }
}

bool Vtl15CagTranslator::loadCatalogue(const QString& name)
{
    if (!m_catalogue.isEmpty() && name == m_catalogue) {
        // Already in place: the texts stay, and the windows hear of the language change as a
        // fresh load would tell them.
        QCoreApplication::postEvent(QCoreApplication::instance(),
                                    new QEvent(QEvent::LanguageChange));
        return true;
    }
    m_catalogue.clear();
    if (!m_translator.load(name, kCatalogueFolder))
        return false;
    m_catalogue = name;
    return true;
}

QString Vtl15CagTranslator::toolkitCatalogueName(int language)
{
    if (!isSupported(language) || !kLanguages[language].toolkit)
        return QString();
    return QLatin1String(kLanguages[language].toolkit);
}

void Vtl15CagTranslator::loadToolkitCatalogue(int language)
{
    QCoreApplication::removeTranslator(&m_toolkitTranslator);
    const QString name = toolkitCatalogueName(language);
    if (name.isEmpty())
        return;
    if (m_toolkitTranslator.load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkitTranslator);
}

bool Vtl15CagTranslator::isSupported(int language)
{
    return language >= 0 && language < kLanguageCount && kLanguages[language].suffix;
}

QString Vtl15CagTranslator::catalogueName(int language)
{
    return QStringLiteral("Vantrel")
        + QLatin1String(isSupported(language) ? kLanguages[language].suffix : kFallbackSuffix);
}

int Vtl15CagTranslator::languageOfCountry(QLocale::Country country)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        if (isSupported(language) && kLanguages[language].country == country)
            return language;
    }
    return 1;
}

bool Vtl15CagTranslator::setLanguage(int language)
{
    setTranslationsPath(
        (QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("tr"))
            .toUtf8());
    setTextDomain(QByteArray(kTextDomain));
    setGettextLanguage(language);
    if (isSupported(language))
        applyLocale(kLanguages[language].language, kLanguages[language].country);
    else
        qWarning() << " Language not supported ";
    loadToolkitCatalogue(language);
    if (!loadCatalogue(catalogueName(language))) {
        qWarning() << " Failed to load app translation";
        return false;
    }
    return true;
}

void Vtl15CagTranslator::applyLocale(QLocale::Language language, QLocale::Country country)
{
    m_country = country;
    QLocale::setDefault(QLocale(language, country));
    // Widgets take their locale from their parent when made, and keep it: the windows already
    // open (the main window, under which every screen is made) are told, so that their spin boxes
    // and the fields made later show and read numbers in the chosen language as well.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(application, &changed);
    }
    emit signalTranslationChanged();
}

} // namespace Vtl15
