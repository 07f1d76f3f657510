#pragma once

#include "ValueTypeKey.h"
#include "Vtl15CegTextFormater.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QStaticText>
#include <QtWidgets/QWidget>

class QPainter;

namespace Zul {

class ZulImvValueType;

// One painted button per entry of a selection model, in a column or in a row: the quantity's
// name on the left and, when asked, its present value on the right. Selected buttons take the
// colour of their position, the others are grey; a click toggles the entry in the model, and
// every model signal repaints. The model is not owned; a destroyed model reads as none. GUI
// thread.
class ZulCwmButtonsDataView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kButtonHeightPx = 35;
    static constexpr int kTextMarginPx = 5;
    static constexpr int kTextOffsetPx = 2;
    static constexpr int kCornerRadiusPx = 6;
    static constexpr int kExtraWidthPx = 9;
    static constexpr int kColumnLayout = 1;

    explicit ZulCwmButtonsDataView(QWidget* parent = nullptr);
    ~ZulCwmButtonsDataView() override;

    void setModel(ZulImvValueType* model, bool showOverload);
    void setColors(const QVector<QColor>& colors);
    // 1 one button under another; any other value side by side.
    void setColumnLayout(int layout);
    void setShowValues(bool show);

    static int buttonHeight() { return kButtonHeightPx; }
    // Inclusive corners in widget coordinates; the null rectangle without a model or entries.
    QRect buttonRect(int index) const;

    QColor buttonColor(int index, const ValueTypeButtonData& record) const;
    QColor textColor(int index, const ValueTypeButtonData& record) const;
    // (name, value) as rich texts.
    virtual QPair<QString, QString> textsFor(const ValueTypeButtonData& record) const;
    virtual void paintButton(int index, const QRect& rect, const ValueTypeButtonData& record,
                             bool rounded);
    // The name at the left, the value at the right; a name that does not fit beside the value
    // is split at its first space into two lines.
    virtual void drawTexts(QPainter& painter, QStaticText& left, QStaticText& right,
                           const QRect& rect, int margin, int offset);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText staticText(const QString& text) const;

    int m_spacing = 2;
    QPointer<ZulImvValueType> m_model;
    Vtl15::Vtl15CegTextFormater m_formatter;
    QVector<QColor> m_colors;
    bool m_showOverload = false;
    int m_columnLayout = kColumnLayout;
    bool m_showValues = true;
};

} // namespace Zul
