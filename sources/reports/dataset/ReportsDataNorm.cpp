/*
 * Fills the file name and modified flag, which have no setters.
 */
#include "ReportsDataNorm.h"

namespace Reports {

ReportsDataNorm::ReportsDataNorm(const QString& fileName, bool modified)
    : m_fileName(fileName)
    , m_modified(modified)
{
}

} // namespace Reports
