#pragma once

#include "Vtl15CmsR35AnalyzerLanguage.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The language of an R35-family analyzer's own screens (1 byte). The Read and Write telegrams share the record.
class Vtl15ItsR35AnalyzerLanguage : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35AnalyzerLanguage() override;

    const Vtl15CmsR35AnalyzerLanguage& record() const { return m_record; }
    Vtl15CmsR35AnalyzerLanguage& record() { return m_record; }
    void setRecord(const Vtl15CmsR35AnalyzerLanguage& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35AnalyzerLanguage(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35AnalyzerLanguage m_record;
};

} // namespace Vtl15
