#pragma once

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
// actions of menus and tool bars, tooltips and the status line; each once, accelerator marks
// taken out, blanks at the ends trimmed.
QStringList shownTexts(QWidget* screen, QWidget* top);

// The texts of a report or an export the program wrote (CSV, plain text or HTML): each line, each
// cell between the separators (semicolon, tab, quotation mark, a run of blanks, a tag of the
// HTML), the head of a cell up to its colon ("Measured by:") and the name before a trailing unit
// in brackets ("U L1 min. [V]" -> "U L1 min."); each once.
QStringList reportTexts(const QString& written);

// The English texts of one language: read from the program's catalogues of the user interface
// and of the reports (the sources of the tree).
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
