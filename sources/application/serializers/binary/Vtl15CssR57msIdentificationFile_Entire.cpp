#include "Vtl15CssR57msIdentificationFile_Entire.h"

#include "R57IdentityBlock.h"
#include "Vtl15CmsR35IdentificationFile.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR57msIdentificationFile_Entire::Vtl15CssR57msIdentificationFile_Entire(
    Vtl15CmsR35IdentificationFile* record)
    : m_record(record)
{
}

Vtl15CssR57msIdentificationFile_Entire::~Vtl15CssR57msIdentificationFile_Entire() = default;

Status Vtl15CssR57msIdentificationFile_Entire::serialize(QByteArray& output)
{
    Q_UNUSED(output)
    return Status_NotSet;
}

Status Vtl15CssR57msIdentificationFile_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35AnalyzerInfo info;
    const Status status = R57IdentityBlock::read(input, info);
    if (status != Status_Ok) {
        qWarning() << "unable to read identity block. status:"
                   << qPrintable(statusToString(status));
        return status;
    }
    Vtl15CmsR35IdentificationFile file;
    file.setAnalyzerInfo(info);
    *m_record = file;
    return Status_Ok;
}

} // namespace Vtl15
