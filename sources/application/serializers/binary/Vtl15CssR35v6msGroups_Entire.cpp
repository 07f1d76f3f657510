#include "Vtl15CssR35v6msGroups_Entire.h"

#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CssR35v6msGroupMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupMinMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupRVC_Entire.h"

namespace Vtl15 {

namespace {

QList<int> layout6Identifiers()
{
    QList<int> ids;
    for (int id = 0; id <= 19; ++id)
        ids << id;
    for (int id = 22; id <= 48; ++id)
        ids << id;
    return ids;
}

} // namespace

Vtl15CssR35v6msGroups_Entire::Vtl15CssR35v6msGroups_Entire(Vtl15CmsR35Groups* groups)
    : Vtl15CssR35v6msGroups_Entire(groups, kSizeBytes)
{
}

Vtl15CssR35v6msGroups_Entire::Vtl15CssR35v6msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes)
    : Vtl15CssR35v3msGroups_Entire(groups, sizeBytes)
{
}

Vtl15CssR35v6msGroups_Entire::~Vtl15CssR35v6msGroups_Entire() = default;

QList<int> Vtl15CssR35v6msGroups_Entire::groupIdentifiers() const
{
    static const QList<int> ids = layout6Identifiers();
    return ids;
}

Status Vtl15CssR35v6msGroups_Entire::writeRVC(Vtl15CmsR35GroupBase* group, QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupRVC, Vtl15CssR35v6msGroupRVC_Entire>(group, output);
}

Status Vtl15CssR35v6msGroups_Entire::readRVC(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                                             int& offset)
{
    return readWith<Vtl15CmsR35GroupRVC, Vtl15CssR35v6msGroupRVC_Entire>(
        group, input, offset, Vtl15CssR35v6msGroupRVC_Entire::kSizeBytes);
}

Status Vtl15CssR35v6msGroups_Entire::writeMinMaxMultiple(Vtl15CmsR35GroupBase* group,
                                                         QByteArray& output, int count)
{
    return writeWith<Vtl15CmsR35GroupMinMaxMultiple, Vtl15CssR35v6msGroupMinMaxMultiple_Entire>(
        group, output, count);
}

Status Vtl15CssR35v6msGroups_Entire::readMinMaxMultiple(Vtl15CmsR35GroupBase* group,
                                                        const QByteArray& input, int& offset,
                                                        int count)
{
    return readWith<Vtl15CmsR35GroupMinMaxMultiple, Vtl15CssR35v6msGroupMinMaxMultiple_Entire>(
        group, input, offset,
        2 + Vtl15CssR35v6msGroupMinMaxMultiple_Entire::kElementSizeBytes * count, count);
}

Status Vtl15CssR35v6msGroups_Entire::writeMaxMultiple(Vtl15CmsR35GroupBase* group,
                                                      QByteArray& output, int count)
{
    return writeWith<Vtl15CmsR35GroupMaxMultiple, Vtl15CssR35v6msGroupMaxMultiple_Entire>(
        group, output, count);
}

Status Vtl15CssR35v6msGroups_Entire::readMaxMultiple(Vtl15CmsR35GroupBase* group,
                                                     const QByteArray& input, int& offset,
                                                     int count)
{
    return readWith<Vtl15CmsR35GroupMaxMultiple, Vtl15CssR35v6msGroupMaxMultiple_Entire>(
        group, input, offset, 2 + Vtl15CssR35v6msGroupMaxMultiple_Entire::kElementSizeBytes * count,
        count);
}

} // namespace Vtl15
