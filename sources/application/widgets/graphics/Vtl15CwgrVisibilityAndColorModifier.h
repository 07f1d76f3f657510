#pragma once

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15CwgColorSelector;
class Vtl15ImgrWaveform;

// One toggle of a visibility and colour strip: a colour button and a checkable button with the
// waveform's HTML name. Both act on the bound waveform information, which the plots and tables
// observe; a toggle without information shows nothing and ignores its buttons. GUI thread.
class WaveformVisibilityAndColorModifierWidget : public QFrame
{
    Q_OBJECT

public:
    WaveformVisibilityAndColorModifierWidget(QWidget* parent,
                                             const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    ~WaveformVisibilityAndColorModifierWidget() override = default;

    void setWaveformInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    QSharedPointer<Vtl15CpcWaveformInfo> waveformInfo() const { return m_info; }
    // The colour button and, when bound, the information's line colour.
    void setColor(const QColor& color);
    QColor color() const;
    // Blanks become non-breaking and subscripts 11 point, so a name is shown unbroken.
    void setText(const QString& text);
    QString text() const;
    void updateText();
    bool isChecked() const;
    void setChecked(bool checked);

    Vtl15CwgColorSelector* colorButton() const { return m_colorButton; }
    QPushButton* nameButton() const { return m_nameButton; }

public slots:
    void slotColorChanged(const QColor& color);
    void slotVisibleChanged(bool visible);
    void slotWaveformInfoChanged();

private:
    QHBoxLayout* m_layout = nullptr;
    Vtl15CwgColorSelector* m_colorButton = nullptr;
    QPushButton* m_nameButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QString m_text;
    QSharedPointer<Vtl15CpcWaveformInfo> m_info;
    QMetaObject::Connection m_infoConnection;
};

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
