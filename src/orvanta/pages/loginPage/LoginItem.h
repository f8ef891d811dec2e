#pragma once

#include "controls/displayPages/LinkItem.h"
#include "service/webService/types/SessionModels.h"

namespace orvanta {

/// The row of a position: picture, name and department. A tap selects the position and opens the desk page.
class LoginItem : public LinkItem {
public:
    LoginItem() : LinkItem(false, false) {}

    /// The link carries an EmployeePositionModel.
    void setUp(const SharedLink& linkData) override;
    /// Without `mouseEnabled` a tap selects nothing. No position leaves the row empty.
    void setUp2(std::shared_ptr<EmployeePositionModel> position, bool mouseEnabled = true);
    void imSelected(MouseEvent* event = nullptr) override;

private:
    std::shared_ptr<EmployeePositionModel> position_;
    bool selectable_ = false;
};

} // namespace orvanta
