/*
 * Maps numeric button identifiers to Qt resource paths and loads the pictures as pixmaps in their
 * normal, clicked or disabled look. One table holds a single path per identifier, and the paths of
 * the other states are derived from it by swapping the ending of the file name. A lookup runs from
 * identifier to path, from there to the path of the state, and then to the pixmap. The pair
 * function runs that lookup twice and paints both results onto one pixmap. An unknown identifier
 * travels through as an empty path and comes out as a null pixmap.
 */
#include "ButtonIcons.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace Zul {

namespace {

// The endings include ".png", so a "_normal" in the middle of a name is not taken for a state:
// "icon_harmonics_unit_normal_powers.png" has none of the three.
const QString kNormalEnding = QStringLiteral("_normal.png");
const QString kClickedEnding = QStringLiteral("_clicked.png");
const QString kDisabledEnding = QStringLiteral("_disabled.png");

} // namespace

const Vtl15::Vtl15CmgMap<ButtonIcon, QString>& buttonIconPaths()
{
    // Built once, on the first call, by a lambda that runs at once; later calls return the same
    // object, so the reference stays valid until the program's statics are destroyed.
    static const auto table = [] {
        const QString menu = QStringLiteral(":/main_menu/resources/images/main_menu/");
        const QString titleBar = QStringLiteral(":/icons_window/resources/images/title_bar/");
        // The two helpers differ only in the folder they prepend, so a new row has to use the one
        // whose folder holds its file. For example, t(23, "icon_title_bar_home.png") gives
        // ":/icons_window/resources/images/title_bar/icon_title_bar_home.png".
        const auto m = [&menu](int id, const char* file) {
            return qMakePair(ButtonIcon(id), menu + QLatin1String(file));
        };
        const auto t = [&titleBar](int id, const char* file) {
            return qMakePair(ButtonIcon(id), titleBar + QLatin1String(file));
        };
        return Vtl15::Vtl15CmgMap<ButtonIcon, QString>()
            << m(0, "icon_main_menu_oscillograms.png")
            << m(1, "icon_main_menu_analysis_timeplot_normal.png")
            << m(2, "icon_main_menu_analysis_ansi_plot_normal.png")
            << m(3, "icon_main_menu_analysis_cbema_plot_normal.png")
            << m(4, "icon_main_menu_timeplot.png") << m(5, "icon_main_menu_measurements.png")
            << m(6, "icon_main_menu_vector.png") << m(7, "icon_main_menu_harmonics.png")
            << m(8, "icon_main_menu_analysis_show_events_normal.png")
            << m(9, "icon_main_menu_generate_norm_report_normal.png")
            << m(10, "icon_main_menu_home.png")
            << m(11, "icon_main_menu_select_realvalues_screen_normal.png")
            << m(12, "icon_main_menu_plot_zoom_normal.png")
            << m(13, "icon_main_menu_plot_zoomout_vertical_normal.png")
            << m(14, "icon_main_menu_plot_zoomin_vertical_normal.png")
            << m(15, "icon_main_menu_plot_zoomout_horizontal_normal.png")
            << m(16, "icon_main_menu_plot_zoomin_horizontal_normal.png")
            << m(17, "icon_main_menu_plot_zoomin_normal.png")
            << m(18, "icon_main_menu_plot_zoomout_normal.png")
            << m(19, "icon_main_menu_next_screen.png")
            << m(20, "icon_main_menu_previous_screen.png") << m(21, "icon_main_menu_save.png")
            << m(22, "icon_main_menu_menu_selection_screen.png") << t(23, "icon_title_bar_home.png")
            << t(24, "icon_button_show_help_normal.png")
            << t(25, "icon_button_show_help_checked.png") << t(26, "icon_title_bar_analysis.png")
            << m(27, "icon_main_menu_edit_normal.png")
            << m(28, "icon_main_menu_plot_harmonics_hide_I_normal.png")
            << m(30, "icon_main_menu_registration_info_normal.png")
            << m(31, "icon_main_menu_energy_calculator_set_stakes_normal.png")
            << m(32, "icon_main_menu_file_view_normal.png")
            << m(33, "icon_main_menu_file_view_edit_normal.png")
            << m(34, "icon_main_menu_add_create_normal.png")
            << m(35, "icon_main_menu_file_set_as_default_normal.png")
            << m(36, "icon_main_menu_file_source_select_normal.png")
            << m(37, "icon_main_menu_filetype_filter_normal.png")
            << m(38, "icon_main_menu_file_copy_to_sdcard_normal.png")
            << m(39, "icon_main_menu_file_copy_to_device_normal.png")
            << m(40, "icon_main_menu_file_change_data_source_to_sdcard_normal.png")
            << m(41, "icon_main_menu_file_change_data_source_to_sdcard_over.png")
            << m(42, "icon_main_menu_file_change_data_source_to_memory_normal.png")
            << m(43, "icon_main_menu_file_change_data_source_to_memory_clicked.png")
            << m(44, "icon_main_menu_file_delete_normal.png")
            << m(45, "icon_main_menu_copy_file_to_usb_normal.png")
            << m(46, "icon_main_menu_file_select_norm_settings_normal.png")
            << m(47, "icon_main_menu_file_select_norm_report_normal.png")
            << m(48, "icon_main_menu_plot_screenshot_normal.png")
            << m(50, "icon_main_menu_file_select_analysis_data_normal.png")
            << m(51, "icon_main_menu_file_select_norm_analysis_data_normal.png")
            << m(52, "icon_main_menu_file_select_inrush_data_normal.png")
            << m(53, "icon_main_menu_file_select_registration_settings_normal.png")
            << m(54, "icon_main_menu_file_select_norm_settings_normal.png")
            << m(55, "icon_main_menu_file_select_inrush_settings_normal.png")
            << m(56, "icon_main_menu_analysis_data_filter_normal.png")
            << m(57, "icon_main_menu_cancel_normal.png")
            << m(58, "icon_main_menu_registration_start_normal.png")
            << m(59, "icon_main_menu_current_view_settings_normal.png")
            << m(60, "icon_main_menu_plot_harmonics_hide_I_normal.png")
            << m(61, "icon_harmonics_unit_normal.png")
            << m(62, "icon_harmonics_unit_percentage_normal.png")
            << m(63, "icon_harmonics_unit_normal_powers.png")
            << m(64, "icon_main_menu_analysis_set_time_range_normal.png")
            << m(65, "icon_main_menu_close_submenu_normal.png") << m(66, "icon_main_menu_back.png")
            << m(67, "icon_main_menu_transparent_normal.png")
            << m(68, "icon_main_menu_inrush_back.png")
            << m(69, "icon_main_menu_scroll_up_normal.png")
            << m(70, "icon_main_menu_scroll_down_normal.png");
    }();
    return table;
}

