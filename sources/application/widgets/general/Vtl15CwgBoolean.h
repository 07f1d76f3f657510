#pragma once

#include <QtWidgets/QAbstractButton>

namespace Vtl15 {

// The small on/off toggle of the screens' forms: a checkable button that draws only the picture
// of its state, centred (the high-definition pictures on a large screen). GUI thread.
class Vtl15CwgBoolean : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Vtl15CwgBoolean(QWidget* parent = nullptr);
    ~Vtl15CwgBoolean() override = default;

    // The picture of a state for a display class (true: high definition).
    static QString picture(bool checked, bool highDefinition);

signals:
    void signalToggled(Vtl15::Vtl15CwgBoolean* pSelector);

public slots:
    void slotToggled(bool bToggled);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Vtl15
