#pragma once

#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QHash>

#include <memory>

namespace Vtl15 {

class Vtl15CeimRawArchive;
class Vtl15ImgDirTreeLayout;

// The context of an import that reads a recording through a raw archive (a card folder, a card
// image, a dump) and writes an archive of the application. Holds neither: the strategy owns both
// and outlives the context. Keeps its own copy of the range. Importer thread only, apart from the
// end-of-feed flag.
class Vtl15CmimArchiveImportContex final : public Vtl15ImimImportContex
{
    Q_OBJECT

public:
    // point is 0-based, -1 for none (some models keep the recording number here instead).
    Vtl15CmimArchiveImportContex(Vtl15CeimRawArchive* rawArchive,
                                 Vtl15CeaArchiverTRVAR20* destination,
                                 const Vtl15CmtDateTimeRange& range, int point,
                                 const Vtl15ImgDirTreeLayout* dirTree = nullptr,
                                 const QString& modelName = QString());
    ~Vtl15CmimArchiveImportContex() override;

    Vtl15CeaArchiverTRVAR20* destinationArchive() const override { return m_destination; }
    Vtl15CmtDateTimeRange range() const override { return m_range; }

    Vtl15CeimRawArchive* rawArchive() const { return m_rawArchive; }
    int point() const { return m_point; }
    void setPoint(int point) { m_point = point; }
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const { return m_dirTree; }
    void setDirTreeSpecs(const Vtl15ImgDirTreeLayout* dirTree) { m_dirTree = dirTree; }
    QString modelName() const { return m_modelName; }
    void setModelName(const QString& name) { m_modelName = name; }

    // The recording's averaging mode, set by the configuration import: fast stream for modes 4
    // and 7 to 10, standard aggregation for every mode but 0.
    bool isFastStream() const { return m_fastStream; }
    void setFastStream(bool on) { m_fastStream = on; }
    bool isStandardAggregation() const { return m_standardAggregation; }
    void setStandardAggregation(bool on) { m_standardAggregation = on; }
    // Sets both flags from the averaging-mode byte of the recording configuration.
    void setAveragingMode(quint8 mode);

    // The files of a part-file format over the days, listed once from the raw archive: the
    // progress estimate and every step's feeders of one kind feed the same files.
    std::shared_ptr<const Vtl15CeimJoinRawDataFeeder::Listing>
    feedListing(const Vtl15CmtDateTimeRange& days, const QString& format);

private:
    Vtl15CeimRawArchive* m_rawArchive = nullptr;
    Vtl15CeaArchiverTRVAR20* m_destination = nullptr;
    Vtl15CmtDateTimeRange m_range;
    int m_point = -1;
    const Vtl15ImgDirTreeLayout* m_dirTree = nullptr;
    QString m_modelName;
    bool m_fastStream = false;
    bool m_standardAggregation = false;
    QHash<QString, std::shared_ptr<const Vtl15CeimJoinRawDataFeeder::Listing>> m_feedListings;
};

} // namespace Vtl15
