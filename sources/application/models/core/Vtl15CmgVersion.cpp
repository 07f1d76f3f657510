#include "Vtl15CmgVersion.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

namespace {

constexpr quint64 kMaxPart = 0xFFFFFFFFu;

// Reads one run of ASCII digits at pos into value. False when there is no digit or the run's
// value exceeds 32 bits (the run is still consumed, so the caller's position stays meaningful).
bool readPart(const QString& text, int& pos, quint32& value)
{
    const int start = pos;
    quint64 v = 0;
    bool overflow = false;
    while (pos < text.size()) {
        const ushort c = text.at(pos).unicode();
        if (c < '0' || c > '9')
            break;
        if (!overflow) {
            v = v * 10 + (c - '0');
            overflow = v > kMaxPart;
        }
        ++pos;
    }
    value = quint32(v);
    return pos > start && !overflow;
}

bool isLineBreak(QChar c)
{
    // The characters that "." of an ECMAScript pattern does not match.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.unicode() == 0x2028
        || c.unicode() == 0x2029;
}

// The dot-separated decimal parts of a version text. Only the last part may carry a suffix
// after its digits ("1.40b" is 1.40, as some firmware texts read); an empty text, an empty part,
// a part without leading digit or a part beyond 64 bits gives no parts at all.
QVector<quint64> versionParts(const QString& text)
{
    QVector<quint64> parts;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return parts;
    const QStringList fields = trimmed.split(QLatin1Char('.'));
    for (int i = 0; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        int digits = 0;
        while (digits < field.size() && field.at(digits) >= QLatin1Char('0')
               && field.at(digits) <= QLatin1Char('9'))
            ++digits;
        const bool last = i + 1 == fields.size();
        if (digits == 0 || (digits < field.size() && !last))
            return {};
        bool ok = false;
        const quint64 value = field.left(digits).toULongLong(&ok);
        if (!ok)
            return {};
        parts.append(value);
    }
    return parts;
}

} // namespace

Vtl15CmgVersion Vtl15CmgVersion::fromString(const QString& text)
{
    // Hand-written matcher of "(\d+)\.(\d+)\.(\d+).*" over the whole text. The digit runs are
    // maximal because each must be followed by "." or by the free tail, so no other split of the
    // text can match. A part too long for 32 bits makes the text unusable as a version: 0.0.0
    // rather than a silently truncated number that would compare wrongly against update lists.
    quint32 parts[3] = {};
    int pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (!readPart(text, pos, parts[i]))
            return Vtl15CmgVersion();
        if (i < 2) {
            if (pos >= text.size() || text.at(pos) != QLatin1Char('.'))
                return Vtl15CmgVersion();
            ++pos;
        }
    }
    for (; pos < text.size(); ++pos) {
        if (isLineBreak(text.at(pos)))
            return Vtl15CmgVersion();
    }
    return Vtl15CmgVersion(parts[0], parts[1], parts[2]);
}

int Vtl15CmgVersion::compareTexts(const QString& a, const QString& b, bool* ok)
{
    const QVector<quint64> left = versionParts(a);
    const QVector<quint64> right = versionParts(b);
    if (ok)
        *ok = !left.isEmpty() && !right.isEmpty();
    if (left.isEmpty() || right.isEmpty())
        return 0;
    const int count = qMax(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        const quint64 l = i < left.size() ? left.at(i) : 0;
        const quint64 r = i < right.size() ? right.at(i) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool Vtl15CmgVersion::isTextAtLeast(const QString& version, const QString& required)
{
    if (required.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int order = compareTexts(version, required, &ok);
    return ok && order >= 0;
}

QString Vtl15CmgVersion::toString() const
{
    return QString::number(m_major) + QLatin1Char('.') + QString::number(m_minor) + QLatin1Char('.')
        + QString::number(m_patch);
}

} // namespace Vtl15
