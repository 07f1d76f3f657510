#pragma once

#include <QtWidgets/QToolButton>

class QLabel;

namespace Vtl15 {

// A tool button whose caption is a label of its own (plain or rich text) beside a fixed-size icon
// area; clicking the caption works like clicking the button. Made non-interactive it keeps its
// look but ignores the user's mouse, key, focus and hover input. GUI thread.
class Vtl15CwgToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit Vtl15CwgToolButton(QWidget* parent = nullptr);
    ~Vtl15CwgToolButton() override = default;

    // The caption goes to the label; the button's own text becomes a single space.
    void setText(const QString& text);
    QString captionText() const;
    // The icon area and the button's icon get the same size.
    virtual void setIconSize(const QSize& size);

    bool isInteractive() const { return m_interactive; }
    // Takes effect on the next event, without repainting.
    void setInteractive(bool interactive) { m_interactive = interactive; }

    QLabel* captionLabel() const { return m_caption; }
    QWidget* iconArea() const { return m_iconArea; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_interactive = true;
    QLabel* m_caption = nullptr;
    QWidget* m_iconArea = nullptr;
};

} // namespace Vtl15
