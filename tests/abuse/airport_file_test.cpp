#include "abuse/seed.h"
#include "engine/graphics/renderer.h"
#include "engine/json.h"
#include "engine/resources.h"
#include "lab/monkey/mutation.h"
#include "lab/play/played_shift.h"
#include "platform/folders.h"
#include "routes/airfield/landscape_file.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace zv::lab {
namespace {

/// With it the scenery is built and the frames are put together, though no pixel is drawn.
struct BlindRenderer : Renderer {
    void draw(const Frame& /*frame*/, const Overlay& /*overlay*/) override {}
};

/// The game's assets, but for one airport's file.
class AssetsWith : public TempFolder {
public:
    AssetsWith(const std::string& file, const std::string& text) {
        namespace fs = std::filesystem;
        const fs::path real = findAssetsFolder().value();
        for (const fs::directory_entry& entry : fs::directory_iterator{real})
            fs::create_symlink(entry, path() / entry.path().filename());
        fs::remove(*this / "airports");
        fs::copy(real / "airports", *this / "airports");
        write(file, text);
    }
};

class DamagedAirportFile : public testing::TestWithParam<Airport> {
protected:
    /// False if it is refused.
    bool loads(const Mutant& mutant, bool thenPlays) const {
        // Should it crash, this is the last that was heard of it.
        if (GTEST_FLAG_GET(shuffle))
            std::cerr << file << ": " << mutant.change << '\n';
        SCOPED_TRACE(mutant.change);
        const AssetsWith assets{file, mutant.text};
        BlindRenderer renderer;
        Rig rig{{.assetsFolder = assets.path(), .renderer = &renderer}};
        try {
            landscapeOf(GetParam());
        } catch (const JsonError& refusal) {
            EXPECT_THAT(refusal.what(), testing::ContainsRegex("^" + file + ": [^ ]+( JSON)?: "));
            return false;
        }
        if (thenPlays)
            play(rig);
        return true;
    }

    static void play(Rig& rig) {
        const GameMode mode = GetParam() == Airport::Castlegar ? GameMode::fire : GameMode::continuousPlay;
        {
            PlayedShift shift{rig, {.airport = GetParam(), .mode = mode, .trafficRate = 10}, Style::reckless};
            shift.play(30);
            rig.engine().draw();
        }
        rig.load("ChooseTrafficPattern");
        EXPECT_EQ(rig.brokenSteps(), 0);
    }

    const std::string file = "airports/" + std::string{nameOf(GetParam())} + ".json";
    const std::string sound = readFile(findAssetsFolder().value() + '/' + file).value();
    Random random{seedOfRound() * allAirports.size() + indexOf(GetParam())};
};

TEST_P(DamagedAirportFile, IsRefusedByFileAndFieldOrElsePlays) {
    // Building the scenery is slow, so only the first that loads is played.
    bool played = false;
    for (int i = 0; i < 30 || !played; ++i)
        played |= loads(mutatedJson(sound, random), !played);
    for (int i = 0; i < 10; ++i)
        loads({scrambled(sound, random), "scrambled"}, false);
}

INSTANTIATE_TEST_SUITE_P(, DamagedAirportFile, testing::ValuesIn(allAirports),
                         [](const auto& test) { return std::string{nameOf(test.param)}; });

} // namespace
} // namespace zv::lab
