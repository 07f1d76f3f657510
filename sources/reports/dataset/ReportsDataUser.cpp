/*
 * Fills the four header texts once at construction; there are no setters, so later changes need
 * assignment of a whole object.
 */
#include "ReportsDataUser.h"

namespace Reports {

ReportsDataUser::ReportsDataUser(const QString& title, const QString& analyzerName,
                                 const QString& firmwareVersion, const QString& serialNumber)
    : m_title(title)
    , m_analyzerName(analyzerName)
    , m_firmwareVersion(firmwareVersion)
    , m_serialNumber(serialNumber)
{
}

} // namespace Reports
