#include "Vtl15CssR35msIdentificationFile_Entire.h"

#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35msAnalyzerInfo_Entire.h"
#include "Vtl15CssR35msDiskQuotaGeometry_Entire.h"
#include "Vtl15CssR35msPin_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kInfoOffset = 0;
constexpr int kCodeOffset = 23;
constexpr int kSpecsOffset = 26;
constexpr int kReservedBytes = 6;

Status reported(Status status, const char* part)
{
    if (status != Status_Ok)
        qWarning() << "unable to process identification file" << part
                   << "status:" << qPrintable(statusToString(status));
    return status;
}

} // namespace

Vtl15CssR35msIdentificationFile_Entire::Vtl15CssR35msIdentificationFile_Entire(
    Vtl15CmsR35IdentificationFile* record)
    : m_record(record)
{
}

Vtl15CssR35msIdentificationFile_Entire::~Vtl15CssR35msIdentificationFile_Entire() = default;

Status Vtl15CssR35msIdentificationFile_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35AnalyzerInfo info = m_record->analyzerInfo();
    Vtl15CmsR35Pin code = m_record->code();
    Vtl15CmsR35DiskQuotaGeometry specs = m_record->diskQuotaSpecs();
    QByteArray bytes;
    Status status = reported(Vtl15CssR35msAnalyzerInfo_Entire(&info).appendTo(bytes), "info");
    if (status == Status_Ok)
        status = reported(Vtl15CssR35msPin_Entire(&code).appendTo(bytes), "code");
    if (status == Status_Ok)
        status = reported(Vtl15CssR35msDiskQuotaGeometry_Entire(&specs).appendTo(bytes), "disk");
    if (status != Status_Ok)
        return status;
    bytes.append(QByteArray(kReservedBytes, '\0'));
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msIdentificationFile_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35AnalyzerInfo info;
    Vtl15CmsR35Pin code;
    Vtl15CmsR35DiskQuotaGeometry specs;
    Status status = reported(Vtl15CssR35msAnalyzerInfo_Entire(&info).deserialize(input.mid(
                                 kInfoOffset, Vtl15CssR35msAnalyzerInfo_Entire::kSizeBytes)),
                             "info");
    if (status == Status_Ok)
        status = reported(Vtl15CssR35msPin_Entire(&code).deserialize(
                              input.mid(kCodeOffset, Vtl15CssR35msPin_Entire::kSizeBytes)),
                          "code");
    if (status == Status_Ok)
        status = reported(Vtl15CssR35msDiskQuotaGeometry_Entire(&specs).deserialize(input.mid(
                              kSpecsOffset, Vtl15CssR35msDiskQuotaGeometry_Entire::kSizeBytes)),
                          "disk");
    if (status != Status_Ok)
        return status;
    m_record->setAnalyzerInfo(info);
    m_record->setCode(code);
    m_record->setDiskQuotaSpecs(specs);
    return Status_Ok;
}

} // namespace Vtl15
