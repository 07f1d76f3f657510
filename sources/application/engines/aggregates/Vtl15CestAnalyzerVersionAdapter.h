#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// The firmware version held in a coded analyzer identity block, read when an identity file is
// imported to compare the analyzer's version with the lowest supported one. Stateless; any
// thread.
class Vtl15CestAnalyzerVersionAdapter
{
public:
    virtual ~Vtl15CestAnalyzerVersionAdapter() = default;

    // Decodes the block with the identification key (AES-128) and gives the four bytes at offset
    // 10, cut at the first zero byte, as Latin-1 text. False, with the version unchanged, when
    // there is no key, the block does not decode or is too short to hold the field.
    bool analyzerVersion(const QByteArray& block, QString& version) const;
};

} // namespace Vtl15
