#include "Vtl15CdqQuestion.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

// One answer button: its object name, icon and answer slot.
struct AnswerButton
{
    const char* name;
    const char* icon;
    void (Vtl15CdqQuestion::*slot)();
};

const AnswerButton kAnswerButtons[] = {
    {"toolButton_close", ":/pixmaps/qssimages/general/icon_close_action.png",
     &Vtl15CdqQuestion::slotClose},
    {"toolButton_cancel", ":/pixmaps/qssimages/general/icon_cancel_action.png",
     &Vtl15CdqQuestion::slotCancel},
    {"toolButton_save", ":/pixmaps/qssimages/general/icon_button_save.png",
     &Vtl15CdqQuestion::slotSave},
};

} // namespace

Vtl15CdqQuestion::Vtl15CdqQuestion(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
}

QTextEdit* Vtl15CdqQuestion::makeQuestionText(const char* page, const QSize& minimumSize)
{
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setMinimumSize(minimumSize);
    m_textEdit->setReadOnly(true);
    m_textEdit->setFocusPolicy(Qt::NoFocus);
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHtml(QString::fromLatin1(page));
    return m_textEdit;
}

QFrame* Vtl15CdqQuestion::makeSeparator()
{
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout* Vtl15CdqQuestion::makeAnswerRow(int spacing,
                                             const std::function<void(QToolButton*)>& shape)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(spacing);
    QToolButton* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        const AnswerButton& answer = kAnswerButtons[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(answer.name));
        button->setIcon(QIcon(QString::fromLatin1(answer.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (shape)
            shape(button);
        row->addWidget(button);
        buttons[i] = button;
    }
    useForm(m_textEdit, buttons[0], buttons[1], buttons[2]);
    return row;
}

void Vtl15CdqQuestion::useForm(QTextEdit* text, QToolButton* close, QToolButton* cancel,
                               QToolButton* save)
{
    m_textEdit = text;
    m_close = close;
    m_cancel = cancel;
    m_save = save;
    QToolButton* const buttons[] = {close, cancel, save};
    for (int i = 0; i < 3; ++i)
        connect(buttons[i], &QToolButton::clicked, this, kAnswerButtons[i].slot);
}

void Vtl15CdqQuestion::setAnswerTexts(const QString& close, const QString& cancel,
                                      const QString& save)
{
    m_close->setText(close);
    m_cancel->setText(cancel);
    m_save->setText(save);
    setAnswerShortcuts();
}

void Vtl15CdqQuestion::setAnswerShortcuts()
{
    m_close->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_save->setShortcut(QKeySequence(Qt::Key_F2));
}

bool Vtl15CdqQuestion::fillPlaceholders(const QList<QPair<QString, QString>>& texts)
{
    QString html = m_textEdit->toHtml();
    bool found = false;
    for (const auto& text : texts) {
        const int at = html.indexOf(text.first);
        if (at < 0)
            continue;
        html.replace(at, text.first.size(), text.second);
        found = true;
    }
    if (found)
        m_textEdit->setHtml(html);
    return found;
}

int Vtl15CdqQuestion::exec()
{
    Vtl15CwgDialog::exec();
    return m_answer;
}

void Vtl15CdqQuestion::slotClose()
{
    m_answer = kAnswerDiscard;
    accept();
}

void Vtl15CdqQuestion::slotSave()
{
    m_answer = kAnswerSave;
    accept();
}

void Vtl15CdqQuestion::slotCancel()
{
    m_answer = kAnswerCancel;
    accept();
}

} // namespace Vtl15
