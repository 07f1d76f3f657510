#pragma once

#include "Vtl15CmsR35AnalyzerConfiguration.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The switches of an R35-family analyzer (1 byte). The Read and Write telegrams share the record.
class Vtl15ItsR35AnalyzerConfiguration : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35AnalyzerConfiguration() override;

    const Vtl15CmsR35AnalyzerConfiguration& record() const { return m_record; }
    Vtl15CmsR35AnalyzerConfiguration& record() { return m_record; }
    void setRecord(const Vtl15CmsR35AnalyzerConfiguration& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35AnalyzerConfiguration(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35AnalyzerConfiguration m_record;
};

} // namespace Vtl15
