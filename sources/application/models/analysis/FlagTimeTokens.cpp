/*
 * Splits a row's flags-and-time text and picks its flag field, judging by the number of tokens
 * whether flags precede the date and time.
 */
#include "FlagTimeTokens.h"

#include <QtCore/QRegularExpression>

namespace Vtl15 {

QStringList flagTimeTokens(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    return text.split(whiteSpace);
}

QString flagField(const QStringList& tokens, bool fastStreamRow, bool withFastStreamPrefix)
{
    const int k = tokens.size();
    if (k < 3)
        return QString();
    if (k == 3)
        return fastStreamRow && withFastStreamPrefix ? QStringLiteral("f ") + tokens.at(0)
                                                     : tokens.at(0);
    // For a fast-stream row the tokens f, 4, date, time give "f 4".
    return fastStreamRow ? QStringLiteral("f ") + tokens.at(1) : tokens.at(0);
}

} // namespace Vtl15
