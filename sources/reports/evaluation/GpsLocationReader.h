#pragma once

#include "IGpsLocationParser.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <memory>

namespace Vtl15 {
class Vtl15IeaArchiver;
}

namespace Reports {

// Reads the position entry of a recording's archive and lays out the line of one point for the
// report header: four fields separated by single spaces read "f1 f2, f3 f4"; any other line is
// shown as it stands; no entry gives "---". Lives for one request.
class GpsLocationReader
{
public:
    GpsLocationReader(std::unique_ptr<IGpsLocationParser> parser, const QString& entryName);

    QString locationText(const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
                         quint8 lineIndex) const;

private:
    std::unique_ptr<IGpsLocationParser> m_parser;
    QString m_entryName;
};

} // namespace Reports
