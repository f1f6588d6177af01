#pragma once
// The hidden task's panel: the offer after a won stage fight, and the hand-in once it is done.

#include <string>

#include "engine/Screen.h"

namespace dt {

class HiddenTaskPanel : public Screen {
public:
    HiddenTaskPanel();

    void Offer(const std::string& text);
    void Done(const std::string& text);

protected:
    void Created() override;

private:
    void ShowAs(const std::string& text, bool offer);
};

}  // namespace dt
