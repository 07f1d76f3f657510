#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// How far a long operation of an R26 analyzer (the card format) has come, as the operation-progress
// telegram "OR" asks and answers it.
class Vtl15CmsR26OperationProgress : public Vtl15Ims
{
public:
    enum Operation : int {
        Operation_CardFormat = 0
    };

    static constexpr quint8 kProgressDonePercent = 100;

    Vtl15CmsR26OperationProgress() = default;
    Vtl15CmsR26OperationProgress(const Vtl15CmsR26OperationProgress&) = default;
    Vtl15CmsR26OperationProgress& operator=(const Vtl15CmsR26OperationProgress&) = default;
    ~Vtl15CmsR26OperationProgress() override;

    Operation operation() const { return m_operation; }
    // Only Operation_CardFormat exists; another value logs "Invalid operation identifier:" and
    // leaves the operation unchanged.
    void setOperation(int operation);
    quint8 progress() const { return m_progress; }
    // 0 to 100 percent; a larger value logs "Value out of bounds:" and leaves the progress
    // unchanged.
    void setProgress(quint8 percent);

    friend bool operator==(const Vtl15CmsR26OperationProgress& a,
                           const Vtl15CmsR26OperationProgress& b)
    {
        return a.m_operation == b.m_operation && a.m_progress == b.m_progress;
    }
    friend bool operator!=(const Vtl15CmsR26OperationProgress& a,
                           const Vtl15CmsR26OperationProgress& b)
    {
        return !(a == b);
    }

private:
    Operation m_operation = Operation_CardFormat;
    quint8 m_progress = kProgressDonePercent;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26OperationProgress)
