#include "Vtl15CeimGpsLogParser.h"

#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

const QByteArray kNoPosition = QByteArrayLiteral("---");
// A position is the last four words of its line: latitude, hemisphere, longitude, hemisphere.
constexpr int kPositionWords = 4;

} // namespace

Vtl15CeimGpsLogParser::Vtl15CeimGpsLogParser()
{
    for (int i = 0; i < kPointCount; ++i)
        m_positions << kNoPosition;
}

Vtl15IeimGpsLogParser& Vtl15CeimGpsLogParser::parse(const QByteArray& log)
{
    for (QByteArray rawLine : log.split('\n')) {
        if (rawLine.endsWith('\r'))
            rawLine.chop(1);
        const QString line = QString::fromUtf8(rawLine);
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (line.contains(m_startMarker)) {
            // A last word that is no number gives 0 - 1 = 255: no point records.
            const uint number = words.isEmpty() ? 0 : words.last().toUInt();
            m_currentPoint = quint8(number - 1);
        } else if (line.contains(m_stopMarker)) {
            m_currentPoint = kPointCount;
        } else if (line.contains(m_positionMarker) && m_currentPoint < kPointCount) {
            // A shorter line keeps the words it has.
            m_positions[m_currentPoint] =
                words.mid(qMax(0, words.size() - kPositionWords)).join(QLatin1Char(' ')).toUtf8();
        }
    }
    return *this;
}

QByteArray Vtl15CeimGpsLogParser::serialize() const
{
    QByteArray text;
    for (int i = 0; i < m_positions.size(); ++i)
        text += 'P' + QByteArray::number(i + 1) + ' ' + m_positions.at(i) + "\r\n";
    text.chop(1);
    return text;
}

} // namespace Vtl15
