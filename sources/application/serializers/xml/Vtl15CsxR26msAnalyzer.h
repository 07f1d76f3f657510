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

    // Reads a whole file, part by part: the four points (each on its own), the registration
    // protection and the memory allocation.
    // - Status_Ok: every part was read.
    // - Status_PartiallyRead: a part with an element missing or repeated (or a list of the wrong
    //   length) kept its values, the warning "settings part left unchanged:" names it, and the
    //   other parts were read. A wrong number of points keeps all four. A protection without
    //   exactly two codes takes its flags and a new record's codes (the count's warning alone);
    //   an access code above 999 keeps the new record's code, the other parts being read.
    // - refused, the record as it was: Status_NotSet when the text has no top element "OQTR26"
    //   (not XML or with a document type declaration included).
    // Every problem is logged as a warning.
    Status read(const QByteArray& text);
    // The same as read.
    Status deserialize(const QByteArray& text) override;
    Status readElement(const QDomElement& element) override;

    // True when the bytes parse as XML whose top element is "OQTR26": the check read makes before
    // it builds the document, a fraction of a read's cost.
    static bool isDocument(const QByteArray& text);

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Analyzer* m_analyzer = nullptr;
};

} // namespace Vtl15
