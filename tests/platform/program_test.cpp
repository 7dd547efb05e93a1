// The real program, started as a player starts it.
#include "engine/resources.h"
#include "engine/ui/rect.h"
#include "support/menu_fixture.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <set>
#include <sstream>
#include <thread>

namespace zv {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

/// Gives up only after so long that something must be broken.
bool eventually(const std::function<bool()>& condition) {
    // 2400 tries with 50 ms between them make two minutes, besides the time that the condition
    // itself takes.
    for (int tries = 0; tries < 2400; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    return false;
}

/// A program whose output, of both kinds, goes to a file. It does not outlive the test.
class Process {
public:
    // The pointers lead into the strings of command, which is held by value and so stays alive in
    // the child until execvp replaces it.
    Process(Words command, std::string outputFile) : outputFile_(std::move(outputFile)) {
        std::vector<char*> words;
        for (std::string& word : command)
            words.push_back(word.data());
        words.push_back(nullptr);
        id_ = fork();
        if (id_ != 0)
            return;
        // The kernel kills the child when its parent dies, so a crashed test leaves no program
        // behind. The setting lasts through execvp.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A test that runs in the background may have been told to ignore it.
        std::signal(SIGINT, SIG_DFL);
        // Both outputs share one open file and its position, so neither overwrites the other. An
        // older file of that name is emptied.
        const int file = creat(outputFile_.c_str(), 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(words[0], words.data());
        // Reached when execvp fails. _exit skips the exit handlers and unwritten buffers that the
        // child copied from the test, and 127 is what shells give for a command not found.
        _exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Asks politely first, so that the program can shut down by itself, and kills it after two
    // minutes without an end.
    ~Process() {
        signal(SIGTERM);
        if (!eventually([&] { return ended(); }))
            signal(SIGKILL);
    }

    // Once the process has been waited for, its id may go to another process, so nothing may be
    // sent to it any more.
    void signal(int number) {
        if (!ended())
            kill(id_, number);
    }
    // waitpid gives 0 while the child runs. Any other answer, even a failure, counts as the end,
    // and ended_ then keeps it from being asked again, which would fail.
    bool ended() { return ended_ = ended_ || waitpid(id_, &status_, WNOHANG) != 0; }
    /// -1 if it was killed or does not end.
    int exitCode() {
        return eventually([&] { return ended(); }) && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string output() const { return readFile(outputFile_).value_or(""); }

private:
    std::string outputFile_;
    pid_t id_;
    int status_ = 0;
    bool ended_ = false;
};

class ProgramTest : public testing::Test {
protected:
    /// Starts an X server that keeps its screen in a file, and gives the setting that leads to it.
    std::string display() {
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output, which is server.txt here.
        server.emplace(
            Words{"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-fbdir", folder.path()},
            folder / "server.txt");
        // When it is ready it prints its number, perhaps after complaints about the numbers that were taken.
        std::string number;
        // A line without its newline sets eof and is not taken, so a half-written "1" of "12"
        // cannot pass for the number. The captured number keeps the line that matched. The wait
        // also stops if the server ends.
        EXPECT_TRUE(eventually([&] {
            std::istringstream lines{server->output()};
            while (std::getline(lines, number) && !lines.eof())
                if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                    return true;
            return server->ended();
        }));
        return "DISPLAY=:" + number;
    }

    // Starts the program from the root folder with an environment of just these entries, so
    // neither the tester's settings nor the current folder can help it. HOME is the temporary
    // folder.
    Process start(const Words& settings, const Words& options = {}) {
        Words command{"env",
                      "-i",
                      "-C",
                      "/",
                      "HOME=" + folder.path(),
                      "XDG_RUNTIME_DIR=" + folder.path(),
                      "ALSOFT_DRIVERS=null",
                      "ASAN_OPTIONS=detect_leaks=0"};
        // The caller's settings follow the fixed ones, and env lets the later one win:
        // ALSOFT_DRIVERS=alsa replaces null.
        command.insert(command.end(), settings.begin(), settings.end());
        command.insert(command.end(), {program, "--size", "640x360"});
        command.insert(command.end(), options.begin(), options.end());
        return {command, folder / "output.txt"};
    }

    // The expression must match the whole output, so a second line of any kind fails the test. The
    // reason is itself part of a regular expression.
    void expectRefusal(const Words& settings, const std::string& reason) {
        Process game = start(settings);
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.output(), testing::MatchesRegex("zorvane: [^\n]*" + reason + "[^\n]*\n"));
    }

    /// A blank screen has only a few.
    std::size_t shadesOnScreen() const {
        // The pixels are the last 640 * 360 * 4 = 921600 bytes of the dump, after its header. The
        // count is of distinct byte values, and a missing or short file counts as blank.
        constexpr std::size_t pixelBytes = std::size_t{640} * 360 * 4;
        const std::string dump = readFile(folder / "Xvfb_screen0").value_or("");
        return dump.size() < pixelBytes ? 0 : std::set(dump.end() - pixelBytes, dump.end()).size();
    }

    TempFolder folder;
    // Two steps up from the running test: /b/tests/t leads to /b/zorvane.
    std::string program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "zorvane";
    // Declared after folder, so it is destroyed before it and the server stops while its files
    // still have a place.
    std::optional<Process> server;
};

TEST_F(ProgramTest, DrawsInAWindowAndEndsCleanlyOnASignal) {
    const std::string screen = display();
    for (const int signal : {SIGTERM, SIGINT}) {
        // The last game's picture must be gone before the next start, or it would pass for the new
        // one.
        ASSERT_TRUE(eventually([&] { return shadesOnScreen() < 10; }));
        Process game = start({screen});
        EXPECT_TRUE(eventually([&] { return game.ended() || shadesOnScreen() > 100; }));
        ASSERT_FALSE(game.ended()) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.exitCode(), 0) << game.output();
    }
}

TEST_F(ProgramTest, SaysInOneLineThatThereIsNoSoundCard) {
    // ALSA finds no devices at all in an empty configuration.
    Process game = start({display(), "ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    // Waits for a drawn picture, or an end, so that the complaint has had time to appear before
    // the output is compared.
    EXPECT_TRUE(eventually([&] { return game.ended() || shadesOnScreen() > 100; }));
    EXPECT_THAT(game.output(), testing::MatchesRegex("[^\n]*silent\n"));
}

TEST_F(ProgramTest, IsPlayedWithTheMouseFromItsMenuIntoAShift) {
    const std::string xDisplay = display();
    Process game = start({xDisplay}, {"--log-level", "debug", "--data-folder", folder / "data"});
    const auto logged = [&](const std::string& line) {
        return game.output().find(line) != std::string::npos;
    };
    // The newline in the search keeps a scene from matching another whose name merely begins the
    // same. A game that ended counts as a failure even if it had logged the scene.
    const auto entered = [&](const std::string& scene) {
        return eventually([&] { return game.ended() || logged("Entered scene " + scene + "\n"); }) &&
               !game.ended();
    };

    // A twin with no window is played alongside, and says where each button is.
    lab::Rig twin;
    resetGameState();
    addGameScenes();
    twin.load(firstScene);
    // Taps the widget in the twin, which moves the twin on, and returns where it was in the pixels
    // of the real window. The rig counts y from the bottom and X from the top, so a share of {0.5,
    // 0.25} becomes {320, 270}.
    const auto playInTwin = [&](std::string_view widget) {
        const Vec2 share = requireObject(widget).require<Rect>().onScreen().centre() / screen().size();
        twin.tap(share * screen().size());
        twin.waitUntil([] { return !scenes().loading(); }, 10);
        twin.wait(1);
        return Int2{Vec2{share.x, 1 - share.y} * Vec2{640, 360}};
    };
    // Waiting for the exit code means that the click has been sent before the next step.
    const auto click = [&](Int2 at) {
        Process hand{{"env", xDisplay, "xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y),
                      "click", "1"},
                     folder / "hand.txt"};
        EXPECT_EQ(hand.exitCode(), 0) << hand.output();
    };

    for (const char* button : {"Play", "GotIt", "KingstonJamaica", "Pattern A", "ContinuousPlay"}) {
        // The twin is a step ahead of nothing here: its current scene is the one the game must
        // reach before the button is tapped in both.
        ASSERT_TRUE(entered(scenes().current())) << game.output();
        click(playInTwin(button));
    }
    ASSERT_TRUE(entered("KingstonJamaica")) << game.output();

    // Until somebody is ready these clicks do nothing, so they can be tried again and again.
    const Int2 hotZone = playInTwin("HotZoneCue");
    // Both places are taken from the twin once, since its panel need not stay open while the game
    // is clicked repeatedly.
    const Int2 runway = playInTwin("Panel_RequestingTaxi/Panel/runwayA");
    ASSERT_TRUE(eventually([&] {
        click(hotZone);
        click(runway);
        return game.ended() || logged("assignTaxi");
    })) << game.output();
    EXPECT_TRUE(eventually([&] { return shadesOnScreen() > 100; }));

    // The store is read after exitCode() has waited for the end, so whatever is saved on the way
    // out is on disk.
    ASSERT_FALSE(game.ended()) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_FALSE(logged(" error: ")) << game.output();
    EXPECT_THAT(readFile(folder / "data/store.txt").value_or(""), testing::HasSubstr("savedRadarX"));
}

TEST_F(ProgramTest, SaysInOneLineThatThereIsNoDisplay) {
    // The cleared environment has no DISPLAY.
    expectRefusal({}, "no display");
}

TEST_F(ProgramTest, SaysInOneLineThatTheDriverIsTooOld) {
    expectRefusal({display(), "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3");
}

TEST_F(ProgramTest, SaysInOneLineThatItsAssetsAreMissing) {
    // The program is copied alone, so nothing that normally lies near it is found from its new
    // place. start() runs whatever the program member names.
    fs::create_directory(folder / "bin");
    fs::copy_file(program, folder / "bin/zorvane");
    program = folder / "bin/zorvane";
    expectRefusal({}, "assets");
}

// Or every save would fail where the player cannot see it.
TEST_F(ProgramTest, RefusesADataFolderThatIsAFileAndLeavesTheFileAlone) {
    const std::string records = folder / "records";
    folder.write("records", "kept");
    folder.write(".config/zorvane/options.ini", "data-folder=" + records + "\n");
    // First the command line names the file, then options.ini under HOME does, and both must give
    // the same words. No display is passed, so the refusal has to come before one is needed.
    for (const Words& options : {Words{"--data-folder", records}, Words{}}) {
        Process game = start({}, options);
        EXPECT_EQ(game.exitCode(), 2);
        EXPECT_EQ(game.output(),
                  "zorvane: --data-folder: " + records + " is a file, not a folder (see --help)\n");
    }
    EXPECT_EQ(readFile(records), "kept");
}

} // namespace
} // namespace zv
