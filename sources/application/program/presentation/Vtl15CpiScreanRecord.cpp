/*
 * A plain value record for one screenshot, with its picture path, a field-by-field comparison and
 * a debug print. It holds no links to other objects, so copies are independent of each other.
 */
#include "Vtl15CpiScreanRecord.h"

namespace Vtl15 {

const QString Vtl15CpiScreanRecord::kScreenFolder = QStringLiteral("/screen/");
const QString Vtl15CpiScreanRecord::kPictureExtension = QStringLiteral(".PNG");

Vtl15CpiScreanRecord::Vtl15CpiScreanRecord(const QString& name, const QString& fileName,
                                           qint64 size, int number, bool selected)
    : m_name(name)
    , m_fileName(fileName)
    , m_size(size)
    , m_number(number)
    , m_selected(selected)
{
}

QString Vtl15CpiScreanRecord::pngPath() const
{
    // The name goes in unchanged between the two constants: "A1" gives "/screen/A1.PNG".
    return kScreenFolder + m_fileName + kPictureExtension;
}

bool Vtl15CpiScreanRecord::operator==(const Vtl15CpiScreanRecord& other) const
{
    // The selection counts too, so two records of the same picture differ once only one of them is
    // chosen.
    return m_name == other.m_name && m_fileName == other.m_fileName && m_size == other.m_size
        && m_number == other.m_number && m_selected == other.m_selected;
}

QDebug operator<<(QDebug debug, const Vtl15CpiScreanRecord& record)
{
    // Restores the caller's spacing when the function returns; without it nospace() would stay in
    // force for whatever is streamed next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CpiScreanRecord]"
                    << "\n\t Name:" << record.name() << "\n\t FileName:" << record.fileName()
                    << "\n\t Size:" << record.size() << "\n\t Number:" << record.number()
                    << "\n\t isSelected:" << record.isSelected();
    return debug;
}

} // namespace Vtl15
