#include "ShownTexts.h"

#include "NormCatalogueReader.h"
#include "NormResources.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The item rows and columns of a view that are read (the first of a long table say enough).
constexpr int kRowsRead = 200;
constexpr int kColumnsRead = 60;
constexpr int kDepthRead = 3;

// A text as compared: rich text as the text it shows ("U<sub>0</sub>" reads "U0"), accelerator
// marks taken out ("&&" stays one "&"), the ends trimmed.
QString comparable(const QString& written)
{
    QString text = written;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            plain += text.at(i);
            continue;
        }
        plain += text.at(i);
    }
    return plain.trimmed();
}

// A key the code writes in place of a text ("short_minute", "VOLTAGE_RMS"): no English.
bool isKey(const QString& text)
{
    static const QRegularExpression key(
        QStringLiteral("^(?:[A-Za-z0-9%]+(?:_[A-Za-z0-9]+)+|__[A-Z_]+__)\\s*$"));
    return key.match(text).hasMatch();
}

void add(QStringList* texts, const QString& text)
{
    const QString shown = comparable(text);
    if (!shown.isEmpty() && !texts->contains(shown))
        *texts << shown;
}

void addModel(QStringList* texts, const QAbstractItemModel* model, const QModelIndex& parent,
              int depth)
{
    const int rows = qMin(model->rowCount(parent), kRowsRead);
    const int columns = qMin(model->columnCount(parent), kColumnsRead);
    if (!parent.isValid()) {
        for (int column = 0; column < columns; ++column)
            add(texts, model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < rows; ++row)
            add(texts, model->headerData(row, Qt::Vertical).toString());
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, parent);
            add(texts, index.data(Qt::DisplayRole).toString());
            add(texts, index.data(Qt::ToolTipRole).toString());
            if (column == 0 && depth < kDepthRead && model->hasChildren(index))
                addModel(texts, model, index, depth + 1);
        }
    }
}

void addActions(QStringList* texts, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (!action->isVisible())
            continue;
        add(texts, action->text());
        add(texts, action->toolTip());
        if (action->menu())
            addActions(texts, action->menu()->actions());
    }
}

// The entries of a catalogue of the user interface: (source, translation) of each finished
// entry, every numerus form.
QList<QPair<QString, QString>> interfaceEntries(const QString& path)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The forms of a counted text follow as elements of their own.
            if (numerus || !xml.attributes().value(QLatin1String("type")).isEmpty())
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << qMakePair(source, text);
        } else if (xml.name() == QLatin1String("numerusform")) {
            entries << qMakePair(source, xml.readElementText());
        }
    }
    return entries;
}

QString unquoted(QString literal)
{
    literal.replace(QLatin1String("\\n"), QLatin1String("\n"));
    literal.replace(QLatin1String("\\\""), QLatin1String("\""));
    literal.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return literal;
}

// The entries of a catalogue of the reports: (msgid, msgstr) of each translated entry.
QList<QPair<QString, QString>> reportEntries(const QString& path)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    static const QRegularExpression field(QStringLiteral("^(msgid|msgstr) \"(.*)\"$"));
    static const QRegularExpression more(QStringLiteral("^\"(.*)\"$"));
    QString id;
    QString text;
    QString* current = nullptr;
    const auto flush = [&] {
        if (!id.isEmpty() && !text.isEmpty())
            entries << qMakePair(id, text);
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QRegularExpressionMatch match = field.match(line);
        if (match.hasMatch()) {
            if (match.captured(1) == QLatin1String("msgid")) {
                flush();
                id = unquoted(match.captured(2));
                text.clear();
                current = &id;
            } else {
                text = unquoted(match.captured(2));
                current = &text;
            }
            continue;
        }
        const QRegularExpressionMatch next = more.match(line);
        if (next.hasMatch() && current)
            *current += unquoted(next.captured(1));
        else
            current = nullptr;
    }
    flush();
    return entries;
}

