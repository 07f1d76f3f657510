#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Root of the telegrams of every protocol family: one request/answer pair that builds its
// request frame, takes its answer frame and keeps the result of its latest step. A telegram
// belongs to the thread of the operation that exchanges it.
class Vtl15Itg
{
public:
    Vtl15Itg() = default;
    Vtl15Itg(const Vtl15Itg&) = default;
    Vtl15Itg& operator=(const Vtl15Itg&) = default;
    virtual ~Vtl15Itg();

    // The result of the latest build or parse step; Status_Undefined before the first.
    Status status() const { return m_status; }
    // Stores status and returns it.
    Status setStatus(Status status)
    {
        m_status = status;
        return status;
    }

    // Expected length in bytes of the request frame.
    virtual int requestSize() const = 0;
    // The whole request frame; empty on failure, and status() says why.
    virtual QByteArray request() = 0;
    // Takes a whole received request frame.
    virtual Status setRequest(const QByteArray& frame) = 0;
    // Expected length in bytes of the answer frame.
    virtual int answerSize() const = 0;
    // The whole answer frame; empty on failure, and status() says why.
    virtual QByteArray answer() = 0;
    // Takes a whole received answer frame.
    virtual Status setAnswer(const QByteArray& frame) = 0;

private:
    Status m_status = Status_Undefined;
};

} // namespace Vtl15
