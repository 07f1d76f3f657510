#pragma once

#include "Vtl15CwgWidget.h"

#include <QtGui/QColor>

namespace Vtl15 {

// Base of the live tables: thin containers that bind the live table models to their views.
class Vtl15Iwp : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iwp(QWidget* parent = nullptr);
    ~Vtl15Iwp() override = default;

    // The widget to paint on without acceleration; no table has one: null, with a warning.
    virtual QWidget* nonAcceleratedCanvas() const;

signals:
    void signalVisibility(bool bVisibility, uint uiIndex);
    void signalColor(QColor color, uint uiIndex);
    void signalAutoScale(bool bChecked);
    // Declared for the views to connect to; no table emits it.
    void signalScaleChanged(int eScale, int iId);
};

} // namespace Vtl15
