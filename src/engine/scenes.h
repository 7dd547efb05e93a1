/// The named scenes, and the one that is running. A load takes effect at the start of the next step, so the
/// code that asked for it always runs to its end in the old scene.
#pragma once

#include "engine/facility.h"
#include "engine/object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// One slice of building a scene. While it runs, lookups, new objects and `screen()` all concern the scene
/// being built, whose objects are not yet `shown`.
struct SceneStage {
    std::function<void(Object& root)> build;
    /// Scenery that no rule can notice. It is left out when nothing will be drawn.
    bool onlyForShow = false;
};

/// A background load runs one stage a step, so many even stages make an even progress bar.
using ScenePlan = std::vector<SceneStage>;

struct SceneLoad {
    /// The share of the stages that are built.
    float progress = 0;
    bool done = false;
};

class Scenes : public Facility<Scenes> {
public:
    explicit Scenes(bool drawn);
    ~Scenes();

    /// `plan` is asked afresh at every load.
    void add(std::string name, std::function<ScenePlan()> plan);
    std::vector<std::string> names() const;

    /// Replaces any load that is under way. An unknown name throws `MissingObject`.
    void load(std::string_view name);
    /// The running scene goes on until the new one is whole.
    std::shared_ptr<const SceneLoad> loadInBackground(std::string_view name);
    bool loading() const { return pending_.has_value(); }

    /// False in an engine without a renderer, where nothing need be made just to be seen.
    bool drawn() const { return drawn_; }

    /// Empty before the first load.
    const std::string& current() const { return current_; }
    /// Of the scene being built while one of its stages runs, else of the running scene.
    Object& root() const { return building_ ? *building_ : *running_; }

    /// Takes the load that is under way one step on.
    void advance();
    /// Destroys every object, those that outlive scenes too.
    void clear();

private:
    friend class Object;
    friend Object* findObject(std::string_view path);

    struct Pending {
        std::string name;
        bool inBackground;
        std::shared_ptr<SceneLoad> status;
        ScenePlan plan{};
        std::size_t built = 0;
        std::unique_ptr<Object> root{};
        Int2 screenSize{0};
    };

    void request(std::string_view name, bool inBackground);
    void begin(Pending& load);
    void buildNextStage(Pending& load);
    void enter(Pending& load);
    static std::unique_ptr<Object> makeRoot(bool active);

    void enlist(Object& object);
    void delist(Object& object);
    Object* find(std::string_view path) const;

    bool drawn_;
    std::map<std::string, std::function<ScenePlan()>, std::less<>> plans_;
    std::map<std::string, std::vector<Object*>, std::less<>> byName_;
    std::string current_;
    std::unique_ptr<Object> lasting_;
    std::unique_ptr<Object> running_;
    Object* building_ = nullptr;
    std::optional<Pending> pending_;
};

inline Scenes& scenes() {
    return Scenes::instance();
}

} // namespace zv
