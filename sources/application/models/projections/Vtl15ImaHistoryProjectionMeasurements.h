#pragma once

#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The history projection of the measurements preview: besides the band's lines it gives the
// measure-type codes of each line, their names for the measure tree and the texts of averaging
// codes, and it is rebuilt for an archive and an aggregated-data family. Holds no data.
class Vtl15ImaHistoryProjectionMeasurements : public Vtl15ImaHistoryProjection
{
    Q_OBJECT

public:
    using CodeNames = QList<QPair<quint8, QString>>;

    explicit Vtl15ImaHistoryProjectionMeasurements(QObject* parent = nullptr);
    ~Vtl15ImaHistoryProjectionMeasurements() override = default;

    // The codes of the line; empty for a line index beyond the line count.
    virtual QList<quint8> lineCodes(uint line) const = 0;
    // Every line's codes, line by line.
    virtual QList<quint8> allCodes() const = 0;
    // (code, name) for every code of every line, in line order.
    virtual CodeNames codeNames() const = 0;
    // (averaging code, text) in the order given.
    virtual CodeNames averagingNames(const QList<quint8>& averagings) const = 0;
    virtual QString codeName(quint8 code) const = 0;
    // Rebuilds the lines for the archive (not owned; it must outlive the projection's dots)
    // and the family of aggregated data (0 user, 1 norm, 2 fast stream, 3 fast stream with
    // norm rows, 4 all).
    virtual void update(const Vtl15IeaArchiver& archive, int variant) = 0;

public slots:
    void slotSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange) override;
};

} // namespace Vtl15
