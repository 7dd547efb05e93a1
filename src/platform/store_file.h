/// Keeps the preference store in "store.txt" in a folder, which it makes if need be.
///
/// A save is written by a thread of its own and replaces the file atomically, so neither a slow disk nor a
/// sudden end can hurt. "store.last-good.txt" follows each save. A damaged file is set aside as
/// "store.damaged-N.txt" and that copy used instead. A save that fails is logged and leaves the old file
/// whole.
#pragma once

#include "engine/store.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zv {

class StoreFile : public StoreBackend {
public:
    explicit StoreFile(std::string folder);
    /// Finishes the last save.
    ~StoreFile() override;

    StoreEntries load() override;
    void save(StoreEntries entries) override;
    void erase() override;

    /// Waits until all that was asked for is on the disk, or has failed.
    void flush();

private:
    void work(const std::stop_token& stop);
    void write(const StoreEntries& entries);
    bool setDamagedFileAside();

    std::string folder_;
    std::string file_;
    std::string lastGood_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// Only the newest save that has not begun is worth making.
    std::optional<StoreEntries> toSave_;
    bool toErase_ = false;
    bool busy_ = false;

    /// `file_` holds something unreadable that is not yet safe elsewhere.
    bool damaged_ = false;
    std::jthread writer_;
};

} // namespace zv
