#pragma once

#include "model/layout.h"
#include "support/layouts.h"
#include "support/story.h"

#include <memory>

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.X << ", " << arg.Y;
    return Distance(arg, Point{1.0 * x, 1.0 * y}) < 1e-6;
}

/// A story that begins in the track editor, at 2 pixels to the unit, with one straight from (-100, 0) to (-64, 0).
class PlanStory : public Story {
protected:
    static constexpr Point on_the_straight{-82, 0};

    PlanStory() {
        lay("S24360", {{-100, 0}, 0});
        user.press(_AltE).press(_F3);
    }

    /// The steps that `script` adds must leave the layout, the view and every pixel of the screen as they were.
    void leaves_no_trace(const std::string& what, const std::function<void()>& script) {
        const auto before = std::make_shared<std::pair<std::string, graphics::Image>>();
        user.then([before] { *before = {layout_text(), picture_of(Ecran.bounds())}; });
        script();
        user.pause(2s).then([before, what] {
            EXPECT_TRUE(layout_text() == before->first) << what << " changed the layout";
            EXPECT_TRUE(picture_of(Ecran.bounds()) == before->second) << what << " left a trace";
        });
    }

    /// A press during which a modifier is held.
    User& click_with(host::Modifiers modifiers, const Target& target) {
        return user.hold(modifiers).click(target).let_go();
    }
};
