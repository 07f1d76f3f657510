/*
 * Splits a position entry into text lines and returns the requested one without its leading
 * prefix.
 */
#include "GpsLocationParser.h"

#include <QtCore/QStringList>
#include <QtCore/QTextStream>

namespace Reports {

GpsLocationParser::GpsLocationParser()
    : m_prefix(QStringLiteral("Px "))
{
}

QString GpsLocationParser::parse(const QByteArray& entry, quint8 lineIndex) const
{
    QTextStream stream(entry, QIODevice::ReadOnly);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    if (lineIndex >= lines.size())
        return QString();
    // The cut goes by the prefix's length, so a line of three characters or fewer gives an empty
    // text.
    return lines.at(lineIndex).mid(m_prefix.size());
}

} // namespace Reports
