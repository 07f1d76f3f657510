#pragma once

#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// A program widget that reloads itself when the program configuration was loaded again (the
// configuration tracker's signalConfigChanged). GUI thread.
class Vtl15Iwi : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iwi(QWidget* parent = nullptr);
    ~Vtl15Iwi() override = default;

    virtual void onConfigChanged() = 0;

public slots:
    void slotConfigChanged();
};

} // namespace Vtl15
