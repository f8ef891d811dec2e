#pragma once

#include "controls/popForm/PopButtonData.h"
#include "controls/popForm/PopMenuFields.h"

namespace orvanta {

class DisplayObject;

/// What one dialog shows, top to bottom: text, inner object, fields, buttons.
///
///     PopMenu1::popUp(title, {}, {.mainTXT = question, .buttonList = {Lang::t("back"), "", entry}}, 0, onAnswer);
struct PopMenuContent {
    QString mainTXT = {};
    std::optional<PopMenuFields> fieldDatas = {};
    PopEntries buttonList = {};
    /// Its origin is put on the column's centre line, at the top of the room it gets.
    std::shared_ptr<DisplayObject> displayObject = {};
    /// The looks of plain titles, by their place in the list; the last one serves for all further places.
    std::vector<int> buttonsInterface = {};
    /// When off, the content keeps the scroll offset of the one before it.
    bool resetScroll = true;
    /// The text is markup, in justified lines.
    bool justify = false;
    /// The card takes all the room it may have, however little the content holds, so that a content shown in place
    /// of another of its kind leaves the buttons where they were.
    bool fillRoom = false;

    bool haveField() const { return fieldDatas.has_value(); }
    int frameAt(std::size_t place) const
    {
        if (buttonsInterface.empty())
            return PopLook::ordinary;
        return place < buttonsInterface.size() ? buttonsInterface[place] : buttonsInterface.back();
    }
};

/// The kind of a dialog, which chooses its icon.
struct PopMenuTypes {
    PopMenuTypes() = default;
    explicit PopMenuTypes(int number) : type(number), frame(number), soundID(number) {}

    static PopMenuTypes DEFAULT() { return {}; }
    static PopMenuTypes CAUTION() { return PopMenuTypes(2); }

    int type = 1;
    int frame = 1;
    int soundID = 1;
};

} // namespace orvanta
