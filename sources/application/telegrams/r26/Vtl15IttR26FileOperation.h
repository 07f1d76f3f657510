#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the R26 file telegrams that carry only an 8.3 file name (11 bytes) and are answered
// with a status: file create and file close. The concrete telegram gives the command code.
class Vtl15IttR26FileOperation : public Vtl15ItgR26
{
public:
    Vtl15IttR26FileOperation() = default;
    ~Vtl15IttR26FileOperation() override;

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }

    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26FileName m_fileName;
};

} // namespace Vtl15
