/*
 * Shows and changes the analyzer's display language and heater. A connection or a show of the page
 * queues reads, whose results reach the widgets through onTaskCompleted; a user change queues a
 * write at once. One table fixes the order of the language list and the mapping between list
 * positions and analyzer identifiers. The two support flags gate the traffic as well as the
 * groups, so they have to be set before the connection is reported.
 */
#include "Vtl15CwvasAdditional.h"

#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>

namespace Vtl15 {

namespace {

// The text is the untranslated source string, looked up again at each translation, so a row holds
// no language-dependent state.
struct LanguageRow
{
    int identifier;
    const char* text;
    // Part of the icon's resource name: "pl" gives flag_icon_pl.png.
    const char* flag;
};

// The context the language names are collected under for the catalogues (the table's own, not
// the class's namespaced one that tr() would look in).
constexpr char kLanguageTextContext[] = "Vtl15CwvasAdditional";

// The combo's items in combo order with the analyzer's identifier of each.
const LanguageRow kLanguages[] = {
    {172, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "Polish"), "pl"},
    {224, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "English"), "en"},
    {225, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "English (US)"), "us"},
    {82, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "German"), "de"},
    {178, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "Russian"), "ru"},
    {222, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "Ukrainian"), "uk"},
    {44, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "Chinese Traditional"), "cn_trad"},
    {126, QT_TRANSLATE_NOOP("Vtl15CwvasAdditional", "Chinese Simplified"), "cn_simp"},
};

} // namespace

// Built once, on the first call, from the row positions, so reordering kLanguages moves the list
// and this mapping together. Identifier 224 maps to 1 and 82 maps to 3.
const Vtl15CmgMap<int, quint8>& Vtl15CwvasAdditional::analyzerLanguageToIndex()
{
    static const Vtl15CmgMap<int, quint8> kTable = [] {
        Vtl15CmgMap<int, quint8> table;
        quint8 index = 0;
        for (const LanguageRow& row : kLanguages)
            table.insert(row.identifier, index++);
        return table;
    }();
    return kTable;
}

Vtl15CwvasAdditional::Vtl15CwvasAdditional(QWidget* parent)
    : Vtl15Iwvas(parent)
{
    m_ui.setupUi(this);
    // The items start without text; translateLanguages fills it in, here and after each language
    // change.
    for (const LanguageRow& row : kLanguages)
        m_ui.cb_language->addItem(
            QIcon(QStringLiteral(":/pixmaps/languages/big/flag_icon_%1.png").arg(row.flag)),
            QString());
    translateLanguages();

    // Connected only after the list is filled: the first item added to an empty combo box becomes
    // current and would otherwise call the slot.
    connect(m_ui.cb_language, SIGNAL(currentIndexChanged(int)), this,
            SLOT(slotAnalyzerLanguageChanged()));
    connect(m_ui.tb_heater, SIGNAL(clicked(bool)), this, SLOT(slotAnalyzerSettingsChanged()));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasAdditional::retranslate()
{
    // The form pointers are null until setupUi has run.
    if (!m_ui.cb_language)
        return;
    m_ui.retranslateUi(this);
    // The form's own retranslation does not know the items added in code.
    translateLanguages();
}

void Vtl15CwvasAdditional::translateLanguages()
{
    // Relies on the list holding the rows in table order, as the constructor added them.
    int index = 0;
    for (const LanguageRow& row : kLanguages)
        m_ui.cb_language->setItemText(index++,
                                      QCoreApplication::translate(kLanguageTextContext, row.text));
}

// Starts no read itself; a group enabled while connected is filled at the next connection report
// or show.
void Vtl15CwvasAdditional::setLanguageSupported(bool supported)
{
    m_languageSupported = supported;
    m_ui.gb_language->setEnabled(supported);
}

void Vtl15CwvasAdditional::setSettingsSupported(bool supported)
{
    m_settingsSupported = supported;
    m_ui.gb_heater->setEnabled(supported);
}

void Vtl15CwvasAdditional::readLanguage()
{
    if (m_languageSupported)
        queueOperation(Vtl15CmotAnalyzerLanguageRead());
}

void Vtl15CwvasAdditional::readSettings()
{
    if (m_settingsSupported)
        queueOperation(Vtl15CmotAnalyzerSettingsRead());
}

void Vtl15CwvasAdditional::onConnectionChanged(bool connected)
{
    if (connected) {
        readLanguage();
        readSettings();
        return;
    }
    // Setting the heater button from code emits no clicked signal. Clearing the language does call
    // its slot, where the isConnected check keeps a write from being queued.
    m_ui.tb_heater->setChecked(false);
    m_ui.cb_language->setCurrentIndex(-1);
}

void Vtl15CwvasAdditional::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Replays the present state, so each show either reads afresh or clears the widgets.
    onConnectionChanged(isConnected());
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvasAdditional::slotAnalyzerLanguageChanged()
{
    if (!isConnected() || !m_languageSupported)
        return;
    // An index of -1 (no selection) becomes 255, which no row has, so the lookup below gives the
    // fallback 224. Index 3 gives 82.
    const quint8 index = quint8(m_ui.cb_language->currentIndex() & 0xFF);
    Vtl15CmotAnalyzerLanguageWrite write;
    write.setLanguage(analyzerLanguageToIndex().key(index, kFallbackLanguage));
    queueOperation(write);
}

void Vtl15CwvasAdditional::slotAnalyzerSettingsChanged()
{
    if (!isConnected())
        return;
    m_settingsWriteRequested = true;
    if (!m_settingsSupported)
        return;
    Vtl15CmotAnalyzerSettingsWrite write;
    write.valueRef(kHeaterKey) = QVariant(m_ui.tb_heater->isChecked());
    queueOperation(write);
}

void Vtl15CwvasAdditional::onTaskCompleted(const Vtl15CmgTask& task)
{
    const Status status = task.operation()->status();
    switch (task.operationType()) {
    case Vtl15Imo::Operation_AnalyzerSettingsRead: {
        const auto* read = dynamic_cast<const Vtl15CmotAnalyzerSettingsRead*>(task.operation());
        if (!read) {
            qWarning() << "invalid argument type";
            break;
        }
        m_ui.tb_heater->setChecked(read->value(kHeaterKey).toBool());
        break;
    }
    case Vtl15Imo::Operation_AnalyzerSettingsWrite:
        // The message answers only a write asked for on this page; the flag is cleared whatever
        // the status, so one request gives at most one message.
        if (m_settingsWriteRequested) {
            m_settingsWriteRequested = false;
            if (status == Status_Ok)
                Vtl15IdgMessages::exec(Message_SettingsWriteCompleted);
        }
        break;
    case Vtl15Imo::Operation_AnalyzerLanguageRead: {
        const auto* read = dynamic_cast<const Vtl15CmotAnalyzerLanguageRead*>(task.operation());
        if (!read) {
            qWarning() << "invalid argument type";
            break;
        }
        // Without the blocker, showing the language just read would call
        // slotAnalyzerLanguageChanged and write it back to the analyzer.
        const QSignalBlocker blocker(m_ui.cb_language);
        m_ui.cb_language->setCurrentIndex(analyzerLanguageToIndex().value(read->language(), 0));
        break;
    }
    case Vtl15Imo::Operation_AnalyzerLanguageWrite:
        if (status == Status_Ok)
            Vtl15IdgMessages::exec(Message_SettingsWriteCompleted);
        break;
    default: break;
    }
}

} // namespace Vtl15
