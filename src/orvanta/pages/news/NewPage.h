#pragma once

#include "content/PageContentBaseClass.h"

namespace orvanta {

/// The page of the announcement in NewsConstant: title, body beside the picture, and date.
class NewPage : public PageContentBaseClass {
public:
    void setUp(const SharedPage& pageData) override;
};

} // namespace orvanta
