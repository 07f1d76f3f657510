#pragma once

#include "HtmlPushButton.h"

#include <QtCore/QMetaObject>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>

class QHBoxLayout;

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15CwgColorSelector;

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
    Vtl::HtmlPushButton* nameButton() const { return m_nameButton; }

public slots:
    void slotColorChanged(const QColor& color);
    void slotVisibleChanged(bool visible);
    void slotWaveformInfoChanged();

private:
    QHBoxLayout* m_layout = nullptr;
    Vtl15CwgColorSelector* m_colorButton = nullptr;
    Vtl::HtmlPushButton* m_nameButton = nullptr;
    QSharedPointer<Vtl15CpcWaveformInfo> m_info;
    QMetaObject::Connection m_infoConnection;
};

} // namespace Vtl15
