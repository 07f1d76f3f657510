#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

// Codec of "DocumentVersion" of the program configuration file: the file layout's version in its
// "number" attribute ("1.0.3" is version 4).
class Vtl15CsxmDocumentVersion final : public Vtl15IsxElementSerializer
{
public:
    // The version the program writes.
    static constexpr int kCurrentVersion = 4;

    Vtl15CsxmDocumentVersion(QDomElement* parent, int version);

    QString tagName() const override;
    // Sets readVersion(): 0 for a text that is none of the known versions, a later one included.
    Status readElement(const QDomElement& element) override;

    // The version the last read found; 0 before any read.
    int readVersion() const { return m_readVersion; }
    // The version serialize writes.
    int version() const { return m_version; }

protected:
    void writeElement(QDomElement& element) override;

private:
    int m_version = kCurrentVersion;
    QString m_attribute = QStringLiteral("number");
    int m_readVersion = 0;
};

} // namespace Vtl15
