#pragma once

#include "WaveformVisibilityAndColorModifierWidget.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

namespace Vtl {
class FlowLayout;
class FlowLayoutPositioner;
} // namespace Vtl

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15ImgrWaveform;

// The strip of toggles above a plot or live table, one per waveform information, in two
// consecutive sections of a flow layout that wraps them into rows at the strip's width: the
// first, kept in step with the plot's waveforms, and behind it the second for further
// informations. The strip owns its toggles; the informations are shared with the plots. GUI thread.
class Vtl15CwgrVisibilityAndColorModifier : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgrVisibilityAndColorModifier(QWidget* parent = nullptr);
    ~Vtl15CwgrVisibilityAndColorModifier() override;

    // Null, or an information equal to one the section shows (another object of the same range,
    // colours and width counts as equal), adds nothing.
    void addWaveformInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    void addExtraWaveformInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    // The section's toggles follow the list: trailing ones go, the others are rebound in place.
    void setWaveformInfos(const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos);
    void setExtraWaveformInfos(const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos);
    void setWaveforms(const std::vector<std::shared_ptr<Vtl15ImgrWaveform>>& waveforms);
    void updateTexts();
    // The first section.
    int count() const { return int(m_first.entries.size()); }
    // Null, with a diagnostic in the message log, for n outside the first section.
    QSharedPointer<Vtl15CpcWaveformInfo> waveformInfoAt(int n) const;
    int extraCount() const { return int(m_second.entries.size()); }
    // The toggles of the first (0) or second (1) section, in layout order.
    QList<WaveformVisibilityAndColorModifierWidget*> toggles(int section) const;

signals:
    // Not emitted by the strip itself; owners connect to it.
    void signalChanged();

private:
    // Owns one toggle: destroyed, it takes the toggle out of its section (while the section is
    // there) and deletes it later.
    class Entry
    {
    public:
        Entry(WaveformVisibilityAndColorModifierWidget* toggle,
              const std::shared_ptr<Vtl::FlowLayoutPositioner>& positioner);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        WaveformVisibilityAndColorModifierWidget* toggle() const { return m_toggle; }

    private:
        QPointer<WaveformVisibilityAndColorModifierWidget> m_toggle;
        std::weak_ptr<Vtl::FlowLayoutPositioner> m_positioner;
    };

    struct Section
    {
        std::shared_ptr<Vtl::FlowLayoutPositioner> positioner;
        // In layout order.
        std::vector<std::unique_ptr<Entry>> entries;
    };

    void appendToggle(Section& section, const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    bool syncSection(Section& section, const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos);
    static bool containsEqual(const Section& section, const Vtl15CpcWaveformInfo& info);

    // Declared in this order so that the entries go first, then the sections, then the layout.
    std::shared_ptr<Vtl::FlowLayout> m_layout;
    Section m_second;
    Section m_first;
};

} // namespace Vtl15
