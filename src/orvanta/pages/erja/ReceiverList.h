#pragma once

#include "orvanta/pages/erja/ErjaManager.h"
#include "platform/display/Clip.h"

namespace orvanta {

class TextField;

/// A scrolling text that names each receiver with its note.
class ReceiverList : public Clip {
public:
    void setUp(const Receivers& receivers = {});

protected:
    void init() override;

private:
    TextField* field_ = nullptr;
};

/// The list as the summary form draws it.
class ReceiverList_2 : public ReceiverList {};

} // namespace orvanta
