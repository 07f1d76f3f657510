#include "Vtl15CssR35v2msGroups_Entire.h"

#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupTemperature.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CssR35msGroupTemperature_Entire.h"
#include "Vtl15CssR35v2msGroupControlSignal_Entire.h"
#include "Vtl15CssR35v2msGroupTransients_Entire.h"

namespace Vtl15 {

Vtl15CssR35v2msGroups_Entire::Vtl15CssR35v2msGroups_Entire(Vtl15CmsR35Groups* groups)
    : Vtl15CssR35v2msGroups_Entire(groups, kSizeBytes)
{
}

Vtl15CssR35v2msGroups_Entire::Vtl15CssR35v2msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes)
    : Vtl15CssR35msGroups_Entire(groups, sizeBytes)
{
}

Vtl15CssR35v2msGroups_Entire::~Vtl15CssR35v2msGroups_Entire() = default;

QList<int> Vtl15CssR35v2msGroups_Entire::groupIdentifiers() const
{
    static const QList<int> ids =
        Vtl15CssR35msGroups_Entire::groupIdentifiers() + QList<int>{35, 36, 37, 38};
    return ids;
}

Status Vtl15CssR35v2msGroups_Entire::writeControlSignal(Vtl15CmsR35GroupBase* group,
                                                        QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupControlSignal, Vtl15CssR35v2msGroupControlSignal_Entire>(
        group, output);
}

Status Vtl15CssR35v2msGroups_Entire::readControlSignal(Vtl15CmsR35GroupBase* group,
                                                       const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupControlSignal, Vtl15CssR35v2msGroupControlSignal_Entire>(
        group, input, offset, Vtl15CssR35v2msGroupControlSignal_Entire::kSizeBytes);
}

Status Vtl15CssR35v2msGroups_Entire::writeTemperature(Vtl15CmsR35GroupBase* group,
                                                      QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupTemperature, Vtl15CssR35msGroupTemperature_Entire>(group,
                                                                                        output);
}

Status Vtl15CssR35v2msGroups_Entire::readTemperature(Vtl15CmsR35GroupBase* group,
                                                     const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupTemperature, Vtl15CssR35msGroupTemperature_Entire>(
        group, input, offset, Vtl15CssR35msGroupTemperature_Entire::kSizeBytes);
}

Status Vtl15CssR35v2msGroups_Entire::writeTransients(Vtl15CmsR35GroupBase* group,
                                                     QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupTransients, Vtl15CssR35v2msGroupTransients_Entire>(group,
                                                                                        output);
}

Status Vtl15CssR35v2msGroups_Entire::readTransients(Vtl15CmsR35GroupBase* group,
                                                    const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupTransients, Vtl15CssR35v2msGroupTransients_Entire>(
        group, input, offset, Vtl15CssR35v2msGroupTransients_Entire::kSizeBytes);
}

} // namespace Vtl15
