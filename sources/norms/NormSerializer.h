#pragma once

#include "NormData.h"

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Norms {

// Reads and writes a norm definition as norm-file XML (root element "Norm50160", with the format
// version and the norm's revision as attributes). Reading is strict, because norm files come from
// the user's folder, from recordings and from analyzers: a definition larger than
// kMaxDefinitionSizeBytes, malformed or truncated XML, a document type declaration, a missing
// element or attribute, a repeated entry, or a value outside its range is refused with a status
// and a warning in the log, and the target data stay as they were.
class NormSerializer
{
public:
    static constexpr int kFormatVersion = 1;
    static constexpr int kMaxDefinitionSizeBytes = 4 * 1024 * 1024;

    // Over data that read fills.
    explicit NormSerializer(NormData& data);
    // Over data that are only written; read then answers Status_OperationInvalid.
    explicit NormSerializer(const NormData& data);

    // The definition as UTF-8 XML. Numbers are written in the C locale in their shortest form
    // that reads back to the same value.
    QByteArray write() const;

    // Replaces the data by the definition in xml; on any failure the data stay unchanged.
    Vtl15::Status read(const QByteArray& xml);

private:
    class Parser;

    const NormData* m_source = nullptr;
    NormData* m_target = nullptr;
};

} // namespace Norms
