#pragma once

#include "Vtl15IeimGpsLogParser.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// The GPS positions of an analyzer log: for each of the four measurement points the last position
// line ("I301 ...") written while that point was recording (between a line holding "M0", whose
// last word is the point number, and a line holding "M1"). A point without one has "---".
class Vtl15CeimGpsLogParser final : public Vtl15IeimGpsLogParser
{
public:
    static constexpr quint8 kPointCount = 4;

    Vtl15CeimGpsLogParser();

    // Reads the log line by line; positions found replace those of earlier lines or logs.
    Vtl15IeimGpsLogParser& parse(const QByteArray& log) override;
    // "P1 <position>\r\nP2 ...\r\nP3 ...\r\nP4 <position>\r": the last line ends with "\r" only.
    QByteArray serialize() const override;

    const QList<QByteArray>& positions() const { return m_positions; }

private:
    QString m_startMarker = QStringLiteral("M0");
    QString m_stopMarker = QStringLiteral("M1");
    QString m_positionMarker = QStringLiteral("I301");
    // The 0-based point that is recording; kPointCount when none is.
    quint8 m_currentPoint = kPointCount;
    QList<QByteArray> m_positions;
};

} // namespace Vtl15