// The titles the norm catalogue the program loads gives its norms in one language, (English
// title, title) of each, read as the program reads them.
QList<QPair<QString, QString>> normTitleEntries(const QString& code)
{
    QList<QPair<QString, QString>> entries;
    Norms::registerNormResources();
    QFile file(Norms::builtInCataloguePath());
    std::vector<std::unique_ptr<Norms::NormCountryDefinition>> countries;
    if (!file.open(QIODevice::ReadOnly)
        || Norms::NormCatalogueReader::read(file.readAll(), countries) != Vtl15::Status_Ok)
        return entries;
    for (const auto& country : countries) {
        for (int index = 0; index < country->itemCount(); ++index) {
            const Norms::NormItemDefinition* item = country->item(index);
            const QString title = item->localizedText(code);
            if (!title.isEmpty())
                entries << qMakePair(item->title(), title);
        }
    }
    return entries;
}

// The catalogues of one language: of the user interface, of the reports and the norm
// catalogue's own titles.
QList<QPair<QString, QString>> catalogueEntries(const QString& code)
{
    const QString interface = QFINDTESTDATA("../../resources/translations/Vantrel_" + code + ".ts");
    const QString reports = QFINDTESTDATA("../../resources/translations/gettext/" + code + ".po");
    return interfaceEntries(interface) + reportEntries(reports) + normTitleEntries(code);
}

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    return (quint32(quint8(bytes.at(at))) << 24) | (quint32(quint8(bytes.at(at + 1))) << 16)
        | (quint32(quint8(bytes.at(at + 2))) << 8) | quint32(quint8(bytes.at(at + 3)));
}

QString utf16BigEndian(const QByteArray& bytes, int at, int size)
{
    QString text;
    text.reserve(size / 2);
    for (int i = at; i + 1 < at + size && i + 1 < bytes.size(); i += 2)
        text += QChar(ushort((quint8(bytes.at(i)) << 8) | quint8(bytes.at(i + 1))));
    return text;
}

// The entries of one of the toolkit's compiled catalogues, (source, translation) of each, every
// numerus form, and those of the catalogues it depends on (qt_de.qm names qtbase_de and others,
// looked for beside it).
QList<QPair<QString, QString>> toolkitEntries(const QString& path, int depth = 0)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (depth > 2 || !file.open(QIODevice::ReadOnly))
        return entries;
    const QByteArray bytes = file.readAll();
    // Sections after the 16 bytes of the magic number: a tag byte, a 32-bit size, the data.
    constexpr int kMagicBytes = 16;
    constexpr char kMessages = char(0x69);
    constexpr char kDependencies = char(0x96);
    for (int at = kMagicBytes; at + 5 <= bytes.size();) {
        const char tag = bytes.at(at);
        const int size = int(bigEndian32(bytes, at + 1));
        const int data = at + 5;
        if (size < 0 || data + size > bytes.size())
            break;
        if (tag == kDependencies) {
            // Each a string of QDataStream: a 32-bit size in bytes, UTF-16.
            for (int i = data; i + 4 <= data + size;) {
                const int length = int(bigEndian32(bytes, i));
                const QString name = utf16BigEndian(bytes, i + 4, length);
                entries += toolkitEntries(QFileInfo(path).absolutePath() + QLatin1Char('/') + name
                                              + QStringLiteral(".qm"),
                                          depth + 1);
                i += 4 + length;
            }
        } else if (tag == kMessages) {
            // Each message a run of tagged fields up to the end tag 1: translations (3) in
            // UTF-16, the source text (6), context (7) and comment (8) in UTF-8, an obsolete
            // field (5) of four bytes.
            QString source;
            QStringList translations;
            for (int i = data; i < data + size;) {
                const char field = bytes.at(i++);
                if (field == 1) {
                    for (const QString& translation : translations)
                        entries << qMakePair(source, translation);
                    source.clear();
                    translations.clear();
                    continue;
                }
                if (field == 5) {
                    i += 4;
                    continue;
                }
                const quint32 length = bigEndian32(bytes, i);
                i += 4;
                if (length == 0xffffffffU)
                    continue;
                if (field == 3)
                    translations << utf16BigEndian(bytes, i, int(length));
                else if (field == 6)
                    source = QString::fromUtf8(bytes.mid(i, int(length)));
                else if (field != 7 && field != 8)
                    break;
                i += int(length);
            }
        }
        at = data + size;
    }
    return entries;
}

