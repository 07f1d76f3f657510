#pragma once

#include "GraphRangeCommander.h"
#include "GraphScaleRange.h"
#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <memory>
#include <vector>

namespace VtlTest {

// A range of one waveform (from its bounds, unless fixed) or a range set by the test.
class FakeGraphScaleRange : public Vtl15::GraphScaleRange
{
public:
    explicit FakeGraphScaleRange(Vtl15::Vtl15ImgrWaveform* waveform = nullptr,
                                 QString name = QString(), qint32 unit = 1);

    QString name() const override { return m_name; }
    Vtl15::MeasureUnitKey unitKey() const override { return m_unit; }
    bool isAutoScale() const override { return autoScale; }
    QPair<double, double> range() const override { return m_range; }
    void setRange(const QPair<double, double>& range) override
    {
        m_range = range;
        ++setRangeCalls;
    }
    Vtl15::Vtl15ImgrWaveform* waveform() const override { return m_waveform; }
    // The range from the waveform's bounds (top, bottom) unless it is fixed by hand.
    void update();

    bool autoScale = true;
    int setRangeCalls = 0;

private:
    Vtl15::Vtl15ImgrWaveform* m_waveform;
    QString m_name;
    Vtl15::MeasureUnitKey m_unit;
    QPair<double, double> m_range{0, 0};
};

// A vertical-range commander for graph tests: one range per waveform in order of addition;
// bank 0 shows the first, bank 1 the second (or the first when there is one) unless the test
// selects others. Counts the calls the graph makes.
class FakeGraphRangeCommander : public QObject, public Vtl15::GraphRangeCommander
{
    Q_OBJECT

public:
    FakeGraphRangeCommander() = default;

    QObject* notifier() override { return this; }
    void addWaveform(Vtl15::Vtl15ImgrWaveform* waveform) override;
    void removeWaveform(Vtl15::Vtl15ImgrWaveform* waveform) override;
    void updateRanges() override;
    QPair<double, double> verticalRange(Vtl15::Vtl15ImgrWaveform* waveform) const override;
    Vtl15::GraphScaleRange* selectedRange(int bank) const override;

    FakeGraphScaleRange* rangeOf(Vtl15::Vtl15ImgrWaveform* waveform) const;
    // Overrides the default selection of the bank (null: the default again).
    void select(int bank, Vtl15::GraphScaleRange* range) { m_selection[bank] = range; }

    // Installs a factory that hands out new fakes and remembers the last one.
    static void install();
    static void uninstall();
    static FakeGraphRangeCommander* last();

    int adds = 0;
    int removes = 0;
    int updates = 0;

signals:
    void signalQuantityTypeChanged();
    void signalRangeSelectionChanged();

private:
    std::vector<std::unique_ptr<FakeGraphScaleRange>> m_ranges;
    QMap<int, Vtl15::GraphScaleRange*> m_selection;
};

} // namespace VtlTest
