#include "platform/boxes.h"

#include "support/story.h"

namespace {

using Boxes = Story;

TEST_F(Boxes, TheQuestionTakesKeysAndTapsAndLeavesNoTrace) {
    const auto before = picture_of(Ecran.bounds());
    const auto answer = [&](Reponse expected) {
        run([&] { EXPECT_EQ(Demander("Shall we take the night train", "and go on ?"), expected); });
        EXPECT_EQ(picture_of(Ecran.bounds()), before);
    };
    user.sees("go on ?").press('x').press('y');
    answer(Reponse::Oui);
    user.tap("Shall we").tap("NO");
    answer(Reponse::Non);
    user.tap("YES");
    answer(Reponse::Oui);
    user.tap("CONFIRMATION");
    answer(Reponse::Abandon);
    user.press(_Escape);
    answer(Reponse::Abandon);
}

TEST_F(Boxes, TheCloseButtonInterruptsADialogAndLeavesItAsItWas) {
    user.press(_AltH).sees("H E L P").close_window().sees("discarding").press('N');
    user.sees_no("discarding").click("QUIT").sees_no("H E L P");
    run();
}

} // namespace
