#pragma once

#include "IebGrainReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

// Several grain readers queried as one: their keys merged in ascending order. Children given by
// pointer are not owned and must outlive it; it detaches every child when destroyed.
class CebGrainReaderComposite final : public IebGrainReader
{
public:
    CebGrainReaderComposite();
    ~CebGrainReaderComposite() override;

    void addReader(IebGrainReader* reader);
    // A child the composite keeps alive for as long as it lives.
    void addReader(QSharedPointer<IebGrainReader> reader);

    // attach/detach of every child in order; Status_OperationError as soon as one fails.
    Status attach() override;
    Status detach() override;
    QVector<quint64> keys(quint64 from, quint64 to, int finestLevel, int coarsestLevel) override;

private:
    QVector<IebGrainReader*> m_readers;
    QVector<QSharedPointer<IebGrainReader>> m_kept;
};

} // namespace Vtl15
