#pragma once

#include <QStringList>

namespace orvanta {

/// The settings of the month calendar. Colours are 0xRRGGBB.
class CalenderConstants {
public:
    /// Cells come and go at once, instead of fading one after the other.
    static constexpr bool Debug_instantShow = true;
    /// The corners of a cell's strips are rounded.
    static constexpr bool maskAvailable = false;

    static inline QStringList dayNames = {"شنبه", "یک شنبه", "دو شنبه", "سه شنبه", "چهار شنبه", "پنج شنبه", "جمعه"};
    static inline QStringList monthNames = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                            "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};

    static inline const QString Font_title = "B Yekan Bold Bold";
    static inline const QString Font_boxNames = "B Yekan Regular";
    static inline const QString Font_contents_name = "B Yekan Regular";

    static constexpr quint32 Color_boxBackGround = 0xFFFFFF;
    static constexpr quint32 Color_boxBackGround_friday = 0x555555;
    static constexpr quint32 Color_boxBackGround_currentDay = 0xF46E31;
    static constexpr quint32 Color_TitleText = 0x000000;
    static constexpr quint32 Color_boxNames = 0x000000;
    static constexpr quint32 Color_content_text = 0x222222;

    static inline double Font_size_contents = 20;
    static inline double LineSpacing_content_box = -8;
    static inline double Font_size_titles = 25;
    static inline double Font_size_dates = 25;

    /// A light colour that depends on the text alone.
    static quint32 generateColor(QStringView seed)
    {
        quint32 number = 0;
        for (const QChar unit : seed)
            number = number * 10 + unit.unicode();
        return 0xAAAAAA + number * 20 % 0x555555;
    }
};

} // namespace orvanta
