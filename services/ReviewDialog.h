#pragma once
// The review dialog of the local review service: a cream panel like the game's other popups, a
// heart badge, "Enjoying Nomcast?", five stars to tap and a "Not now" pill. Tapping a star fills
// the stars up to it and the dialog closes a moment later with that many stars; "Not now" closes
// it at once with none. It sits on its own canvas above the game and below the ads.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <array>
#include <functional>

namespace engine {
class UIImage;
}

namespace services {

class ReviewDialog : public engine::Component {
public:
    static constexpr const char* StarEmpty = "rate_star_empty";
    static constexpr const char* StarFull = "rate_star_full";
    static constexpr float RatedPause = 0.45f; // real seconds between a star's tap and the close

    static ReviewDialog* Open(std::function<void(int stars)> onChoice);
    // As tapping a star (1..5): the stars fill, and the choice follows after RatedPause.
    void Rate(int stars);
    // Ends the dialog at once with this choice (0 for "Not now").
    void Choose(int stars);
    int Shown() const { return rated_; } // stars filled so far (0 before a tap)

protected:
    void Update() override;

private:
    std::function<void(int)> onChoice_;
    std::array<engine::Handle<engine::UIImage>, 5> stars_;
    bool chosen_ = false;
    int rated_ = 0;
    float left_ = 0;
};

} // namespace services
