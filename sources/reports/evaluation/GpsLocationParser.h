#pragma once

#include "IGpsLocationParser.h"

namespace Reports {

// The position entry of a recording: one line per point (line n - 1 for point n, ending at a
// line feed, a carriage return before it dropped), each line starting with a three-character
// prefix ("Px ") that is cut whatever it holds. An index at or past the last line gives an empty
// text.
class GpsLocationParser final : public IGpsLocationParser
{
public:
    GpsLocationParser();

    QString parse(const QByteArray& entry, quint8 lineIndex) const override;

private:
    QString m_prefix;
};

} // namespace Reports
