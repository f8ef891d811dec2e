#pragma once

#include "platform/values/Value.h"

#include <QRectF>
#include <QStringList>

namespace orvanta {

/// The application's shared vocabulary, limits and build switches, and the current screen rectangles.
class Constants {
public:
    // A server address is `http`, `IP`, `port` and a path.

    /// The host with its port if any, as the user typed it but without a scheme or the service's path; empty until
    /// the connection is first made.
    static inline QString IP;
    static inline const QString defaultIP = "";
    static inline const QString port = "";
    /// "https://" when the user typed it so.
    static inline QString http = "http://";
    static inline const QString wsdl = "/services/MobileAppService.svc?singleWsdl";

    // Folder types, as the server names them.
    static inline const QString folder_Kartabl = "Inbox";
    static inline const QString folder_SentInbox = "SentItem";
    static inline const QString folder_PersonalArchive = "PersonalArchive";
    static inline const QString folder_Archive = "Archive";
    static inline const QString folder_Draft = "Draft";
    /// Between a main folder's name and a folder's name in a page title.
    static inline const QString adressDivider = "/";

    // Pages and links of the pages file. The two archive ids are also the types of their folders.
    static inline const QString link_mizKar = "mizKar";
    static inline const QString link_kartabl = "kartabl";
    static inline const QString link_jaryankaar = "jaryankaar";
    static inline const QString link_pishnevis = "pishnevis";
    static inline const QString link_ersalshodeHa = "ersalshodeHa";
    static inline const QString link_Allbaygani = "Allbaygani";
    static inline const QString link_Personalbaygani = "Personalbaygani";
    static inline const QString link_jostejoo = "jostejoo";
    static inline const QString link_listAnjamKaar = "listAnjamKaar";
    static inline const QString link_home = "home";
    static inline const QString link_global_mails = "mails";
    static inline const QString link_more_on_mail = "more_on_mail";
    static inline const QString link_new_mail = "newMail";

    // Actions on a letter. The fast ones end in the action number of the letter event.
    static inline const QString action_delete = "del";
    static inline const QString action_replay = "reply";
    static inline const QString action_attachList = "attachs";
    static inline const QString action_reply_all = "replyAll";
    static inline const QString action_yaddashts = "yaddashts";
    static inline const QString action_archive = "archive";
    static inline const QString action_follow = "follow";
    static inline const QString action_fax = "fax";
    static inline const QString action_remind = "remind";
    static inline const QString action_fast_archive = "fast_3";
    static inline const QString action_fast_refers = "fast_4";
    static inline const QString action_fast_signature = "fast_5";

    // A receiver's copy type: what the server is sent, and its label.
    static inline const QString copy_type_orginal_id = "Original";
    static inline const QString copy_type_orginal = "اصل";
    static inline const QString copy_type_copy_id = "Copy";
    static inline const QString copy_type_copy = "رونوشت";
    static inline const QString copy_type_BlindCarbonCopy_id = "BlindCarbonCopy";
    static inline const QString copy_type_BlindCarbonCopy = "رونوشت پنهان";

    static constexpr qint32 confidential_no_id = 1;
    static inline const QString confidential_no = "عادی";
    static constexpr qint32 confidential_yes_id = 2;
    static inline const QString confidential_yes = "محرمانه";

    static inline const QString letterType_None = "None";
    static inline const QString letterType_external = "External";
    static inline const QString letterType_indoor = "Indoor";
    static inline const QString letterType_internal = "Internal";

    // How the body of a new letter is made: from a file, typed, or drawn by hand.
    static inline const QString LetterDraftTypeKinds_FileEditor = "FileEditor";
    static inline const QString LetterDraftTypeKinds_WebEditor = "WebEditor";
    static inline const QString LetterDraftTypeKinds_Word = "Word";
    static inline const QString LetterDraftTypeKinds_Doodle = "Doodle";

    static inline const QString letter_content_type_text = ".txt";
    static inline const QString letter_content_type_png = ".png";
    static inline const QString letter_content_type_pdf = ".pdf";
    static inline const QString letter_content_type_jpg = ".jpg";

    // The note of a referral: "None" is typed, "SlPen" handwritten.
    static inline const QString pen_none = "None";
    static inline const QString pen_slpen = "SlPen";
    static inline const QString pen_tabletPen = "TabletPen";
    static constexpr quint32 pen_none_id = 0;
    static constexpr quint32 pen_slpen_id = 1;
    static constexpr quint32 pen_tabletPen_id = 2;

