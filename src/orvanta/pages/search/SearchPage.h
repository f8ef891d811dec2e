#pragma once

#include "content/PageContentBaseClass.h"

namespace orvanta {

class FullSearchInput;
class MailEvent;
class MailsList;
class SearchEvent;
class SearchInput;
class SimpleSearchInput;

/// The page "jostejoo": a simple or a field-by-field search form, and below it the letters found, four at a time.
/// A tap on a letter opens it on its own page.
class SearchPage : public PageContentBaseClass {
public:
    enum class Mode { Simple, Fields };

    /// Outlives the page for the rest of the run, so that the page opens again in the mode it was left in.
    static inline Mode mode = Mode::Simple;

    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;

private:
    void layOut();
    void prepareList();
    void choose(Mode newMode);
    SearchInput& currentForm() const;
    void showResults(const SearchEvent& results);
    void askNextPage();
    void endResults();
    void openLetter(const MailEvent& event);

    Clip* buttons_ = nullptr;
    Clip* simpleButton_ = nullptr;
    Clip* fieldsButton_ = nullptr;
    SimpleSearchInput* simple_ = nullptr;
    FullSearchInput* fields_ = nullptr;
    MailsList* list_ = nullptr;
};

} // namespace orvanta
