/*
 * Saves entries to real files and damages, blocks or interrupts the saving, then compares what can
 * be read back. Most tests go through StoreFile and a temporary folder, while the damage to text
 * goes straight through formatStore and parseStore. A new StoreFile stands for a new start of the
 * program. Files are checked after a StoreFile is gone or flushed, when its writing must be done.
 */
#include "platform/store_file.h"

#include "engine/chance.h"
#include "engine/resources.h"
#include "platform/store_format.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>

namespace zv {
namespace {

// Values that a careless text format would lose: a third has no exact decimal form, and the string
// holds a backslash, newlines, a line reading "end" and a zero byte. Its length of 11 is given
// because the zero byte would otherwise cut it short.
const StoreEntries sample{{"count", -7},
                          {"third", 1.0f / 3},
                          {"tiny", std::numeric_limits<float>::denorm_min()},
                          {"huge", std::numeric_limits<float>::max()},
                          {"odd \"key\"\n", std::string{"a\\b\nend\n\xff\0z", 11}}};

class StoreFileTest : public testing::Test {
protected:
    // The temporary ends with the statement, so the file must be on disk when this returns.
    void save(const StoreEntries& entries) const { StoreFile{folder.path()}.save(entries); }

    TempFolder folder;
};

TEST_F(StoreFileTest, ReadsBackExactlyFromAFolderThatItMakes) {
    StoreFile{folder / "a/b"}.save(sample);
    EXPECT_EQ(StoreFile{folder / "a/b"}.load(), sample);
}

TEST_F(StoreFileTest, NoticesEveryTruncationAndSurvivesAnyDamage) {
    const std::string whole = formatStore(sample);
    // Starts at length 0, so empty text must be refused too.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(parseStore(whole.substr(0, length))) << length;

    Random random;
    for (int round = 0; round < 5000; ++round) {
        std::string mutant = whole;
        random.pick(mutant) = static_cast<char>(random.range(0, 256));
        // A changed byte may still leave a valid store, say with another digit. What was read must
        // then survive its own round trip.
        if (const auto entries = parseStore(mutant)) {
            EXPECT_EQ(parseStore(formatStore(*entries)), entries);
        }
    }
}

TEST_F(StoreFileTest, SetsEachDamagedFileAsideAndUsesTheLastGoodCopy) {
    save(sample);
    for (const char* damage : {"first", "second"}) {
        folder.write("store.txt", damage);
        StoreFile file{folder.path()};
        EXPECT_EQ(file.load(), sample);
        // Puts a good store.txt back for the second round, whose damaged file must get a new
        // number instead of replacing the first.
        file.save(sample);
    }
    EXPECT_EQ(readFile(folder / "store.damaged-1.txt"), "first");
    EXPECT_EQ(readFile(folder / "store.damaged-2.txt"), "second");
    EXPECT_EQ(readFile(folder / "store.txt"), formatStore(sample));
}

TEST_F(StoreFileTest, DeleteAllLeavesNoCopyToComeBack) {
    {
        StoreFile file{folder.path()};
        Store store{file};
        store.setInt("takeoff", 1);
        store.save();
        file.flush();
        // A second save after the first has reached the disk gives an older copy the chance to
        // exist, which deleteAll must remove as well.
        store.save();
        store.deleteAll();
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(StoreFileTest, AFullDiskLeavesTheOldFileWhole) {
    save(sample);
    // EXPECT_EXIT runs this in a child process, so the limit does not touch the other tests. With
    // SIGXFSZ ignored, writing past 1000 bytes fails with an error instead of killing the process.
    const auto saveToFullDisk = [this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        save({{"long", std::string(5000, 'x')}});
        _exit(0);
    };
    EXPECT_EXIT(saveToFullDisk(), testing::ExitedWithCode(0), "Cannot save");
    EXPECT_EQ(readFile(folder / "store.txt"), formatStore(sample));
}

TEST_F(StoreFileTest, AFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    folder.write("file", "");
    testing::internal::CaptureStderr();
    {
        StoreFile file{folder / "file/below"};
        EXPECT_TRUE(file.load().empty());
        file.save(sample);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot save"), std::string::npos);
}

TEST_F(StoreFileTest, SurvivesBeingKilledInTheMiddleOfSaves) {
    // The padding letter follows the number, 27 giving 'b', so a mixture of two neighbouring saves
    // shows.
    const auto generation = [](int number) {
        return StoreEntries{{"number", number},
                            {"padding", std::string(100'000, static_cast<char>('a' + number % 26))}};
    };
    save(generation(0));
    Random random;
    int reached = 0;
    // Runs at least 40 rounds, and longer until generation 10 is reached, so that kills which all
    // came too early prove nothing.
    for (int round = 0; round < 40 || reached < 10; ++round) {
        const pid_t child = fork();
        // The child saves without end and leaves this loop just by being killed.
        if (child == 0) {
            StoreFile file{folder.path()};
            for (int number = reached + 1;; ++number) {
                file.save(generation(number));
                file.flush();
            }
        }
        usleep(random.range(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto entries = parseStore(readFile(folder / "store.txt").value_or(""));
        ASSERT_TRUE(entries);
        const int number = std::get<int>(entries->at("number"));
        // A later round may find the same generation but not an older one, as a finished save must
        // not be undone.
        ASSERT_GE(number, reached);
        ASSERT_TRUE(*entries == generation(number));
        reached = number;
    }
}

} // namespace
} // namespace zv
