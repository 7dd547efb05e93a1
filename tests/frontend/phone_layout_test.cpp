/*
 * Checks how the rows of a PhoneLayout change a screen that already exists. adjust() builds a bare
 * screen with a label for each row path, adds the PhoneLayoutAdjuster and runs one step, after
 * which places, scales and texts are compared. The flag GameManager::forMobile decides whether
 * anything is moved.
 */
#include "frontend/phone_layouts/phone_layouts.h"

#include "engine/ui/text.h"
#include "lab/rig.h"
#include "state/game_manager.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class PhoneLayoutTest : public ::testing::Test {
protected:
    // The flag is static and outlives a test, so it is set anew here after the desktop test has
    // cleared it.
    PhoneLayoutTest() { GameManager::forMobile = true; }

    /// A hidden label for each row of the layout but one, and then the adjuster's first step.
    Object& adjust(const PhoneLayout& layout, std::string_view without = "none") {
        Object& root = createObject("screen");
        root.add<Rect>();
        for (const PhoneLayoutRow& row : layout.rows) {
            // A row with an empty path means the screen itself and needs no label.
            if (row.path != without && !row.path.empty()) {
                Object& label = addRect(root, row.path, {});
                label.add<Text>("desktop");
                // Inactive on purpose: the adjuster must also find objects that are not shown.
                label.setActive(false);
            }
        }
        root.add<PhoneLayoutAdjuster>(layout);
        rig.step();
        return root;
    }

    static Vec2 placeOf(const Object& object) { return object.require<Rect>().anchoredPosition(); }

    lab::Rig rig;
};

TEST_F(PhoneLayoutTest, ARowSetsOnlyWhatItNames) {
    const Object& page = adjust(mobile_instructions1);
    EXPECT_EQ(placeOf(page.child("next")), Vec2(160.2f, 66));
    EXPECT_EQ(page.child("next").transform().localScale(), Vec3(0.9550714f, 0.9550716f, 0));
    // This row names no text, so the label keeps its own.
    EXPECT_EQ(page.child("next").require<Text>().text, "desktop");
    EXPECT_TRUE(page.child("Text (1)").require<Text>().text.ends_with("\n(Do not tap on tag)."));
    EXPECT_EQ(page.child("Text (1)").transform().localScale(), Vec3{1});

    EXPECT_EQ(adjust(mobile_enlarge_single_item).transform().localScale(), Vec3{1.4f});
}

TEST_F(PhoneLayoutTest, ADesktopBuildKeepsTheScenesOwnLayout) {
    GameManager::forMobile = false;
    EXPECT_EQ(placeOf(adjust(mobile_instructions1).child("next")), Vec2{0});
}

TEST_F(PhoneLayoutTest, AMissingObjectEndsThePassUnlessItsRowIsOptional) {
    EXPECT_EQ(placeOf(adjust(mobile_choose_game_mode, "emergencies").child("noEmergencies")),
              Vec2(-231, -130));
    EXPECT_EQ(rig.brokenSteps(), 0);

    // Vancouver's row is not optional: LaGuardia before it is placed, LosAngeles after it stays at
    // 0, and the step counts as broken.
    const Object& choice = adjust(mobile_ChooseLevel, "Vancouver");
    EXPECT_EQ(placeOf(choice.child("LaGuardia")), Vec2(-168, -125));
    EXPECT_EQ(placeOf(choice.child("LosAngeles")), Vec2{0});
    EXPECT_EQ(rig.brokenSteps(), 1);
}

} // namespace
} // namespace zv
