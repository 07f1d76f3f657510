#pragma once

#include "ui_Vtl15Cdg.h"

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QCheckBox;
class QToolButton;

namespace Vtl15 {

// The general message dialog: an icon and lines of rich text in a text view, a title and one of
// the button sets below, with an optional check box at the left of the buttons. exec() gives 1
// when accepted, 0 when rejected (the title bar included), 2 when the choice set's Cancel ends
// it. A frame is filled once and does not follow language changes. GUI thread.
class Vtl15Cdg : public QDialog
{
    Q_OBJECT

public:
    enum ButtonSet {
        ButtonSet_Ok = 0,
        ButtonSet_OkCancel = 1,
        ButtonSet_Close = 2,
        ButtonSet_RecordingsScreenshots =
            3, // Recordings (accepts), Screenshots (rejects), Cancel (2)
        ButtonSet_YesNo = 4,
        ButtonSet_None = 5
    };

    // The icons of the frames that are built with content rather than by the catalogue.
    enum IconKind {
        IconKind_Success = 0,
        IconKind_Attention = 1,
        IconKind_Logo = 2,
        IconKind_UpdateDownloadConfirm = 3,
        IconKind_UpdateCancelled = 4,
        IconKind_UpdateFailed = 5,
        IconKind_NoUpdateNeeded = 6,
        IconKind_WarningLarge = 7
    };

    static constexpr int kCancelledResult = 2;

    explicit Vtl15Cdg(QWidget* parent = nullptr);
    // A frame filled at once: setContent with the icon of the kind.
    Vtl15Cdg(QWidget* parent, int buttonSet, const QString& title, int iconKind,
             const QStringList& lines);
    ~Vtl15Cdg() override = default;

    // Installs the buttons of the set (another value logs the debug line "invalid parameter" and
    // installs none), sets the title and fills "@ICON@" and "@TEXT@" of the template: the icon
    // path and the lines, each followed by "<br>". The lines are rich text as they stand. Called
    // once per frame.
    void setContent(int buttonSet, const QString& title, const QString& iconPath,
                    const QStringList& lines);
    // A check box at the left end of the button row, owned by the frame; read it after exec.
    QCheckBox* addCheckBox(const QString& text);

    // The resource path of an icon kind; empty for another value.
    static QString iconPath(int kind);
    // The text as an emphasised first line.
    static QString headline(const QString& text);

    // The filled rich text and the buttons' labels, in order.
    QString html() const { return m_html; }
    QStringList buttonTexts() const;

public slots:
    void cancelWindow();

private:
    void addButton(const QString& text, const char* icon, Qt::Key shortcut,
                   void (Vtl15Cdg::*slot)());

    Ui_Vtl15Cdg m_ui{};
    QList<QToolButton*> m_buttons;
    QString m_html;
};

} // namespace Vtl15
