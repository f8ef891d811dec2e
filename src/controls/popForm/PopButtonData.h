#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// The frames of a PopButton; docs/artwork.md describes each.
namespace PopLook {
inline constexpr int hidden = 0;
inline constexpr int ordinary = 1;
inline constexpr int choice = 2;
inline constexpr int plainChoice = 4;
inline constexpr int menuEntry = 5;
inline constexpr int drive = 7;
inline constexpr int folder = 8;
inline constexpr int file = 9;
inline constexpr int delay = 10;
inline constexpr int note = 11;
inline constexpr int signIn = 12;
inline constexpr int signInAction = 13;
inline constexpr int position = 15;
inline constexpr int back = 16;
inline constexpr int dropDownEntry = 17;
inline constexpr int send = 18;
inline constexpr int search = 19;
inline constexpr int pictureEntry = 20;
inline constexpr int heading = 21;
inline constexpr int add = 22;
inline constexpr int fastCommand = 23;
inline constexpr int primary = 24;
} // namespace PopLook

/// A button with more than a title: `PopButtonData{.title = name, .buttonFrame = PopLook::folder, .id = path}`.
struct PopButtonData {
    QString title;
    /// PopLook::hidden shows no button, though the entry keeps its place in the list.
    int buttonFrame = PopLook::ordinary;
    /// Comes back in the answer. Null is no id; 0 and "" are ids.
    Value id = {};
    bool selectable = true;
    /// May share a row with the single-line buttons before it.
    bool singleLine = false;
    /// May join that row even when its look differs from the previous button's.
    bool ignoreButtonFrameOnLining = true;
    /// The address of a picture, for the looks that show one; "" marks the place of a picture that there is not.
    /// None names no picture: a look with a picture then shows a plain row.
    OptionalText buttonImage = {};
};

/// A plain title, the empty text for a gap, or a described button.
using PopEntry = std::variant<QString, PopButtonData>;
using PopEntries = std::vector<PopEntry>;

} // namespace orvanta
