#include "abuse/seed.h"
#include "engine/graphics/renderer.h"
#include "engine/json.h"
#include "engine/resources.h"
#include "lab/monkey/mutation.h"
#include "lab/play/played_shift.h"
#include "platform/folders.h"
#include "routes/airfield/airfield_file.h"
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
    /// False if it is refused, which must be by file and field.
    bool loads(const std::string& text) const {
        try {
            const JsonValue root = JsonValue::parse(text, file);
            readLandscape(root["landscape"], readAirfield(root));
            return true;
        } catch (const JsonError& refusal) {
            EXPECT_THAT(refusal.what(), testing::ContainsRegex("^" + file + ": [^ ]+( JSON)?: "));
            return false;
        }
    }

    void play(const std::string& text) const {
        const AssetsWith assets{file, text};
        BlindRenderer renderer;
        Rig rig{{.assetsFolder = assets.path(), .renderer = &renderer}};
        const GameMode mode = GetParam() == Airport::Castlegar ? GameMode::fire : GameMode::continuousPlay;
        PlayedShift{rig, {.airport = GetParam(), .mode = mode, .trafficRate = 10}, Style::reckless}.play(30);
        rig.engine().draw();
        rig.load("ChooseTrafficPattern");
        EXPECT_EQ(rig.brokenSteps(), 0);
    }

    const std::string file = "airports/" + std::string{nameOf(GetParam())} + ".json";
    const std::string sound = readFile(findAssetsFolder().value() + '/' + file).value();
    Random random{seedOfRound() * allAirports.size() + indexOf(GetParam())};
};

TEST_P(DamagedAirportFile, IsRefusedByFileAndFieldOrElsePlays) {
    for (int i = 0; i < 10; ++i)
        loads(scrambled(sound, random));

    // Building the scenery is slow, so all the damage that is let through is played at once.
    std::string damaged = sound;
    for (int i = 0; i < 150; ++i) {
        Mutant mutant = mutatedJson(damaged, random);
        if (loads(mutant.text)) {
            // Printed, since a crash would take a trace with it.
            std::cout << mutant.change.substr(0, 100) << std::endl;
            damaged = std::move(mutant.text);
        }
    }
    ASSERT_NE(damaged, sound);
    play(damaged);
}

INSTANTIATE_TEST_SUITE_P(, DamagedAirportFile, testing::ValuesIn(allAirports),
                         [](const auto& test) { return std::string{nameOf(test.param)}; });

} // namespace
} // namespace zv::lab
