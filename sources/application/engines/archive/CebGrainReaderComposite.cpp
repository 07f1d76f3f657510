/*
 * Forwards each call to the child readers in the order they were added and joins their answers.
 * Every child sits in one list of plain pointers, which all the loops use. Those given as shared
 * pointers are held in a second list as well, solely to keep them alive.
 */
#include "CebGrainReaderComposite.h"

#include <algorithm>
#include <utility>

namespace Vtl15 {

namespace {

constexpr int kReservedChildren = 2;

} // namespace

CebGrainReaderComposite::CebGrainReaderComposite()
{
    m_readers.reserve(kReservedChildren);
}

CebGrainReaderComposite::~CebGrainReaderComposite()
{
    // The members are destroyed after this body, so the children in m_kept still exist here.
    for (IebGrainReader* reader : qAsConst(m_readers))
        reader->detach();
}

void CebGrainReaderComposite::addReader(IebGrainReader* reader)
{
    if (reader)
        m_readers.append(reader);
}

void CebGrainReaderComposite::addReader(QSharedPointer<IebGrainReader> reader)
{
    if (!reader)
        return;
    // The plain pointer is taken before the move below, which leaves reader null.
    m_readers.append(reader.data());
    m_kept.append(std::move(reader));
}

Status CebGrainReaderComposite::attach()
{
    for (IebGrainReader* reader : qAsConst(m_readers)) {
        if (reader->attach() == Status_OperationError)
            return Status_OperationError;
    }
    return Status_Ok;
}

Status CebGrainReaderComposite::detach()
{
    for (IebGrainReader* reader : qAsConst(m_readers)) {
        if (reader->detach() == Status_OperationError)
            return Status_OperationError;
    }
    return Status_Ok;
}

QVector<quint64> CebGrainReaderComposite::keys(quint64 from, quint64 to, int finestLevel,
                                               int coarsestLevel)
{
    QVector<quint64> result;
    for (IebGrainReader* reader : qAsConst(m_readers))
        result += reader->keys(from, to, finestLevel, coarsestLevel);
    // The answers are appended child by child and may interleave. A key given by two children
    // stays in twice.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace Vtl15
