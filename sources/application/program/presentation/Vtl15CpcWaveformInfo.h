#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace Vtl15 {

// Display information of one plotted curve or table group: the series key, visibility, line
// colour, a second colour, line style and width, and a name. Shared (QSharedPointer) between a
// live model, which keeps it in step with the user settings, and the views that draw it.
class Vtl15CpcWaveformInfo : public QObject
{
    Q_OBJECT

public:
    // lineStyle is the value the graphs give QPen::setStyle (1 = Qt::SolidLine); a width of 0 is
    // a cosmetic pen. The second colour starts black.
    Vtl15CpcWaveformInfo(const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit, bool visible,
                         const QColor& color, int lineStyle, int lineWidth, const QString& name,
                         QObject* parent = nullptr);
    ~Vtl15CpcWaveformInfo() override = default;

    const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit() const { return m_valueTypeWithUnit; }
    // The value type of the series, from which its unit is taken.
    Vtl15CmgValueType range() const { return m_valueTypeWithUnit.valueType(); }

    // Every setter emits signalChanged() only when the value differs.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    const QColor& secondColor() const { return m_secondColor; }
    void setSecondColor(const QColor& color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int lineStyle);
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int lineWidth);
    const QString& name() const { return m_name; }
    void setName(const QString& name);

    // The name, or, when it is empty, the HTML name of the value type.
    QString displayName() const;

    // Equal value type, line colour, second colour and line width; visibility and name do not
    // take part.
    bool operator==(const Vtl15CpcWaveformInfo& other) const;
    bool operator!=(const Vtl15CpcWaveformInfo& other) const { return !(*this == other); }

signals:
    void signalChanged();

private:
    Vtl15CmgValueTypeWithUnit m_valueTypeWithUnit;
    bool m_visible = true;
    QColor m_color;
    QColor m_secondColor = Qt::black;
    int m_lineStyle = Qt::SolidLine;
    int m_lineWidth = 1;
    QString m_name;
};

} // namespace Vtl15
