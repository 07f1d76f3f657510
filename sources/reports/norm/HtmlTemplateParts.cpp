/*
 * Supplies the text pieces of the report templates and the routine that fills them. Page-break
 * markers, section bounds and placeholders are made in fixed spellings, so that code which later
 * searches for them must use the same helpers. substitutePlaceholders() replaces keys in a single
 * pass over the text and does not look into inserted values again.
 */
#include "HtmlTemplateParts.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

#include <algorithm>

namespace Reports {
namespace {

constexpr int kMarkerNumberDigits = 2;

} // namespace

// Kind INFO, number 3 and height 016 give PAGE_BREAK_INFO_03=016. The three texts go in with one
// arg() call, so a percent sign in one of them is not taken for a place to fill.
QString pageBreakMarker(const char* kind, int number, const QString& height)
{
    return QStringLiteral("<!-- PAGE_BREAK_%1_%2=%3 -->")
        .arg(QLatin1String(kind),
             QStringLiteral("%1").arg(number, kMarkerNumberDigits, 10, QLatin1Char('0')), height);
}

QString infoMarker(int number, const QString& height)
{
    return pageBreakMarker("INFO", number, height);
}

QString liteMarker(int number, const QString& height)
{
    return pageBreakMarker("LITE", number, height);
}

QString sectionStartKey(const QString& name)
{
    return placeholder(name + QStringLiteral("_START"));
}

QString sectionStopKey(const QString& name)
{
    return placeholder(name + QStringLiteral("_STOP"));
}

// The bounds are themselves placeholders, so the section TAN_0 runs from ##TAN_0_START## to
// ##TAN_0_STOP##.
QString optionalSection(const QString& name, const QString& body)
{
    return sectionStartKey(name) + body + sectionStopKey(name);
}

QString placeholder(const QString& name)
{
    return QStringLiteral("##") + name + QStringLiteral("##");
}

QString lineFeedsAsBreaks(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Escaping must come first, or the inserted break tags would be escaped too and show up as text.
QString enteredTextAsHtml(const QString& text)
{
    return lineFeedsAsBreaks(text.toHtmlEscaped());
}

QString substitutePlaceholders(const QString& text, const QMap<QString, QString>& values)
{
    if (values.isEmpty())
        return text;
    // A key framed as "##NAME##" is found by the frame around the place; any other key is tried
    // at every place that begins with its first character, the longest first.
    const QLatin1String frame("##");
    QHash<QChar, QVector<QString>> otherKeys;
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        const QString& key = value.key();
        // The closing frame must be the first one after the opening: ##A## counts as framed,
        // ##A##B## does not and goes to the other keys.
        const bool framed = key.size() > 2 * frame.size() && key.startsWith(frame)
            && key.endsWith(frame) && key.indexOf(frame, frame.size()) == key.size() - frame.size();
        if (!framed && !key.isEmpty())
            otherKeys[key.at(0)].append(key);
    }
    for (QVector<QString>& keys : otherKeys)
        std::sort(keys.begin(), keys.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });

    QString result;
    result.reserve(text.size());
    int copied = 0;
    int at = 0;
    while (at < text.size()) {
        int length = 0;
        auto found = values.constEnd();
        // An unknown name moves the search on by one character only. In ##A##B## with just ##B##
        // as a key, the frame that closes A can therefore still open B.
        if (text.midRef(at, frame.size()) == frame) {
            const int close = text.indexOf(frame, at + frame.size());
            if (close > at + frame.size()) {
                found = values.constFind(text.mid(at, close + frame.size() - at));
                if (found != values.constEnd())
                    length = close + frame.size() - at;
            }
        }
        const auto others = otherKeys.constFind(text.at(at));
        if (others != otherKeys.constEnd()) {
            for (const QString& key : *others) {
                // The keys are sorted longest first, so once one is no longer than the framed
                // match, the rest cannot beat it either.
                if (key.size() <= length)
                    break;
                if (text.midRef(at, key.size()) == key) {
                    found = values.constFind(key);
                    length = key.size();
                    break;
                }
            }
        }
        if (length == 0) {
            ++at;
            continue;
        }
        // Text without a match is copied in one piece, from the end of the last replacement up to
        // this one.
        result += text.midRef(copied, at - copied);
        result += found.value();
        at += length;
        copied = at;
    }
    result += text.midRef(copied);
    return result;
}

} // namespace Reports
