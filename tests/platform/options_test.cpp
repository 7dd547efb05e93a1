#include "platform/options.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

class OptionsTest : public testing::Test {
protected:
    OptionsTest() {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }

    static auto parse(std::vector<const char*> words) {
        words.insert(words.begin(), "zorvane");
        return parseOptions(static_cast<int>(words.size()), words.data());
    }

    TempFolder folder;
};

TEST_F(OptionsTest, TheCommandLineHoldsOverTheFileAndTheFileOverTheDefaults) {
    folder.write("config/zorvane/options.ini",
                 "size=800x600\nfull-screen=true\ntables-server=https://example.org\n");
    const auto options = std::get<Options>(parse({"--size", "1920x1080", "--log-level", "debug"}));
    EXPECT_EQ(options.windowSize, Int2(1920, 1080));
    EXPECT_TRUE(options.fullScreen);
    EXPECT_EQ(options.logLevel, log::Level::debug);
    EXPECT_EQ(options.tablesServer, "https://example.org");
    EXPECT_EQ(options.submitServer, "");
    EXPECT_EQ(options.dataFolder, folder / "data/zorvane");
}

TEST_F(OptionsTest, ABadOptionIsOneLineThatNamesIt) {
    const auto expectRefusal = [](const std::vector<const char*>& words, const char* name) {
        const auto exit = std::get<EarlyExit>(parse(words));
        EXPECT_NE(exit.code, 0);
        EXPECT_THAT(exit.message,
                    testing::AllOf(testing::HasSubstr(name), testing::Not(testing::HasSubstr("\n"))));
    };
    for (const auto& words : std::vector<std::vector<const char*>>{{"--size", "big"},
                                                                   {"--size", "10x10"},
                                                                   {"--log-level", "loud"},
                                                                   {"--submit-server", "ftp://host"},
                                                                   {"--wings"}})
        expectRefusal(words, words.front());
    folder.write("config/zorvane/options.ini", "sise=800x600\n");
    expectRefusal({}, "sise");
}

TEST_F(OptionsTest, HelpAndVersionEndWell) {
    for (const auto& [word, text] :
         {std::pair{"--help", "--data-folder"}, {"--version", "Zorvane Tower 1."}}) {
        const auto exit = std::get<EarlyExit>(parse({word}));
        EXPECT_EQ(exit.code, 0);
        EXPECT_THAT(exit.message, testing::HasSubstr(text));
    }
}

} // namespace
} // namespace zv
