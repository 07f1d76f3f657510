#pragma once

#include "IebGrainReader.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Several grain readers queried as one: their keys merged in ascending order. Does not own the
// children, but detaches them when destroyed, so they must outlive it.
class CebGrainReaderComposite final : public IebGrainReader
{
public:
    CebGrainReaderComposite();
    ~CebGrainReaderComposite() override;

    void addReader(IebGrainReader* reader);

    // attach/detach of every child in order; Status_OperationError as soon as one fails.
    Status attach() override;
    Status detach() override;
    QVector<quint64> keys(quint64 from, quint64 to, int finestLevel, int coarsestLevel) override;

private:
    QVector<IebGrainReader*> m_readers;
};

} // namespace Vtl15
