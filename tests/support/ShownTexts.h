#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

class QWidget;

// The texts a screen shows, and the ones among them a reader of another language meets in
// English: a text that is the English source of a catalogue entry which that language translates
// otherwise, and that is none of that language's own texts. Numbers, units, codes, model and file
// names are no English: the catalogues keep them as they are, so they are never such a source.
// GUI thread.
namespace VtlTest {

// Every text the widgets of screen shown within top carry: labels, buttons, check boxes, group
// and tab titles, combo box items, the items and headers of item views, window titles, the
// actions of menus and tool bars, tooltips, the status line, the prefixes and suffixes of spin
// boxes and the placeholder texts of line edits; each once, accelerator marks
// taken out, blanks at the ends trimmed. A label's text ended by an ellipsis is read as the
// whole text its tooltip gives.
QStringList shownTexts(QWidget* screen, QWidget* top);

// The texts of a report or an export the program wrote (CSV, plain text or HTML): each line, each
// cell between the separators (semicolon, tab, quotation mark, a run of blanks, a tag of the
// HTML), the head of a cell up to its colon ("Measured by:") and the name before a trailing unit
// in brackets ("U L1 min. [V]" -> "U L1 min."); each once.
QStringList reportTexts(const QString& written);

// The English texts of one language: read from the program's catalogues of the user interface
// and of the reports (the sources of the tree), and the norms' English titles that the norm
// catalogue gives in that language.
class EnglishTexts
{
public:
    // code: the catalogue's language code ("de_DE").
    explicit EnglishTexts(const QString& code);

    bool isValid() const { return !m_english.isEmpty(); }
    // True for a text the language shows otherwise.
    bool isEnglish(const QString& text) const;
    // The English ones of texts, each "what: text" on a line of its own.
    QStringList englishOf(const QStringList& texts, const QString& what) const;

private:
    QSet<QString> m_english;
    QSet<QString> m_own;
};

// A form of text that is no language (a number with its unit, a code, a model or file name), by
// its name: a shown text of that whole form needs no catalogue.
struct TextRule
{
    QString name;
    QRegularExpression form;
};

// The texts of one language's catalogues (the program's catalogue of the user interface, the
// toolkit's own catalogue it loads beside it, the catalogue of the reports, and the titles the
// norm catalogue the program loads gives its norms in that language), and the shown
// texts that none of them holds: a text passes when it is a translation there (a text kept as it
// is included), when it is composed from such a pattern with its place markers ("%1", "%n",
// "@TEXT3@") standing for a rule's form or another text of the catalogues, when it is of a rule's
// form, when it is a text of the catalogues with a qualifier in brackets after it that is one too
// ("Auto (min. Hardware HWg erforderlich)"), or when it is a symbol or number of a rule's form followed by a text of the catalogues
// (a quantity's name "U L1 mom.", a value "0,00Б" with its unit).
class LanguageTexts
{
public:
    // code: the catalogue's language code ("de_DE"); toolkit: the path of the toolkit's
    // catalogue (qt_de.qm, with the catalogues it names), empty for none.
    LanguageTexts(const QString& code, const QString& toolkit, QList<TextRule> rules);

    bool isValid() const { return !m_texts.isEmpty(); }
    // True when the text passes.
    bool holds(const QString& text) const;
    // The ones of texts that do not pass, each "what: text" on a line of its own.
    QStringList unknownOf(const QStringList& texts, const QString& what) const;

private:
    struct Pattern
    {
        QStringList parts; // literal, place marker, literal, ... (a literal may be empty)
        QString longest;   // the longest literal, which a composed text contains
    };
    bool passes(const QString& text, int depth) const;
    bool ofRule(const QString& text) const;
    bool afterSymbol(const QString& text, int depth) const;
    bool composed(const QString& text, const Pattern& pattern, int depth) const;
    bool matchFrom(const QString& text, int at, const Pattern& pattern, int part, int depth) const;

    QSet<QString> m_texts;
    QList<Pattern> m_patterns;
    QList<TextRule> m_rules;
};

// The translations among entries (English source, translation) that write a number in another
// language's form: where the language of the code ("de_DE") writes a decimal comma, a decimal
// point ("0.00" where German writes "0,00") or digits grouped by points where the language groups
// them otherwise ("1.000.000" where Russian writes "1 000 000"); where it writes a decimal point,
// digits grouped by points ("1.000.000" where Chinese writes "1,000,000"). The exceptions, each
// only where the English source holds the same number: a run of more than one point (a version,
// an address, a norm's designation "AS 61000.3.100"), a number right after a code's capitals
// ("NEC220.87", "NEC 220.87") and a day and month beside a dash ("01.01-31.12"). Each
// "number in \"translation\"" on a line of its own.
QStringList numbersInAnotherForm(const QString& code,
                                 const QList<QPair<QString, QString>>& entries);
// The same over the language's catalogues as the check above reads them.
QStringList numbersInAnotherForm(const QString& code);

// The unit symbols that one language's catalogues write in letters of its own where English
// writes them in Latin letters ("s" as "с", "min" as "мин"), and the Latin ones among a report's
// texts: a symbol after a number ("10 min", "4s") or alone in brackets ("[s]", "(s)").
class LatinUnits
{
public:
    // code: the catalogue's language code ("ru_RU").
    explicit LatinUnits(const QString& code);

    // The Latin symbols the language writes otherwise, the longest first.
    const QStringList& units() const { return m_units; }
    // Each Latin unit of texts, "what: unit in text" on a line of its own.
    QStringList latinOf(const QStringList& texts, const QString& what) const;

private:
    QStringList m_units;
};

} // namespace VtlTest
