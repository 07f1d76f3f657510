#pragma once

#include "ButtonIcons.h"

#include <QtWidgets/QToolButton>

namespace Zul {

// A parentless tool button whose icon is an identifier's picture: the normal picture when off,
// the clicked picture when on. The flag only tells the embedder which kind of button it is (the
// plot's close button has it set). GUI thread.
class ZulCwmButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kIconWidthPx = 150;
    static constexpr int kIconHeightPx = 55;

    ZulCwmButton(ButtonIcon icon, bool checkable, bool flag);
    ~ZulCwmButton() override;

    virtual bool flag() const;

signals:
    void signalPressedLonger();

private:
    bool m_flag;
};

// The zoom-back button: a click before two seconds gives clicked(), a press held for two seconds
// gives signalPressedLonger() alone. The press and release are not passed to the tool button, so
// it never shows a sunken state.
class ZulCwpLivePlotHoldButton final : public ZulCwmButton
{
    Q_OBJECT

public:
    static constexpr int kHoldMs = 2000;

    ZulCwpLivePlotHoldButton();
    ~ZulCwpLivePlotHoldButton() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void held();

    QTimer* m_holdTimer;
    bool m_pressed = false;
};

} // namespace Zul
