/*
 * Keeps preferences on disk through a thread of its own, so a save returns without waiting for the
 * disk. `save` and `erase` only leave a request under the mutex; `work` takes it, does the file
 * work unlocked and then wakes `flush`. `load` falls back on the last good copy. While `damaged_`
 * holds, the store file may not be written over until it has been moved aside.
 */
#include "platform/store_file.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/store_format.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace zv {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    bool write(std::string_view bytes) const {
        while (number_ >= 0 && !bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            // An interrupted call wrote nothing and is tried again. A short one goes on with the
            // rest: 4 of 10 bytes leave 6.
            if (written < 0 && errno != EINTR)
                break;
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        return bytes.empty();
    }

    // Also false for a file that never opened, where `write` of nothing would say true.
    bool sync() const { return number_ >= 0 && ::fsync(number_) == 0; }

private:
    int number_;
};

bool replaceAtomically(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".new";
    const Descriptor file{draft, O_WRONLY | O_CREAT | O_TRUNC};
    // The draft must be on the disk before it takes the name, or a power cut could leave that name
    // on a partial file.
    if (!file.write(contents) || !file.sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
        log::error("Cannot save {}: {}", path, std::generic_category().message(errno));
        ::unlink(draft.c_str());
        return false;
    }
    // The new name is only safe once the folder is.
    Descriptor{fs::path{path}.parent_path(), O_RDONLY | O_DIRECTORY}.sync();
    return true;
}

std::optional<StoreEntries> readStore(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    return text ? parseStore(*text) : std::nullopt;
}

} // namespace

// The thread starts here and uses the other members, so `writer_` is declared last: they are built
// before it and outlive it.
StoreFile::StoreFile(std::string folder)
    : folder_(std::move(folder)), file_(fs::path{folder_} / "store.txt"),
      lastGood_(fs::path{folder_} / "store.last-good.txt"),
      writer_([this](const std::stop_token& stop) { work(stop); }) {}

StoreFile::~StoreFile() {
    flush();
}

StoreEntries StoreFile::load() {
    // With the writer idle, the files and `damaged_` can be used here without the mutex.
    flush();
    if (std::optional<StoreEntries> entries = readStore(file_))
        return std::move(*entries);

    std::error_code error;
    damaged_ = fs::exists(file_, error);
    if (damaged_) {
        log::warning("{} is damaged; using the last good copy", file_);
        setDamagedFileAside();
    }
    return readStore(lastGood_).value_or(StoreEntries{});
}

void StoreFile::save(StoreEntries entries) {
    const std::scoped_lock lock{mutex_};
    toSave_ = std::move(entries);
    changed_.notify_all();
}

void StoreFile::erase() {
    const std::scoped_lock lock{mutex_};
    // A waiting save is older than the erase and would write the records back.
    toSave_.reset();
    toErase_ = true;
    changed_.notify_all();
}

void StoreFile::flush() {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this] { return !toSave_ && !toErase_ && !busy_; });
}

void StoreFile::work(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    while (changed_.wait(lock, stop, [this] { return toSave_ || toErase_; })) {
        const bool erasing = std::exchange(toErase_, false);
        const std::optional<StoreEntries> entries = std::exchange(toSave_, std::nullopt);
        // Set under the same lock that takes the requests, so `flush` never sees them gone while
        // the work is still to do.
        busy_ = true;
        lock.unlock();

        // The copy goes first, or it could bring the erased records back.
        if (erasing && (!damaged_ || setDamagedFileAside()))
            for (const std::string& path : {lastGood_, file_})
                if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                    log::error("Cannot erase {}: {}", path, std::generic_category().message(errno));
        if (entries)
            write(*entries);

        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void StoreFile::write(const StoreEntries& entries) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (damaged_ && !setDamagedFileAside())
        return;
    const std::string text = formatStore(entries);
    // The copy is touched only once the store itself is whole, so a failure in either leaves one
    // good file.
    if (replaceAtomically(file_, text))
        replaceAtomically(lastGood_, text);
}

bool StoreFile::setDamagedFileAside() {
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Takes the first free number, so earlier damaged files are kept: with 1 and 2 there, this one
    // becomes 3.
    do
        aside = fs::path{folder_} / fmt::format("store.damaged-{}.txt", ++number);
    while (fs::exists(aside, error));

    fs::rename(file_, aside, error);
    damaged_ = static_cast<bool>(error);
    if (damaged_)
        log::error("Cannot set {} aside, so it will not be replaced: {}", file_, error.message());
    return !damaged_;
}

} // namespace zv
