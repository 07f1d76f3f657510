/*
 * Reads one named entry of an archive, lets the parser pick a point's line and joins its fields
 * for display.
 */
#include "GpsLocationReader.h"

#include "Vtl15IeaArchiver.h"

#include <QtCore/QStringList>

namespace Reports {
namespace {

constexpr int kLaidOutFields = 4;

} // namespace

GpsLocationReader::GpsLocationReader(std::unique_ptr<IGpsLocationParser> parser,
                                     const QString& entryName)
    : m_parser(std::move(parser))
    , m_entryName(entryName)
{
}

QString GpsLocationReader::locationText(const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
                                        quint8 lineIndex) const
{
    const QString none = QStringLiteral("---");
    // A missing archive or parser is treated like a missing entry.
    if (!archive || !m_parser)
        return none;
    const QByteArray entry = archive->readEntry(m_entryName);
    if (entry.isEmpty())
        return none;
    const QString line = m_parser->parse(entry, lineIndex);
    // Empty parts are kept, so a double space adds a field: four fields with one double space make
    // five parts, and the line is returned unchanged.
    const QStringList parts = line.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != kLaidOutFields)
        return line;
    return parts.at(0) + QLatin1Char(' ') + parts.at(1) + QStringLiteral(", ") + parts.at(2)
        + QLatin1Char(' ') + parts.at(3);
}

} // namespace Reports
