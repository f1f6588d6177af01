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
    // The close button, Escape and the back key: an offer is declined, and a done task handed in,
    // so that no finished task is left to stand in the way of the next offer.
    void Back() override;

private:
    void ShowAs(const std::string& text, bool offer);
};

}  // namespace dt
