/*
 * Runs parseOptions on made-up command lines and options files and looks at which of two results
 * comes back, Options or EarlyExit. The fixture points the XDG config and data variables into a
 * temporary folder, so a test writes options.ini there, calls parse() with its words and unpacks
 * the result. std::get throws when the variant holds the other kind, so the unpacking is itself a
 * check.
 */
#include "platform/options.h"

#include "engine/resources.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zv {
namespace {

class OptionsTest : public testing::Test {
protected:
    // The folder member exists before this body runs, and the variables must be set before any
    // test parses, or the user's own options would be read.
    OptionsTest() {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }

    static auto parse(std::vector<const char*> words) {
        // The program name takes the place of argv[0], so parse({}) stands for a start without
        // options, with an argument count of 1.
        words.insert(words.begin(), "zorvane");
        return parseOptions(static_cast<int>(words.size()), words.data());
    }

    TempFolder folder;
};

TEST_F(OptionsTest, TheCommandLineHoldsOverTheFileAndTheFileOverTheDefaults) {
    folder.write("config/zorvane/options.ini",
                 "size=800x600\nfull-screen=true\ntables-server=https://example.org\n");
    // Size stands in both places and the command line wins with 1920x1080; full-screen and the
    // tables server come from the file, and the submit server, given nowhere, keeps its empty
    // default.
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
    // The first word of each case is the option, so the message must name that and not just the
    // bad value. 10x10 is well formed and still refused.
    for (const auto& words : std::vector<std::vector<const char*>>{{"--size", "big"},
                                                                   {"--size", "10x10"},
                                                                   {"--log-level", "loud"},
                                                                   {"--submit-server", "ftp://host"},
                                                                   {"--wings"}})
        expectRefusal(words, words.front());
}

TEST_F(OptionsTest, AnOptionsFileLineWithNoOptionIsNamedByFileAndLine) {
    const std::string file = folder / "config/zorvane/options.ini";
    for (const auto& [text, refusal] :
         {std::pair{"size=800x600\n\n# a remark\ncolour=red\n", "line 4: unknown option colour"},
          {"sise=800x600\n", "line 1: unknown option sise"},
          {"full-screen=true\n[window]\nsize=800x600\n", "line 2: unknown option window"},
          {"window.size=800x600\n", "line 1: unknown option window.size"}}) {
        folder.write("config/zorvane/options.ini", text);
        const auto exit = std::get<EarlyExit>(parse({}));
        EXPECT_EQ(exit.code, 2);
        EXPECT_EQ(exit.message, fmt::format("zorvane: {}, {} (see --help)", file, refusal));
    }
}

TEST_F(OptionsTest, ADataFolderThatCannotBeOneIsRefusedAndLeftAlone) {
    folder.write("file", "kept");
    folder.write("made/by/hand/x", "");
    // One path is a file itself, the other would need a folder inside a file, so neither can be
    // made.
    for (const std::string& data : {folder / "file", folder / "file/below"}) {
        const auto exit = std::get<EarlyExit>(parse({"--data-folder", data.c_str()}));
        EXPECT_EQ(exit.code, 2);
        EXPECT_THAT(exit.message, testing::HasSubstr("--data-folder: "));
        EXPECT_THAT(exit.message, testing::HasSubstr(data));

        // The same folder given in the file must be refused in the very same words as on the
        // command line.
        folder.write("config/zorvane/options.ini", "data-folder=" + data + "\n");
        EXPECT_EQ(std::get<EarlyExit>(parse({})).message, exit.message);
        // Removed so that the next round again starts with the command line alone.
        std::filesystem::remove(folder / "config/zorvane/options.ini");
    }
    EXPECT_EQ(readFile(folder / "file"), "kept");

    // A folder that is not there yet is made, one that is there is taken as it is.
    for (const std::string& data : {folder / "new/data", folder / "made/by/hand"})
        EXPECT_EQ(std::get<Options>(parse({"--data-folder", data.c_str()})).dataFolder, data);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new/data"));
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
