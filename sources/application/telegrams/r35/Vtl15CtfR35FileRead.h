#pragma once

#include "Vtl15CmfR35FileRead.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads one block of a file on an R35-family analyzer's card: the request names the file and the
// window, the answer carries the data.
class Vtl15CtfR35FileRead final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35FileRead();
    ~Vtl15CtfR35FileRead() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    // Replaces only the record's data; name and window stay those of the request.
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmfR35FileRead& record() const { return m_record; }
    Vtl15CmfR35FileRead& record() { return m_record; }
    void setRecord(const Vtl15CmfR35FileRead& record) { m_record = record; }

private:
    Vtl15CmfR35FileRead m_record;
};

} // namespace Vtl15
