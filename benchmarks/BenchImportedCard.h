#pragma once

// The simulator's R35 card of some recorded days imported into an archive and opened read-only,
// and the 10-minute quantities of its rows that a user plots or tabulates, as the benchmarks over
// an imported recording read them. Needs the simulator's libraries beside the import's.

#include "BenchRecordedDays.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSharedPointer>
#include <QtCore/QTemporaryDir>

namespace VtlBench {

// The card written into the folder, imported into the archive file of the given name there (the
// import's wall time into importSeconds, where given), and the archive opened read-only right
// after the import's end; null when a step fails.
inline QSharedPointer<Vtl15::Vtl15CeaArchiverTRVAR20>
importedCardArchive(const QTemporaryDir& folder, const QString& archiveName, int days,
                    const Vtl15::Vtl15CmtDateTimeRange& range, double* importSeconds = nullptr)
{
    using Vtl15::Vtl15CeaArchiverTRVAR20;
    const QString card = folder.filePath(QStringLiteral("card"));
    const QString path = folder.filePath(archiveName);
    if (!Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, identityKey())
        || !Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), identityKey(), kFirstDay,
                                             days))
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    if (runImport(card, path, range) != Vtl15::Status_Ok)
        return nullptr;
    if (importSeconds)
        *importSeconds = double(timer.nsecsElapsed()) / 1e9;
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    if (archive->open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Vtl15::Status_Ok)
        return nullptr;
    return archive;
}

// A recorded quantity of the 10-minute rows: not a span, a coefficient, an oscillogram or the
// flicker flags.
inline bool isTenMinuteQuantity(const Vtl15::Vtl15CmstA1Files::FileColumn& file)
{
    using namespace Vtl15;
    const quint8 measure = quint8(file.column.valueType().measureType());
    return file.column.averaging() == Averaging_10min && file.rowAveraging != Averaging_Undefined
        && !(measure >= MTSpan && measure <= MTCoefficientCurrent) && measure != MTOscillogram
        && measure != MTFlickerFlags && measure != MTUnknown;
}

} // namespace VtlBench
