#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImaData.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15IestTableReader;

// Base of the exported tables over an aggregated-data table reader (aggregated tables and daily
// summaries): the reader shared with the creator, the time shift, the number formatters of the
// measure types, the display prefixes of voltages, powers and energies, and the column titles.
// The reader must not change while the table lives; reading a cell moves the reader's cursor.
// GUI thread.
class Vtl15CmaAggregatedDataBase : public Vtl15ImaData
{
    Q_OBJECT

public:
    // Name styles of the column titles (those of the value-type namer).
    static constexpr int kNameStyleHtml = 0;
    static constexpr int kNameStylePlain = 2;
    // Unit modes of the column titles.
    static constexpr int kUnitWithPrefix = 0;
    static constexpr int kUnitWithoutPrefix = 1;

    Vtl15CmaAggregatedDataBase(std::shared_ptr<Vtl15IestTableReader> reader, qint64 timeShift,
                               int timeShiftMode, int subscriptIndex, int powerPrefixCode,
                               int energyPrefixCode, bool digitLimitedMode,
                               bool removeGroupSeparators, bool aggregationCheck,
                               QObject* parent = nullptr);
    ~Vtl15CmaAggregatedDataBase() override;

    const std::shared_ptr<Vtl15IestTableReader>& reader() const { return m_reader; }
    qint64 timeShift() const override { return m_timeShift; }
    int timeShiftMode() const override { return m_timeShiftMode; }

    // The value's text in the display forms (HTML, text, summaries): the measure type chooses the
    // formatter and the prefix division. An unknown measure type writes the warning
    // "unknown measure type" and gives an empty text.
    QString formatDisplayValue(const Vtl15CmgValueTypeWithUnit& valueType, float value) const;
    // The value's text in the raw form: no prefix division; unknown measure types (and 197) write
    // the warning "unknowk measure type" and give an empty text.
    QString formatRawValue(const Vtl15CmgValueTypeWithUnit& valueType, float value) const;
    // The title of a quantity's column: its name in the name style with the unit in brackets
    // (with the display prefix unless unitMode is kUnitWithoutPrefix), the method subscript and
    // the control-signal frequency.
    QString columnTitle(const Vtl15CmgValueTypeWithUnit& valueType, int nameStyle,
                        int unitMode) const;
    // " (UTC)", or with a non-zero shift mode " (UTC+2)", " (UTC-3.5)".
    QString timeZoneSuffix() const;
    // The reader's range with the time shift on both ends; a shifted end before the shifted begin
    // moves the begin to the end.
    Vtl15CmtDateTimeRange dateTimeRange() const override;

    // A reader time plus the time shift; the invalid time stays invalid.
    Vtl15CmtDateTime shifted(Vtl15CmtDateTime t) const;
    // The prefix code of voltage values, taken from the opened recording at construction.
    int nominalPrefixCode() const { return m_nominalPrefixCode; }

protected:
    static constexpr int kFormatterCount = 10;

private:
    QString formatValue(const Vtl15CmgValueTypeWithUnit& valueType, float value, bool raw) const;
    QString unitText(const Vtl15CmgValueTypeWithUnit& valueType, int unitMode) const;

    std::shared_ptr<Vtl15IestTableReader> m_reader;
    qint64 m_timeShift = 0;
    int m_timeShiftMode = 0;
    QVector<Vtl15CegTextFormater> m_formatters;
    int m_subscriptIndex = 0;
    int m_powerPrefixCode = 0;
    int m_energyPrefixCode = 0;
    bool m_digitLimitedMode = false;
    bool m_aggregationCheck = false;
    int m_nominalPrefixCode = 0;
};

} // namespace Vtl15