// The place markers of a catalogue pattern: "%1", "%L1", "%n", printf's "%s" and "%d", and the
// report templates' "@TEXT3@".
const QRegularExpression& placeMarker()
{
    static const QRegularExpression marker(
        QStringLiteral("%L?\\d{1,2}|%n|%[sd]|@[A-Z][A-Z_]*\\d*@"));
    return marker;
}

// How deep a composed text's parts are taken apart in turn.
constexpr int kComposedDepth = 2;

// A unit symbol as an entry writes it: its place markers, digits, brackets and blanks taken out
// ("%1min " -> "min", "[s]" -> "s").
QString bareUnit(const QString& text)
{
    static const QRegularExpression around(QStringLiteral("%\\d|[\\d\\s\\[\\]()]"));
    return QString(text).remove(around);
}

} // namespace

namespace VtlTest {

QStringList shownTexts(QWidget* screen, QWidget* top)
{
    QStringList texts;
    add(&texts, screen->windowTitle());
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top))
            continue;
        add(&texts, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A text ended by an ellipsis stands for the whole text the tooltip gives.
            const QString text = label->text();
            const bool elided = text.endsWith(QChar(0x2026))
                && label->toolTip().startsWith(text.left(text.size() - 1));
            if (!elided)
                add(&texts, text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(&texts, button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            add(&texts, box->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                add(&texts, bar->tabText(i));
                add(&texts, bar->tabToolTip(i));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(&texts, combo->itemText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            if (view->model() && !qobject_cast<QComboBox*>(view->parentWidget()))
                addModel(&texts, view->model(), view->rootIndex(), 0);
        } else if (auto* menus = qobject_cast<QMenuBar*>(widget)) {
            addActions(&texts, menus->actions());
        } else if (auto* tools = qobject_cast<QToolBar*>(widget)) {
            add(&texts, tools->windowTitle());
            addActions(&texts, tools->actions());
        } else if (auto* status = qobject_cast<QStatusBar*>(widget)) {
            add(&texts, status->currentMessage());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            add(&texts, spin->prefix());
            add(&texts, spin->suffix());
        } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
            add(&texts, spin->prefix());
            add(&texts, spin->suffix());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            add(&texts, edit->placeholderText());
        }
    }
    return texts;
}

QStringList reportTexts(const QString& written)
{
    QString plain = written;
    plain.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral("\n"));
    plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    plain.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    static const QRegularExpression cells(QStringLiteral("[;\\t\"]|\\s{2,}"));
    static const QRegularExpression unit(QStringLiteral("^(.*\\S)\\s*\\[[^\\]]*\\]$"));
    QStringList texts;
    for (const QString& line :
         plain.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
        add(&texts, line);
        for (const QString& cell : line.split(cells, Qt::SkipEmptyParts)) {
            const QString text = cell.trimmed();
            add(&texts, text);
            const int colon = text.indexOf(QLatin1Char(':'));
            if (colon > 0) {
                add(&texts, text.left(colon + 1));
                add(&texts, text.mid(colon + 1));
            }
            const QRegularExpressionMatch named = unit.match(text);
            if (named.hasMatch())
                add(&texts, named.captured(1));
        }
    }
    return texts;
}

EnglishTexts::EnglishTexts(const QString& code)
{
    for (const auto& entry : catalogueEntries(code)) {
        const QString source = comparable(entry.first);
        const QString translation = comparable(entry.second);
        m_own.insert(translation);
        if (!isKey(entry.first) && source != translation)
            m_english.insert(source);
    }
}

bool EnglishTexts::isEnglish(const QString& text) const
{
    // The language menu names each language in its own words, English too.
    static const QSet<QString> ownNames = {QStringLiteral("English"),
                                           QStringLiteral("English (US)")};
    const QString shown = comparable(text);
    return m_english.contains(shown) && !m_own.contains(shown) && !ownNames.contains(shown);
}