namespace {

// A path whose file can't be loaded also yields a null pixmap, by QPixmap's own rule, so callers
// can't tell a missing identifier from a missing file.
QPixmap loaded(const QString& path)
{
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

QString buttonIconPath(ButtonIcon icon)
{
    return buttonIconPaths().value(icon);
}

QString clickedPicturePath(const QString& path)
{
    QString result = path;
    // This test has to come before the general replacement, since "_normal.png" contains ".png"
    // too and would otherwise become "_normal_clicked.png". The fallback turns
    // "icon_main_menu_home.png" into "icon_main_menu_home_clicked.png".
    if (result.contains(kNormalEnding))
        return result.replace(kNormalEnding, kClickedEnding);
    return result.replace(QStringLiteral(".png"), kClickedEnding);
}

// Differs from clickedPicturePath on names without a state ending: "icon_main_menu_home.png" stays
// the same for every state here, so such a button keeps one picture.
QString statePicturePath(const QString& path, ButtonIconState state)
{
    const QString& ending = state == ButtonIconState::Clicked ? kClickedEnding
        : state == ButtonIconState::Disabled                  ? kDisabledEnding
                                                              : kNormalEnding;
    QString result = path;
    // The order of the endings doesn't matter: each is replaced by the same target, and replacing
    // the target by itself changes nothing.
    for (const QString& from : {kClickedEnding, kNormalEnding, kDisabledEnding})
        result.replace(from, ending);
    return result;
}

QPixmap buttonIconPixmap(ButtonIcon icon, bool clicked)
{
    const QString path = buttonIconPath(icon);
    return loaded(clicked && !path.isEmpty() ? clickedPicturePath(path) : path);
}

QPixmap buttonIconStatePixmap(ButtonIcon icon, ButtonIconState state)
{
    const QString path = buttonIconPath(icon);
    return loaded(path.isEmpty() ? path : statePicturePath(path, state));
}

// A null pixmap measures 0 by 0, so a missing picture takes no room and the other one fills the
// result alone.
QPixmap buttonIconPairPixmap(ButtonIcon first, ButtonIcon second, bool clicked)
{
    const QPixmap left = buttonIconPixmap(first, clicked);
    const QPixmap right = buttonIconPixmap(second, clicked);
    // Without this return the result would be a pixmap of size 0 by 0, on which QPainter can't
    // paint.
    if (left.isNull() && right.isNull())
        return QPixmap();
    // The taller picture sets the height and the other is centred on it: a left picture of 40 by
    // 30 and a right one of 20 by 20 give 60 by 30, with the right one drawn at x 40, y 5.
    const int height = std::max(left.height(), right.height());
    QPixmap pair(left.width() + right.width(), height);
    // A new QPixmap starts with undefined content, so the strips above and below the lower picture
    // have to be cleared.
    pair.fill(Qt::transparent);
    QPainter painter(&pair);
    if (!left.isNull())
        painter.drawPixmap(0, (height - left.height()) / 2, left);
    if (!right.isNull())
        painter.drawPixmap(left.width(), (height - right.height()) / 2, right);
    return pair;
}

} // namespace Zul
