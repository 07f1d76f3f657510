#include "CebGrainWriter.h"

#include "BirchKeys.h"
#include "CebBirchKey.h"

#include <QtCore/QDebug>

#include <utility>

namespace Vtl15 {

bool CebGrainWriter::setWriter(int level, std::unique_ptr<CebBirchWriter> writer)
{
    if (level < 0 || level >= kLevels)
        return false;
    m_writers[size_t(level)] = std::move(writer);
    return true;
}

CebBirchWriter* CebGrainWriter::writer(int level) const
{
    return level >= 0 && level < kLevels ? m_writers[size_t(level)].get() : nullptr;
}

Status CebGrainWriter::begin()
{
    for (const auto& writer : m_writers) {
        if (writer && writer->begin() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

Status CebGrainWriter::add(quint64 key)
{
    if (key == kBirchInvalidKey)
        return Status_ArgumentInvalid;
    if (m_hasLastKey && key < m_lastKey) {
        qWarning() << "Current key is less than last key" << CebBirchKey(key)
                   << CebBirchKey(m_lastKey);
        return Status_ArgumentInvalid;
    }
    if (m_hasLastKey && key == m_lastKey)
        return Status_Ok;
    for (int level = grainLevel(key, m_lastKey, m_hasLastKey); level < kLevels; ++level) {
        if (m_writers[size_t(level)]) {
            const Status status = m_writers[size_t(level)]->add(key);
            if (status == Status_Ok) {
                m_lastKey = key;
                m_hasLastKey = true;
            }
            return status;
        }
    }
    return Status_OperationError;
}

Status CebGrainWriter::end()
{
    for (const auto& writer : m_writers) {
        if (writer && writer->end() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

} // namespace Vtl15
