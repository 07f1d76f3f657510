#include "Vtl15CdbRemove.h"

#include "DatabasePageForms.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"

#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

// The question: the two sentences in white bold Tahoma around the model and serial number
// highlighted in pale yellow (orange would read at 1.9:1 only), on the dark background of the
// page; both read at 4.5:1 or more.
const char kQuestionTemplate[] =
    "<html><body style=\"background-color:#72747b;\">"
    "<table width=\"100%\" style=\"background-color:#72747b;\">"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:10pt; "
    "font-weight:600; color:#ffffff;\">@TEXT1@</p></td></tr>"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:12pt; "
    "font-weight:600; color:#ffffcc;\">@TYPE@ @SERIAL@</p></td></tr>"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:10pt; "
    "font-weight:600; color:#ffffff;\">@TEXT2@</p></td></tr>"
    "</table></body></html>";

} // namespace

Vtl15CdbRemove::Vtl15CdbRemove(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdbRemove"));
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_question.png")));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group, 0, 0);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto* picture = new QLabel(m_group);
    picture->setObjectName(QStringLiteral("label"));
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/analyzerbase/dialog_remove_analyzer.png")));
    picture->setText(QString());
    grid->addWidget(picture, 0, 0);
    m_text = new QTextEdit(m_group);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setHtml(QLatin1String(kQuestionTemplate));
    grid->addWidget(m_text, 0, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line, 1, 0);
    const ConfirmRow buttons =
        confirmRow(this, QStringLiteral("horizontalLayout"), QStringLiteral("toolButton_remove"),
                   QStringLiteral("toolButton_cancel"), kWideButtonPx);
    m_remove = buttons.confirm;
    m_cancel = buttons.cancel;
    outer->addLayout(buttons.layout, 2, 0);
    retranslate();

    // The template as the text edit gives it back, so that every rebuild starts from the same
    // markup and no placeholder survives.
    m_htmlTemplate = m_text->toHtml();
    connect(m_remove, &QToolButton::clicked, this, &Vtl15CdbRemove::slotRemove);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdbRemove::slotCancel);
    m_remove->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdbRemove::retranslate()
{
    setWindowTitle(tr("Analyzer database"));
    m_group->setTitle(tr("Remove analyzer:"));
    m_remove->setText(tr("Remove"));
    m_cancel->setText(tr("Cancel"));
}

void Vtl15CdbRemove::updateQuestion()
{
    m_unit = Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(m_index);
    QString html = m_htmlTemplate;
    html.replace(QStringLiteral("@TYPE@"), m_unit.medium().module().toHtmlEscaped());
    html.replace(QStringLiteral("@SERIAL@"), m_unit.medium().serial().toHtmlEscaped());
    html.replace(QStringLiteral("@TEXT1@"), tr("Are you sure you want to remove analyzer"));
    html.replace(QStringLiteral("@TEXT2@"), tr("from application database?"));
    m_text->setHtml(html);
}

QString Vtl15CdbRemove::question() const
{
    return m_text->toPlainText();
}

void Vtl15CdbRemove::slotRemove(bool)
{
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->removeAt(m_index);
    emit signalAccept();
}

void Vtl15CdbRemove::slotCancel(bool)
{
    emit signalReject();
}

void Vtl15CdbRemove::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    updateQuestion();
}

} // namespace Vtl15
