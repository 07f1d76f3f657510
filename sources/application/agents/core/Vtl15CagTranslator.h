#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QTranslator>

namespace Vtl15 {

// The user-interface translation: owns the one installed QTranslator (catalogues in
// ":/translations/"), switches the language while the program runs, sets the default QLocale to
// the chosen language and country (the open windows and their widgets follow it) and prepares
// gettext for the same language. GUI thread.
class Vtl15CagTranslator : public QObject, public Vtl15IagSingleton<Vtl15CagTranslator>
{
    Q_OBJECT

public:
    // The program's language numbers 0 to 16 (see the table in the source).
    static constexpr int kLanguageCount = 17;
    static constexpr char kTextDomain[] = "vantrel";

    // Installs the translator and loads the system locale's catalogue; without one, British
    // English and the United Kingdom.
    Vtl15CagTranslator();
    ~Vtl15CagTranslator() override = default;

    // Loads the language's catalogue (British English for a language without one, with the
    // warning " Language not supported "), and for a supported one sets the default locale and
    // signals. False when the catalogue could not be loaded (" Failed to load app translation").
    bool setLanguage(int language);
    QLocale::Country country() const { return m_country; }
    void applyLocale(QLocale::Language language, QLocale::Country country);

    // The catalogue base name of a language ("Vantrel_en_GB" for one without a catalogue).
    static QString catalogueName(int language);
    static bool isSupported(int language);
    // The base name of the toolkit's catalogue of a language ("qt_de"), empty for English and a
    // language without a catalogue. The Chinese entries take the script their names give.
    static QString toolkitCatalogueName(int language);
    // The language number of a country (British English, 1, for a country without one).
    static int languageOfCountry(QLocale::Country country);

signals:
    void signalTranslationChanged();

private:
    // Loads the catalogue of that base name, unless it is the one already loaded.
    bool loadCatalogue(const QString& name);
    // Loads the toolkit's own texts (file dialogs, standard buttons) of the language, from the
    // catalogues installed with Qt; none for English.
    void loadToolkitCatalogue(int language);

    QTranslator m_translator;
    QTranslator m_toolkitTranslator;
    // The base name of the loaded catalogue; empty while none is.
    QString m_catalogue;
    QLocale::Country m_country = QLocale::AnyCountry;
};

} // namespace Vtl15
