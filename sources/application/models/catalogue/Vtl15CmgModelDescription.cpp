#include "Vtl15CmgModelDescription.h"

#include "Vtl15CagScreenGeometryProvider.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using PictureTable = Vtl15CmgMap<quint8, QString>;

constexpr quint8 kFrequencyDc = 2;

// Connection diagrams of every model but the Linux-based meters, by mains code.
const PictureTable& commonPictures()
{
    static const PictureTable kTable = PictureTable()
        << qMakePair(quint8(1), QStringLiteral("mains_singlephase.png"))
        << qMakePair(quint8(2), QStringLiteral("mains_splitphase.png"))
        << qMakePair(quint8(3), QStringLiteral("mains_wyen.png"))
        << qMakePair(quint8(4), QStringLiteral("mains_delta.png"))
        << qMakePair(quint8(5), QStringLiteral("mains_wye.png"))
        << qMakePair(quint8(6), QStringLiteral("mains_delta_aron.png"))
        << qMakePair(quint8(7), QStringLiteral("mains_wye_aron.png"))
        << qMakePair(quint8(8), QStringLiteral("mains_wye_without_v2_R57.png"))
        << qMakePair(quint8(9), QStringLiteral("mains_open_delta_R57.png"))
        << qMakePair(quint8(10), QStringLiteral("mains_transducers_4p_R57.png"))
        << qMakePair(quint8(11), QStringLiteral("mains_transducers_3p_R57.png"))
        << qMakePair(quint8(12), QStringLiteral("mains_transducers_2pt_R57.png"));
    return kTable;
}

// Connection diagrams of the R57 and HQZ-R57 on AC mains; codes 1 and 2 have DC forms.
const PictureTable& r57Pictures()
{
    static const PictureTable kTable = PictureTable()
        << qMakePair(quint8(1), QStringLiteral("mains_singlephase_R57.png"))
        << qMakePair(quint8(2), QStringLiteral("mains_splitphase_R57.png"))
        << qMakePair(quint8(3), QStringLiteral("mains_wyen_R57.png"))
        << qMakePair(quint8(4), QStringLiteral("mains_delta_R57.png"))
        << qMakePair(quint8(5), QStringLiteral("mains_wye.png"))
        << qMakePair(quint8(6), QStringLiteral("mains_delta_aron_R57.png"))
        << qMakePair(quint8(7), QStringLiteral("mains_wye_aron_R57.png"))
        << qMakePair(quint8(8), QStringLiteral("mains_wye_without_v2_R57.png"))
        << qMakePair(quint8(9), QStringLiteral("mains_open_delta_R57.png"))
        << qMakePair(quint8(10), QStringLiteral("mains_transducers_4p_R57.png"))
        << qMakePair(quint8(11), QStringLiteral("mains_transducers_3p_R57.png"))
        << qMakePair(quint8(12), QStringLiteral("mains_transducers_2pt_R57.png"));
    return kTable;
}

const PictureTable& r57DcPictures()
{
    static const PictureTable kTable = PictureTable()
        << qMakePair(quint8(1), QStringLiteral("mains_singlephase_R57_DC.png"))
        << qMakePair(quint8(2), QStringLiteral("mains_splitphase_R57_DC_M.png"));
    return kTable;
}

const PictureTable& r91Pictures()
{
    static const PictureTable kTable = PictureTable()
        << qMakePair(quint8(1), QStringLiteral("mains_singlephase_R91.png"))
        << qMakePair(quint8(2), QStringLiteral("mains_splitphase_R91.png"))
        << qMakePair(quint8(3), QStringLiteral("mains_wyen_R91.png"))
        << qMakePair(quint8(4), QStringLiteral("mains_delta_R91.png"))
        << qMakePair(quint8(6), QStringLiteral("mains_delta_aron_R91.png"));
    return kTable;
}

} // namespace

Vtl15CmgModelDescription::Vtl15CmgModelDescription(Row row, const Vtl15ImgDirTreeLayout* layout,
                                                   const Vtl15CmgAnalyzerFeatures* features)
    : m_row(std::move(row))
    , m_layout(layout)
    , m_features(features)
    , m_capabilities(m_row.analyzerType, features)
{
}

void Vtl15CmgModelDescription::replaceParts(const Vtl15ImgDirTreeLayout* layout,
                                            const Vtl15CmgAnalyzerFeatures* features)
{
    m_layout = layout;
    m_features = features;
    m_capabilities.setFeatures(features);
}

QString Vtl15CmgModelDescription::mainsPictureFolder()
{
    return QStringLiteral(":/pixmaps/modules/configuration/mains/");
}

QString Vtl15CmgModelDescription::picture() const
{
    return QStringLiteral(":/pixmaps/hardware/big/") + m_row.pictureFile;
}

QString Vtl15CmgModelDescription::mainsPicture(quint8 mains, quint8 frequency) const
{
    const QString hd = QStringLiteral("hd_");
    switch (m_row.mainsPictures) {
    case MainsPictures_R57: {
        const QString file = frequency == kFrequencyDc && r57DcPictures().contains(mains)
            ? r57DcPictures().value(mains)
            : r57Pictures().value(mains);
        return file.isEmpty() ? QString() : mainsPictureFolder() + hd + file;
    }
    case MainsPictures_R91: {
        const QString file = r91Pictures().value(mains);
        return file.isEmpty() ? QString() : mainsPictureFolder() + hd + file;
    }
    case MainsPictures_Common:
    default: {
        const QString file = commonPictures().value(mains);
        if (file.isEmpty())
            return QString();
        return mainsPictureFolder()
            + (Vtl15CagScreenGeometryProvider().displayType() == 1 ? hd : QString()) + file;
    }
    }
}

const Vtl15ImgAnalyzerFeatures* Vtl15CmgModelDescription::analyzerSpecs() const
{
    return m_features;
}

} // namespace Vtl15