    static constexpr int mails_per_request = 10;
    /// Milliseconds between refreshes of the drawer's unread counts.
    static constexpr int refresh_delay = 30'000;
    /// Milliseconds between two tips of the day.
    static constexpr int sokhant_rooz_interval = 10'000;
    /// The drawer's entries cover one part in this many of their way on each tick.
    static constexpr double sliderMenu_anim_speed = 4;
    /// The age in minutes at which a cached letter body is fetched again.
    static constexpr int max_available_mail_minutes = 60 * 24 * 30;
    /// The age in minutes up to which a cached answer is used without asking the server.
    static constexpr int max_available_service_data = 5;
    /// What the server answers when it could not make a letter's PDF file.
    static inline const QString pdf_engin_faild_code = "00000000-0000-0000-0000-000000000000";
    static constexpr double popContentWidth = 760;
    static constexpr double popContentHeight = 600;
    /// In lines.
    static constexpr int yaddashtFieldsHeight = 3;
    static constexpr double sliderWidth = 600;
    static inline const QString version = "1.0.0";

    static constexpr quint32 color_orange = 0xF46E31;
    static constexpr quint32 color_burned_red = 0xAA0000;
    static constexpr quint32 color_burned_blue = 0x000066;
    static constexpr quint32 color_burned_green = 0x009900;

    // Build switches.

    /// Also for an entry that only unfolds its sub-entries.
    static constexpr bool close_slidermenu_on_any_page_selects = true;
    static constexpr bool news_keep_image_ratio = true;
    /// Start-up checks for an update itself, at the address of the text "version_control_url", and asks in a pop-up.
    static constexpr bool debug_activate_version_control = false;
    /// A letter list fills the page, and a chosen letter opens on a page of its own.
    static constexpr bool config_fullScreenMailList = true;
    /// The news page takes its title from the announcement.
    static constexpr bool update_news_title = false;
    /// A connection problem is shown even when it repeats the last one.
    static constexpr bool debug_dispatchAnyError = true;
    /// A server fault without a known meaning is shown in its own words.
    static constexpr bool prompt_server_errors = true;
    static constexpr bool debug_skip_intro = false;
    /// Referral types without letters stay in the drawer.
    static constexpr bool debug_dont_hide_empty_menus = false;
    static constexpr bool debug_show_0_on_boxes = false;
    /// The drawer keeps its folder lists when the counts no longer match them.
    static constexpr bool debug_do_not_reload_inboxes = false;
    /// Input rows take a phone's margin on every device.
    static constexpr bool debug_is_not_tablet = true;
    static constexpr bool debug_do_not_save_cash_at_all = false;
    static constexpr bool debug_use_default_ip_if_no_ip_entered = true;
    /// A referral deadline that is past by the server's date is refused.
    static constexpr bool controll_current_date_for_erja_dates = false;
    /// A draft opens on the composition page, not inside the opened letter.
    static constexpr bool openDraftInNewPage = false;
    static constexpr bool use_fullScreen_erjaPage = true;
    /// A letter list that cannot reach the server says so and offers to try again.
    static constexpr bool show_no_connection_error_on_kartablList = false;
    /// The referral page starts with made-up receivers.
    static constexpr bool debug_fakeRefers = false;

    // The screen rectangles, which start-up sets again after each change of size.

    /// The visible area's size, at the origin.
    static inline QRectF stageSize;
    /// The visible area, in stage coordinates.
    static inline QRectF stageRealSize;
    /// The visible size less the design size.
    static QRectF stageDeltaRect() { return stageDeltaRect_; }
    static void setStageDeltaRect(const QRectF& rect) { stageDeltaRect_ = rect; }
    /// What the top bar leaves to a page, at the origin: the design's width and the height below the bar, 100 by 100
    /// until it is set. The page area stands in the middle of the window.
    static QRectF pagesSize();
    static void setPagesSize(const QRectF& rect) { pagesSize_ = rect; }

    /// Packs values into one text, parted by "_", with "/" as the escape. Folder unique ids are made with it.
    template <class... Values>
    static QString joinThese(const Values&... values)
    {
        return joinTexts({Value(values).toText()...});
    }
    /// The reverse; always at least one part.
    static QStringList splitThese(const QString& joined);

    /// The address of a path that the server gave, which can only lead to the server.
    static QString onServer(const QString& path);
    /// The full address of a picture on the server. An empty or missing path stays as it is.
    static QString createImage(const QString& path);
    static OptionalText createImage(const OptionalText& path) { return path ? createImage(*path) : path; }

    /// "1396/1/1", then four spaces and "9:5" or "9:5:7".
    static QString dateToShamsiString(const QDateTime& date, bool showTimeTo = true, bool showSeconds = false);

private:
    static QString joinTexts(QStringList texts);

    static inline QRectF stageDeltaRect_;
    static inline std::optional<QRectF> pagesSize_;
};

} // namespace orvanta
