#pragma once

#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15IsxR26Serializer.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Codec of the R26 settings file of the earlier generation: top element "OQTR26" with four
// "MeasurementPoint" elements (points 1 to 4 by position), one "RegistrationProtection" and one
// "MemoryAllocation". Always a root codec. The record's recording action and card geometry have
// no file form.
class Vtl15CsxR26msAnalyzer final : public Vtl15IsxR26Serializer
{
public:
    // analyzer must outlive the codec; the parent element is ignored.
    explicit Vtl15CsxR26msAnalyzer(Vtl15CmsR26Analyzer* analyzer, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msAnalyzer() override;

    QString tagName() const override;

    // Reads a whole file. Status_NotSet when the text has no top element "OQTR26" (not XML
    // included); Status_ReadError when a part is missing or repeated, Status_ArgumentInvalid or
    // Status_SizeInvalid for a value out of range. On any status but Status_Ok the record is as
    // it was; every refusal is logged as a warning.
    Status read(const QByteArray& text);
    // The same as read.
    Status deserialize(const QByteArray& text) override;
    Status readElement(const QDomElement& element) override;

    // True when the bytes parse as XML whose top element is "OQTR26".
    static bool isDocument(const QByteArray& text);

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Analyzer* m_analyzer = nullptr;
};

} // namespace Vtl15
