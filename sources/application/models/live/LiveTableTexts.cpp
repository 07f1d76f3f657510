/*
 * Supplies the header texts, cell texts, number formatter and colours of the live tables. The
 * functions keep no state; currentMark and liveFormatter ask LiveTableEnvironment at each call, so
 * their results can change between calls.
 */
#include "LiveTableTexts.h"

#include "LiveTableEnvironment.h"
#include "Vtl15CegColorModifier.h"

namespace Vtl15 {

QString noValueText()
{
    return QStringLiteral("---");
}

QString currentMark(Wire shownWire)
{
    if (shownWire == Wire_N && LiveTableEnvironment::nCurrentCalculated())
        return QStringLiteral("*");
    return QString();
}

Vtl15CegTextFormater liveFormatter(const QString& unit, int mode)
{
    return Vtl15CegTextFormater(QString(), unit, LiveTableEnvironment::valuePrecision(), mode,
                                false);
}

QVariant orderHeader(int section, bool hasRows, const QString& unitText, const QString& dcText)
{
    // Without rows everything moves one section to the right: section 4 is order 3 with rows (4 -
    // 0 - 1) and order 2 without.
    const int offset = hasRows ? 0 : 1;
    if (section < 0)
        return QVariant();
    if (section < offset)
        return QString();
    if (section == offset)
        return unitText;
    if (section == offset + 1)
        return dcText;
    return QString::number(section - offset - 1);
}

QString bracketed(const QString& text)
{
    return QStringLiteral("[%1]").arg(text);
}

QString itemOf(const QStringList& texts, int index)
{
    // A negative index gives the empty text too.
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QColor paleOf(const QColor& color)
{
    return Vtl15CegColorModifier().pale(color);
}

QList<float> listOf(const QVector<float>& values)
{
    return values.toList();
}

} // namespace Vtl15
