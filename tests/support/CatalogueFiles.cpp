/*
 * Reads gettext catalogues line by line into entries and looks up single translations in them. A
 * keyword line sets the field being read and quoted lines after it extend that field, so poEntries
 * carries the current keyword and a pending fuzzy mark from line to line. reportCatalogueText
 * parses the whole catalogue anew on each call.
 */
#include "CatalogueFiles.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <algorithm>

namespace VtlTest {

QList<PoEntry> poEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression field(QStringLiteral(
        "^(?:#~ )?(msgid|msgstr|msgstr\\[0\\]|msgctxt|msgid_plural|msgstr\\[\\d+\\]) \"(.*)\"$"));
    static const QRegularExpression more(QStringLiteral("^(?:#~ )?\"(.*)\"$"));
    const auto unescape = [](QString text) {
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        return text;
    };
    QList<PoEntry> entries;
    QString current;
    bool fuzzy = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(QStringLiteral("#,")) && line.contains(QStringLiteral("fuzzy")))
            fuzzy = true;
        QRegularExpressionMatch match = field.match(line);
        if (match.hasMatch()) {
            current = match.captured(1);
            if (current == QStringLiteral("msgid")) {
                entries << PoEntry{QString(), QString(), fuzzy,
                                   line.startsWith(QStringLiteral("#~"))};
                // The mark stands in a comment above its msgid, so it is held until that line and
                // then cleared, lest it spread to the next entry.
                fuzzy = false;
            }
        } else if (!(match = more.match(line)).hasMatch()) {
            continue;
        }
        if (entries.isEmpty())
            continue;
        // The text is the last group in both patterns: group 2 of a keyword line, group 1 of a
        // continuation.
        const QString text = unescape(match.captured(match.lastCapturedIndex()));
        if (current == QStringLiteral("msgid"))
            entries.last().msgid += text;
        else if (current == QStringLiteral("msgstr") || current == QStringLiteral("msgstr[0]"))
            entries.last().msgstr += text;
    }
    // Done only at the end, since a long msgid also starts with an empty string and gets its text
    // from the following lines; the header's stays empty.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const PoEntry& entry) { return entry.msgid.isEmpty(); }),
                  entries.end());
    return entries;
}

QString reportCatalogueText(const QString& language, const QString& msgid)
{
    const QString path = QStringLiteral(VTL_SOURCE_ROOT "/resources/translations/gettext/")
        + language + QStringLiteral(".po");
    for (const PoEntry& entry : poEntries(path)) {
        // The context is not kept, so of several usable entries with the same msgid the first one
        // wins.
        if (entry.msgid == msgid && !entry.fuzzy && !entry.obsolete)
            return entry.msgstr;
    }
    return QString();
}

} // namespace VtlTest
