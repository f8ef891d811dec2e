#pragma once

#include "orvanta/menus/TopMenuMovieClip.h"

namespace orvanta {

/// The bar of most pages: home, search and a new letter. Its buttons act by themselves.
class MainMenu : public TopMenuMovieClip {
public:
    /// Sets the kind of the next new letter, one of Constants::LetterDraftTypeKinds_*. Start-up fills it.
    static inline Callback<void(const QString& kind)> changeNewMailPageType;

protected:
    void init() override;

private:
    void offerKind(const QString& buttonName, const QString& kind);
    void openChooser();
    void startLetter(const QString& kind);

    std::shared_ptr<Clip> chooser_;
};

} // namespace orvanta
