#pragma once

#include "WaveformVisibilityAndColorModifierWidget.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class QBoxLayout;

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15ImgrWaveform;

// The strip of toggles above a plot or live table, one per waveform information, in two
// consecutive sections: the first, kept in step with the plot's waveforms, and behind it the
// second for further informations. The strip owns its toggles; the informations are shared with
// the plots. GUI thread.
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
    int count() const { return m_first.size(); }
    // Null, with a diagnostic in the message log, for n outside the first section.
    QSharedPointer<Vtl15CpcWaveformInfo> waveformInfoAt(int n) const;
    int extraCount() const { return m_second.size(); }
    // The toggles of the first (0) or second (1) section, in layout order.
    QList<WaveformVisibilityAndColorModifierWidget*> toggles(int section) const;

signals:
    // Not emitted by the strip itself; owners connect to it.
    void signalChanged();

private:
    using Section = QList<WaveformVisibilityAndColorModifierWidget*>;

    // The layout position where the section ends.
    int sectionEnd(const Section& section) const;
    void appendToggle(Section& section, const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    bool syncSection(Section& section, const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos);
    static bool containsEqual(const Section& section, const Vtl15CpcWaveformInfo& info);
    void removeToggle(WaveformVisibilityAndColorModifierWidget* toggle);

    QBoxLayout* m_layout = nullptr;
    Section m_first;
    Section m_second;
};

} // namespace Vtl15
