/*
 * Puts totals and awards into the store, loads the record screens and reads them back as text. The
 * store must be filled before the scene is loaded, because the screens work out their cells from
 * it. setCareer() writes the three totals of one airport and careerRow() joins the cells of one
 * row, so that a single comparison covers it. The last test follows an erasure from the question
 * on the screen to the file on the disk.
 */
#include "frontend/records/career.h"
#include "frontend/records/local_high_scores.h"
#include "support/menu_fixture.h"

#include <fmt/format.h>

namespace zv {
namespace {

using Records = MenuFixture;

// Skips columns that the row does not have: the total has no rank, so it gives five cells where an
// airport gives seven.
std::string careerRow(const std::string& prefix) {
    std::vector<std::string> cells;
    for (const char* column :
         {"_planes", "_crashes", "_ppc", "_time", "_competence", "_ranklevel", "_ranklevelexp"})
        if (findObject(prefix + column))
            cells.push_back(textOf(prefix + column));
    return fmt::format("{}", fmt::join(cells, "|"));
}

void setCareer(const std::string& word, float movements, float crashes, float seconds) {
    store().setFloat(word + "_movements", movements);
    store().setFloat(word + "_crashes", crashes);
    store().setFloat(word + "_time", seconds);
}

TEST(Rank, RisesEveryTwentyFiveMovementsToSupervisorFive) {
    // Each 25 movements are one step and five steps make a grade, in the order T, P, Q, I, S. For
    // 499 that is step 19, which is 3 * 5 + 4 and gives I5. Negative numbers stay at T1, and from
    // 600 on the rank stays at S5.
    for (const auto& [movements, code] : {std::pair{-5.0f, "T1"},
                                          {24, "T1"},
                                          {25, "T2"},
                                          {124, "T5"},
                                          {125, "P1"},
                                          {250, "Q1"},
                                          {499, "I5"},
                                          {599, "S4"},
                                          {600, "S5"},
                                          {1e30f, "S5"}})
        EXPECT_EQ(Rank::after(movements).code(), code) << movements;
}

TEST_F(Records, TheCareerIsWorkedOutFromTheTotals) {
    // 557 / 12 gives 46.4 planes per crash, and 90061 seconds are 86400 + 3600 + 60 + 1, shown as
    // 1D 01:01:01.
    setCareer("jamaica", 557, 12, 90061);
    setCareer("newyork", 40, 1, 0);
    setCareer("boston", 30, 0, 0);
    setCareer("ontario", 100, 10, 0);
    rig.load("CareerStats");

    EXPECT_EQ(careerRow("jamaica"), "557|12|46.4|1D 01:01:01|88.5|S3|SUPERVISOR LVL 3");
    EXPECT_EQ(careerRow("newyork"), "40|1|40.0|00:00:00|80.0|T2|TRAINEE LVL 2");
    // Without a crash there is nothing to divide by, so the 30 movements themselves stand in the
    // third cell.
    EXPECT_EQ(careerRow("boston"), "30|0|30.0|00:00:00|100.0|T2|TRAINEE LVL 2");
    EXPECT_EQ(careerRow("ontario"), "100|10|10.0|00:00:00|0.0|T5|TRAINEE LVL 5");
    EXPECT_EQ(careerRow("castlegar"), "0|0|0|00:00:00|0.0|T1|TRAINEE LVL 1");
    // Worked out from the sums, 727 / 23 = 31.6, not from the averages of the rows. The total also
    // puts a comma after its days.
    EXPECT_EQ(careerRow("total"), "727|23|31.6|1D, 01:01:01|33.6");

    const Object& row = *requireObject("jamaica_planes").parent();
    for (const std::string_view grade : Rank::grades)
        EXPECT_EQ(row.child(grade).active(), grade == "SUPERVISOR");
}

TEST_F(Records, BestResultsAndAwardsComeFromTheStore) {
    store().setFloat("jamaica_cp", 57);
    store().setFloat("boston_bt", 1250);
    store().setString("regFireExtinguishString", "7:05");
    store().setString("largeFireExtinguishString", "");
    store().setInt("TTrockymt", 1);
    store().setInt("crash25", 1);
    store().setInt("ZVboston", 2);
    rig.load("LocalHighScores");

    for (const auto& [label, text] : {std::pair{"jamaica_cp", "57 planes"},
                                      {"boston_bt", "1250"},
                                      {"ontario_tt", "0 planes"},
                                      {"ontario_m100", "0"},
                                      {"castlegar_fire_reg", "7:05"},
                                      {"castlegar_fire_large", "00:00"}})
        EXPECT_EQ(textOf(label), text);
    const auto& greyBadges = requireObject("Sheet").require<LocalHighScores>().greyBadges;
    EXPECT_EQ(greyBadges.size(), 48u);
    // A grey badge disappears when its award is stored as 1; the 2 under ZVboston hides none.
    for (const auto& [award, badge] : greyBadges)
        EXPECT_EQ(badge->shown(), award != "TTrockymt" && award != "crash25") << award;
}

TEST_F(Records, ErasingAsksFirstAndThenReachesTheDisk) {
    setCareer("jamaica", 557, 12, 60);
    // Saved first, so that the disk holds something for the erasure to remove.
    store().save();
    rig.load("CareerStatsExplained");
    // Delete cannot be reached until Erase has brought up the question.
    EXPECT_FALSE(rig.tap("Delete"));
    press("Erase");
    press("Cancel");
    EXPECT_EQ(store().getFloat("jamaica_movements"), 557);

    press("Erase");
    press("Delete");
    EXPECT_EQ(careerRow("total"), "0|0|0|00:00:00|0.0");
    // Nothing calls save() after Delete, so the erasure has to reach the disk by itself.
    EXPECT_THAT(disk.load(), testing::IsEmpty());
}

} // namespace
} // namespace zv
