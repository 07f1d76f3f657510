#pragma once

#include <QtWidgets/QAbstractButton>

namespace Vtl15 {

// A three-state switch drawn as the picture of its state (0, 1 or 2); a click moves it to the next
// state. Its checked flag is never used. GUI thread.
class Vtl15Cwg3State : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Vtl15Cwg3State(QWidget* parent = nullptr);
    ~Vtl15Cwg3State() override = default;

    int state() const { return m_state; }
    // Stores a differing value and emits signalStateChanged; any int is kept, a state without a
    // picture draws nothing.
    void setState(int state);

    // The picture of a state for a display class (true: high definition); empty for a state
    // without a picture.
    static QString picture(int state, bool highDefinition);
    // The number of pictured states, the cycle length of a click.
    static int stateCount();

signals:
    void signalStateChanged(int iState);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    int m_state = 0;
};

} // namespace Vtl15
