/*
 * Keeps one owned range per waveform and answers the graph's range questions from them. A range
 * starts at (0, 0) and takes its waveform's bounds only when updateRanges() runs, so adding a
 * waveform is not enough to get its real range. install() makes the factory create these
 * commanders, and last() gives a test access to the newest one.
 */
#include "FakeGraphRangeCommander.h"

#include "Vtl15CmgrRect.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace VtlTest {

namespace {

// The QPointer owns nothing and turns null when the commander is destroyed, so last() doesn't
// return a dangling pointer once the graph has let go of it.
QPointer<FakeGraphRangeCommander>& lastCommander()
{
    static QPointer<FakeGraphRangeCommander> commander;
    return commander;
}

} // namespace

FakeGraphScaleRange::FakeGraphScaleRange(Vtl15::Vtl15ImgrWaveform* waveform, QString name,
                                         qint32 unit)
    : m_waveform(waveform)
    , m_name(std::move(name))
    , m_unit(unit)
{
}

void FakeGraphScaleRange::update()
{
    // Without a waveform, or with autoScale off, the values given through setRange() survive every
    // update.
    if (!m_waveform || !autoScale)
        return;
    const Vtl15::Vtl15CmgrRect bounds = m_waveform->bounds();
    m_range = {bounds.top(), bounds.bottom()};
}

void FakeGraphRangeCommander::addWaveform(Vtl15::Vtl15ImgrWaveform* waveform)
{
    ++adds;
    // The name comes from the current count, not from a running number: with W1 and W2 present,
    // removing W1 and adding another waveform gives a second W2.
    m_ranges.push_back(std::make_unique<FakeGraphScaleRange>(
        waveform, QStringLiteral("W%1").arg(m_ranges.size() + 1)));
}

void FakeGraphRangeCommander::removeWaveform(Vtl15::Vtl15ImgrWaveform* waveform)
{
    ++removes;
    // The range must be found and cleared from the selection before the erase below destroys it;
    // otherwise a bank would keep a dangling pointer. A cleared bank falls back to its default.
    FakeGraphScaleRange* range = rangeOf(waveform);
    for (auto it = m_selection.begin(); it != m_selection.end(); ++it)
        if (it.value() == range)
            it.value() = nullptr;
    m_ranges.erase(std::remove_if(m_ranges.begin(), m_ranges.end(),
                                  [waveform](const std::unique_ptr<FakeGraphScaleRange>& r) {
                                      return r->waveform() == waveform;
                                  }),
                   m_ranges.end());
}

void FakeGraphRangeCommander::updateRanges()
{
    ++updates;
    for (const std::unique_ptr<FakeGraphScaleRange>& range : m_ranges)
        range->update();
}

QPair<double, double>
FakeGraphRangeCommander::verticalRange(Vtl15::Vtl15ImgrWaveform* waveform) const
{
    const FakeGraphScaleRange* range = rangeOf(waveform);
    return range ? range->range() : QPair<double, double>(0, 0);
}

Vtl15::GraphScaleRange* FakeGraphRangeCommander::selectedRange(int bank) const
{
    if (m_selection.value(bank))
        return m_selection.value(bank);
    if (m_ranges.empty())
        return nullptr;
    // With two ranges bank 1 gets the second; with one it shares the first. Any other bank number
    // also gets the first.
    if (bank == 1 && m_ranges.size() > 1)
        return m_ranges[1].get();
    return m_ranges[0].get();
}

FakeGraphScaleRange* FakeGraphRangeCommander::rangeOf(Vtl15::Vtl15ImgrWaveform* waveform) const
{
    for (const std::unique_ptr<FakeGraphScaleRange>& range : m_ranges)
        if (range->waveform() == waveform)
            return range.get();
    return nullptr;
}

void FakeGraphRangeCommander::install()
{
    Vtl15::GraphRangeCommander::setFactory([] {
        auto* commander = new FakeGraphRangeCommander;
        lastCommander() = commander;
        // The graph holds the commander through the interface; the deleter deletes the object.
        return QSharedPointer<Vtl15::GraphRangeCommander>(commander);
    });
}

void FakeGraphRangeCommander::uninstall()
{
    // Only the factory is reset; existing commanders live on and last() still finds them.
    Vtl15::GraphRangeCommander::setFactory({});
}

FakeGraphRangeCommander* FakeGraphRangeCommander::last()
{
    return lastCommander();
}

} // namespace VtlTest