QStringList EnglishTexts::englishOf(const QStringList& texts, const QString& what) const
{
    QStringList found;
    for (const QString& text : texts) {
        if (isEnglish(text))
            found << what + QStringLiteral(": ") + text;
    }
    return found;
}

LanguageTexts::LanguageTexts(const QString& code, const QString& toolkit, QList<TextRule> rules)
    : m_rules(std::move(rules))
{
    QList<QPair<QString, QString>> entries = catalogueEntries(code);
    if (!toolkit.isEmpty())
        entries += toolkitEntries(toolkit);
    QSet<QString> patterns;
    for (const auto& entry : entries) {
        const QString text = comparable(entry.second);
        if (text.isEmpty())
            continue;
        if (!text.contains(placeMarker())) {
            m_texts.insert(text);
        } else if (!patterns.contains(text)) {
            patterns.insert(text);
            Pattern pattern;
            int at = 0;
            QRegularExpressionMatchIterator markers = placeMarker().globalMatch(text);
            while (markers.hasNext()) {
                const QRegularExpressionMatch marker = markers.next();
                pattern.parts << text.mid(at, marker.capturedStart() - at) << marker.captured();
                at = marker.capturedEnd();
            }
            pattern.parts << text.mid(at);
            for (int i = 0; i < pattern.parts.size(); i += 2) {
                if (pattern.parts.at(i).size() > pattern.longest.size())
                    pattern.longest = pattern.parts.at(i);
            }
            m_patterns << pattern;
        }
    }
}

bool LanguageTexts::holds(const QString& text) const
{
    return passes(comparable(text), 0);
}

