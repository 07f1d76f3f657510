#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QObject>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The time selection of an opened analysis: the available range (what the recording covers), the
// selected range within it, a selected instant, an optional fixed span of the selected range, and
// the time shift that display code adds to stored time stamps. GUI thread only.
class Vtl15CpaSelection : public QObject
{
    Q_OBJECT

public:
    // timeShift in nanoseconds; the mode tells how the shift was chosen (the program's time-zone
    // setting). Both are fixed for the life of the selection.
    explicit Vtl15CpaSelection(qint64 timeShift = 0, int timeShiftMode = 0,
                               QObject* parent = nullptr);
    // A selection with the other's ranges, selected instant, span, shift and mode.
    explicit Vtl15CpaSelection(const Vtl15CpaSelection& other, QObject* parent = nullptr);
    ~Vtl15CpaSelection() override = default;

    const qint64& timeShift() const { return m_timeShift; }
    int timeShiftMode() const { return m_timeShiftMode; }

    const Vtl15CmtDateTimeRange& availableRange() const { return m_available; }
    const Vtl15CmtDateTimeRange& selectedRange() const { return m_selected; }
    // The selected range (the range the previews and reports use).
    const Vtl15CmtDateTimeRange& range() const { return m_selected; }
    Vtl15CmtDateTime selectedFrom() const { return m_selected.begin(); }
    Vtl15CmtDateTime selectedTo() const { return m_selected.end(); }

    // True when the available range's begin lies before its end.
    bool isValid() const;
    // True when the selected range's begin lies before its end.
    bool hasRange() const;

    // Sets both the available and the selected range, clears the selected instant and emits
    // signalSelectionChanged().
    void setRange(const Vtl15CmtDateTimeRange& range);

    // Sets the selected range under the selection's rules, and emits signalSelectionChanged()
    // when it changes. Rules: with a span set, the range is made that long from the bound that
    // was given (the begin for setSelectedFrom and setSelectedRange, the end for setSelectedTo)
    // and moved into the available range keeping its length where it can. Without a span an
    // inverted pair is logged (" rFrom:" ... " rTo:") and taken as the single instant of its end,
    // and both bounds are clipped to the available range. The available range applies only
    // while it is valid.
    void setSelectedRange(Vtl15CmtDateTime from, Vtl15CmtDateTime to);
    void setSelectedFrom(Vtl15CmtDateTime from);
    void setSelectedTo(Vtl15CmtDateTime to);

    // Fixed length of the selected range in nanoseconds, 0 for none. Setting it re-applies the
    // rules to the selected range.
    qint64 span() const { return m_span; }
    void setSpan(qint64 nanoseconds);

    // A chosen instant (0 for none); signalSelectionChanged() on a change.
    Vtl15CmtDateTime selectedPoint() const { return m_selectedPoint; }
    void setSelectedPoint(Vtl15CmtDateTime point);

signals:
    void signalSelectionChanged();

private:
    enum class Anchor {
        Begin,
        End
    };

    void applySelection(Vtl15CmtDateTime from, Vtl15CmtDateTime to, Anchor anchor);

    const qint64 m_timeShift;
    const int m_timeShiftMode;
    Vtl15CmtDateTimeRange m_available;
    Vtl15CmtDateTimeRange m_selected;
    Vtl15CmtDateTime m_selectedPoint;
    qint64 m_span = 0;
};

} // namespace Vtl15
