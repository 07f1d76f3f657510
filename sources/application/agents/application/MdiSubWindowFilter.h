#pragma once

#include <QtCore/QObject>

namespace Vtl {

// Keeps an MDI sub-window at least as large as its contents: a resize that cuts into them is
// undone at once. Installed by the user-interface controller on every sub-window it creates.
class MdiSubWindowFilter : public QObject
{
    Q_OBJECT

public:
    MdiSubWindowFilter() = default;
    ~MdiSubWindowFilter() override = default;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Vtl
