#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// How far a long operation of an R35-family analyzer (the card format) has come, in percent as
// the analyzer reports it.
class Vtl15CmsR35OperationProgress : public Vtl15ImsR35
{
public:
    enum Operation : int {
        Operation_Format = 0
    };

    Vtl15CmsR35OperationProgress() = default;
    Vtl15CmsR35OperationProgress(const Vtl15CmsR35OperationProgress&) = default;
    Vtl15CmsR35OperationProgress& operator=(const Vtl15CmsR35OperationProgress&) = default;
    ~Vtl15CmsR35OperationProgress() override;

    // "Operation_Format", or "unknown" for any other value.
    static QString operationToString(int operation);

    Operation operation() const { return m_operation; }
    void setOperation(Operation operation) { m_operation = operation; }
    quint8 progress() const { return m_progress; }
    void setProgress(quint8 percent) { m_progress = percent; }

    friend bool operator==(const Vtl15CmsR35OperationProgress& a,
                           const Vtl15CmsR35OperationProgress& b)
    {
        return a.m_operation == b.m_operation && a.m_progress == b.m_progress;
    }
    friend bool operator!=(const Vtl15CmsR35OperationProgress& a,
                           const Vtl15CmsR35OperationProgress& b)
    {
        return !(a == b);
    }

private:
    Operation m_operation = Operation_Format;
    quint8 m_progress = 0;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35OperationProgress& record);

} // namespace Vtl15