bool LanguageTexts::passes(const QString& text, int depth) const
{
    if (text.isEmpty() || m_texts.contains(text) || ofRule(text))
        return true;
    // A text of several lines the code joins (a tooltip with a line per probe) passes as its
    // lines do.
    if (text.contains(QLatin1Char('\n'))) {
        bool each = true;
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            each = each && passes(line.trimmed(), depth);
        if (each)
            return true;
    }
    // A text in brackets, and a list the code joins with commas ("(Norm, Benutzer)"), pass as
    // their texts do.
    if (text.size() > 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        return passes(text.mid(1, text.size() - 2).trimmed(), depth);
    if (text.contains(QLatin1String(", "))) {
        bool each = true;
        for (const QString& part : text.split(QStringLiteral(", ")))
            each = each && !part.trimmed().isEmpty() && passes(part.trimmed(), depth);
        if (each)
            return true;
    }
    if (depth >= kComposedDepth)
        return false;
    // A text and the qualifier in brackets the code appends to it ("Auto" and
    // " (min. Hardware HWg erforderlich)"), each a text of the catalogues.
    static const QRegularExpression qualified(QStringLiteral("^(.*\\S)\\s+(\\([^()]+\\))$"));
    const QRegularExpressionMatch qualifier = qualified.match(text);
    if (qualifier.hasMatch() && passes(qualifier.captured(1), depth + 1)
        && passes(qualifier.captured(2), depth + 1))
        return true;
    for (const Pattern& pattern : m_patterns) {
        if (text.contains(pattern.longest) && composed(text, pattern, depth))
            return true;
    }
    return afterSymbol(text, depth);
}

bool LanguageTexts::ofRule(const QString& text) const
{
    for (const TextRule& rule : m_rules) {
        if (rule.form.match(text).hasMatch())
            return true;
    }
    return false;
}

// A quantity's name or a value as the code joins them: a symbol or number of a rule's form, a
// blank and what follows it ("U L1 mom.", "0,00 мин"), a name and the symbols after it
// ("Spannung U", "Energie P+", "Überhöhungen L1"), a text with a form of no language in brackets
// within it ("Analyse [/home/user/day.trvar20] Konfiguration Nr. 1", "Einbrüche L1 [L1, L2]"), or
// a number with a unit of the catalogues right after it, maybe behind a prefix of theirs
// ("0,00Б", "14,66МБ").
bool LanguageTexts::afterSymbol(const QString& text, int depth) const
{
    for (int blank = text.indexOf(QLatin1Char(' ')); blank > 0;
         blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
        if (ofRule(text.left(blank)) && passes(text.mid(blank + 1).trimmed(), depth + 1))
            return true;
        if (ofRule(text.mid(blank + 1).trimmed()) && passes(text.left(blank).trimmed(), depth + 1))
            return true;
    }
    static const QRegularExpression bracketed(QStringLiteral("^(.*?)\\s*\\[([^\\]]+)\\]\\s*(.*)$"));
    const QRegularExpressionMatch within = bracketed.match(text);
    if (within.hasMatch() && ofRule(within.captured(2))
        && (within.captured(1).isEmpty() || passes(within.captured(1), depth + 1))
        && (within.captured(3).isEmpty() || passes(within.captured(3), depth + 1))
        && !(within.captured(1).isEmpty() && within.captured(3).isEmpty()))
        return true;
    static const QRegularExpression number(QStringLiteral("^[-+−]?\\d+(?:[.,]\\d+)*"));
    const QRegularExpressionMatch leading = number.match(text);
    if (!leading.hasMatch())
        return false;
    const QString unit = text.mid(leading.capturedEnd());
    return m_texts.contains(unit)
        || (unit.size() > 1 && m_texts.contains(unit.left(1)) && m_texts.contains(unit.mid(1)));
}

bool LanguageTexts::composed(const QString& text, const Pattern& pattern, int depth) const
{
    return matchFrom(text, 0, pattern, 0, depth);
}

// parts[part] is a literal at even places, a place marker at odd ones; a marker stands for a
// text between its literals that passes in turn, taken without its blanks at the ends.
bool LanguageTexts::matchFrom(const QString& text, int at, const Pattern& pattern, int part,
                              int depth) const
{
    if (part >= pattern.parts.size())
        return at == text.size();
    if (part % 2 == 0) {
        const QString& literal = pattern.parts.at(part);
        if (!QStringRef(&text, at, text.size() - at).startsWith(literal))
            return false;
        return matchFrom(text, at + literal.size(), pattern, part + 1, depth);
    }
    const bool last = part + 1 == pattern.parts.size() - 1;
    const QString& next = pattern.parts.at(part + 1);
    if (last && next.isEmpty()) {
        const QString rest = text.mid(at).trimmed();
        return !rest.isEmpty() && passes(rest, depth + 1);
    }
    // The next literal after at least one character; a marker right after a marker (empty
    // literal) takes each split in turn.
    for (int end = at + 1; end <= text.size(); ++end) {
        if (!next.isEmpty()) {
            end = text.indexOf(next, end);
            if (end < 0)
                return false;
        }
        const QString piece = text.mid(at, end - at).trimmed();
        if (!piece.isEmpty() && passes(piece, depth + 1)
            && matchFrom(text, end, pattern, part + 1, depth))
            return true;
    }
    return false;
}

QStringList LanguageTexts::unknownOf(const QStringList& texts, const QString& what) const
{
    QStringList found;
    for (const QString& text : texts) {
        if (!holds(text))
            found << what + QStringLiteral(": ") + text;
    }
    return found;
}

QStringList numbersInAnotherForm(const QString& code, const QList<QPair<QString, QString>>& entries)
{
    QStringList found;
    const QLocale locale(code);
    const bool decimalPoint = locale.decimalPoint() == QLatin1Char('.');
    const bool groupsByPoints = locale.groupSeparator() == QLatin1Char('.');
    static const QRegularExpression dotted(QStringLiteral("(?<![\\d.])\\d+(?:\\.\\d+)+"));
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(?:\\.\\d{3})+$"));
    // Where a point is the decimal sign, "1.000" is a decimal: only a number of two groups or
    // more reads as grouped by points.
    static const QRegularExpression groupedTwice(QStringLiteral("^\\d{1,3}(?:\\.\\d{3}){2,}$"));
    static const QRegularExpression afterCode(QStringLiteral("[A-Z]{2,} ?$"));
    static const QRegularExpression dayAndMonth(
        QStringLiteral("^(?:0[1-9]|[12]\\d|3[01])\\.(?:0[1-9]|1[0-2])$"));
    for (const auto& entry : entries) {
        const QString& text = entry.second;
        QRegularExpressionMatchIterator numbers = dotted.globalMatch(text);
        while (numbers.hasNext()) {
            const QRegularExpressionMatch match = numbers.next();
            const QString number = match.captured();
            const bool asInSource = entry.first.contains(number);
            const int before = match.capturedStart();
            const int after = match.capturedEnd();
            const bool besideDash = (before > 0 && text.at(before - 1) == QLatin1Char('-'))
                || (after < text.size() && text.mid(after, 2).contains(QLatin1Char('-')));
            bool named = true;
            if (decimalPoint)
                named = groupedTwice.match(number).hasMatch();
            else if (grouped.match(number).hasMatch())
                named = !groupsByPoints;
            else if (number.count(QLatin1Char('.')) > 1)
                named = !asInSource;
            else if (asInSource
                     && (afterCode.match(text.left(before)).hasMatch()
                         || (dayAndMonth.match(number).hasMatch() && besideDash)))
                named = false;
            if (named)
                found << number + QStringLiteral(" in \"") + text + QLatin1Char('"');
        }
    }
    return found;
}

QStringList numbersInAnotherForm(const QString& code)
{
    return numbersInAnotherForm(code, catalogueEntries(code));
}

LatinUnits::LatinUnits(const QString& code)
{
    // The readable English form of a key ("short_seconds") is the British catalogue's.
    QHash<QString, QString> englishOfKey;
    for (const auto& entry : catalogueEntries(QStringLiteral("en_GB"))) {
        if (isKey(entry.first))
            englishOfKey.insert(entry.first, entry.second);
    }
    static const QRegularExpression latinSymbol(QStringLiteral("^[A-Za-zµ]{1,3}$"));
    static const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QSet<QString> units;
    for (const auto& entry : catalogueEntries(code)) {
        const QString english =
            bareUnit(isKey(entry.first) ? englishOfKey.value(entry.first) : entry.first);
        const QString own = bareUnit(entry.second);
        if (latinSymbol.match(english).hasMatch() && own.contains(letter)
            && !own.contains(latinLetter) && !own.contains(QChar(0x00b5)))
            units.insert(english);
    }
    m_units = units.values();
    std::sort(m_units.begin(), m_units.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

QStringList LatinUnits::latinOf(const QStringList& texts, const QString& what) const
{
    QStringList found;
    if (m_units.isEmpty())
        return found;
    QStringList escaped;
    for (const QString& unit : m_units)
        escaped << QRegularExpression::escape(unit);
    const QString symbol = QStringLiteral("(") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
    // After a number that is no part of a name ("L1"), or alone in brackets; an export that
    // writes its names with "_" for blanks has "10_min".
    const QRegularExpression used(QStringLiteral("(?:(?<![\\p{L}\\d.,])\\d+(?:[.,]\\d+)?[\\s_]?")
                                  + symbol + QStringLiteral("(?![\\p{L}\\d])|[\\[(]") + symbol
                                  + QStringLiteral("[\\])])"));
    // Each symbol as written once, with the shortest text it stands in (a cell, not its line).
    QStringList symbols;
    QHash<QString, QString> shortest;
    for (const QString& text : texts) {
        QRegularExpressionMatchIterator matches = used.globalMatch(text);
        while (matches.hasNext()) {
            const QString written = matches.next().captured(0);
            if (!shortest.contains(written))
                symbols << written;
            else if (shortest.value(written).size() <= text.size())
                continue;
            shortest.insert(written, text);
        }
    }
    for (const QString& written : symbols)
        found << what + QStringLiteral(": ") + written + QStringLiteral(" in \"")
                + shortest.value(written) + QLatin1Char('"');
    return found;
}

} // namespace VtlTest
