#include "Vtl15CdfLanguage.h"

#include "HeaderTitleWidth.h"
#include "VersionTexts.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgBoolean.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

struct LanguageRow
{
    const char* flag;
    // Rows 1 to 11 name their language in that language and stay untranslated.
    const char* text;
    QLocale::Country country;
};

// Row order of the table; row 0's text is translated in retranslate.
const LanguageRow kLanguageRows[Vtl15CdfLanguage::kRowCount] = {
    {"flag_icon_un.png", "System default", QLocale::AnyCountry},
    {"flag_icon_pl.png", "Polski", QLocale::Poland},
    {"flag_icon_en.png", "English", QLocale::UnitedKingdom},
    {"flag_icon_us.png", "English (US)", QLocale::UnitedStates},
    {"flag_icon_de.png", "Deutsch", QLocale::Germany},
    {"flag_icon_ru.png", "Русский", QLocale::RussianFederation},
    {"flag_icon_uk.png", "Українська", QLocale::Ukraine},
    {"flag_icon_tr.png", "Türkçe", QLocale::Turkey},
    {"flag_icon_es.png", "Español", QLocale::Mexico},
    {"flag_icon_cn_trad.png", "中文 （繁體字）", QLocale::China},
    {"flag_icon_cn_simp.png", "中文 （简体字）", QLocale::Macau},
    {"flag_icon_nl.png", "Nederlands", QLocale::Netherlands},
};

constexpr int kFlagWidthPx = 38;
constexpr int kFlagHeightPx = 21;
constexpr int kSetColumnWidthPx = 80;
constexpr int kRegionColumnWidthPx = 60;
constexpr int kLanguageColumnWidthPx = 250;

QPixmap flagPixmap(const char* file)
{
    QPixmap pixmap(kFlagWidthPx, kFlagHeightPx);
    pixmap.fill(QColor(QStringLiteral("#e8e8e8")));
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/pixmaps/languages/big/") + file));
    return pixmap;
}

} // namespace

const Vtl15CmgMap<int, int>& Vtl15CdfLanguage::languageRowByCountry()
{
    static const Vtl15CmgMap<int, int> table = [] {
        Vtl15CmgMap<int, int> rows;
        for (int row = 0; row < kRowCount; ++row)
            rows << qMakePair(int(kLanguageRows[row].country), row);
        return rows;
    }();
    return table;
}

Vtl15CdfLanguage::Vtl15CdfLanguage(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_table = m_ui.tableWidget;
    // One row per language the program speaks.
    m_table->setRowCount(kRowCount);
    for (int row = 0; row < kRowCount; ++row) {
        auto* tick = new Vtl15CwgBoolean(this);
        // A cell widget that takes the focus makes its row current, so the window's activation
        // would choose the first row; the ticks act on clicks alone.
        tick->setFocusPolicy(Qt::NoFocus);
        m_table->setCellWidget(row, 0, tick);
        connect(tick, &Vtl15CwgBoolean::signalToggled, this,
                qOverload<>(&Vtl15CdfLanguage::slotItemChanged));
        auto* flag = new QLabel;
        flag->setPixmap(flagPixmap(kLanguageRows[row].flag));
        flag->setAlignment(Qt::AlignCenter);
        flag->setScaledContents(false);
        auto* regionItem = new QTableWidgetItem;
        regionItem->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 1, regionItem);
        m_table->setCellWidget(row, 1, flag);
        m_table->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(kLanguageRows[row].text)));
    }
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            qOverload<>(&Vtl15CdfLanguage::slotItemChanged));
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    retranslate();
}

void Vtl15CdfLanguage::retranslate()
{
    m_ui.retranslateUi(this);
    m_table->item(0, 2)->setText(tr("System default"));
}

void Vtl15CdfLanguage::refresh()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    const int row = languageRowByCountry().value(int(edited->language().country()), 0);
    m_table->setCurrentCell(row, 0);
}

void Vtl15CdfLanguage::slotItemChanged()
{
    if (sender() != m_table) {
        for (int row = 0; row < kRowCount; ++row) {
            if (m_table->cellWidget(row, 0) == sender()) {
                m_table->setCurrentCell(row, 0);
                break;
            }
        }
    }
    slotItemChanged(m_table->currentRow(), m_table->currentColumn());
}

void Vtl15CdfLanguage::slotItemChanged(int iRow, int /*iColumn*/)
{
    for (int row = 0; row < kRowCount; ++row) {
        auto* tick = static_cast<Vtl15CwgBoolean*>(m_table->cellWidget(row, 0));
        const bool blocked = tick->blockSignals(true);
        tick->setChecked(row == m_table->currentRow());
        tick->blockSignals(blocked);
    }
    // The countries in ascending order: the first whose row this is.
    QLocale::Country country = QLocale::AnyCountry;
    const Vtl15CmgMap<int, int>& table = languageRowByCountry();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() == iRow) {
            country = QLocale::Country(it.key());
            break;
        }
    }
    if (Vtl15Cpc* edited = editedConfiguration())
        edited->language().setCountry(country);
}

void Vtl15CdfLanguage::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    refresh();
}

void Vtl15CdfLanguage::resizeEvent(QResizeEvent* event)
{
    Vtl15CwgWidget::resizeEvent(event);
    setColumnWidths();
}

void Vtl15CdfLanguage::setColumnWidths()
{
    const QHeaderView* header = m_table->horizontalHeader();
    m_table->setColumnWidth(0, headerTitleWidth(header, 0, kSetColumnWidthPx));
    m_table->setColumnWidth(1, headerTitleWidth(header, 1, kRegionColumnWidthPx));
    m_table->setColumnWidth(2, kLanguageColumnWidthPx);
}

} // namespace Vtl15
