/*
 * Carries a scene from request to entry, and finds objects by path. A request only fills
 * `pending_`; `advance` later builds the stages under an inactive root, and `enter` makes that
 * root the running one. While a stage runs, `building_` points at the new root, so `root` and
 * `find` turn to it and away from the running scene.
 */
#include "engine/scenes.h"

#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/screen.h"

#include <algorithm>

namespace zv {
namespace {

/// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { variable_ = before_; }

private:
    T& variable_;
    T before_;
};

const Object* topOf(const Object* object) {
    while (object->parent())
        object = object->parent();
    return object;
}

} // namespace

Scenes::Scenes(bool drawn) : drawn_(drawn), lasting_(makeRoot(true)), running_(makeRoot(true)) {}

Scenes::~Scenes() {
    clear();
}

std::unique_ptr<Object> Scenes::makeRoot(bool active) {
    std::unique_ptr<Object> root{new Object("", nullptr)};
    root->active_ = root->shown_ = active;
    return root;
}

void Scenes::clear() {
    pending_.reset();
    running_ = makeRoot(true);
    lasting_ = makeRoot(true);
    current_.clear();
}

void Scenes::add(std::string name, std::function<ScenePlan()> plan) {
    plans_.insert_or_assign(std::move(name), std::move(plan));
}

std::vector<std::string> Scenes::names() const {
    const auto keys = std::views::keys(plans_);
    return {keys.begin(), keys.end()};
}

void Scenes::load(std::string_view name) {
    request(name, false);
}

std::shared_ptr<const SceneLoad> Scenes::loadInBackground(std::string_view name) {
    request(name, true);
    return pending_->status;
}

void Scenes::request(std::string_view name, bool inBackground) {
    if (!plans_.contains(name))
        throwMissing("scene " + std::string{name});
    // This also destroys the half-built root of a load that was waiting here. Whoever holds its
    // status will not see it become done.
    pending_ = Pending{std::string{name}, inBackground, std::make_shared<SceneLoad>()};
}

void Scenes::advance() {
    if (!pending_)
        return;
    // Held apart, since a stage may itself ask for another scene.
    Pending load = std::move(*pending_);
    pending_.reset();

    if (!load.root)
        begin(load);
    // An ordinary load builds all its stages in this one call and goes straight on to `enter`. A
    // background load returns after each stage, the last included: three stages take three calls,
    // and a fourth enters the scene.
    while (load.built < load.plan.size()) {
        buildNextStage(load);
        if (load.inBackground) {
            // If the stage asked for another scene, that newer request stands, and this load is
            // dropped with all it has built.
            if (!pending_)
                pending_ = std::move(load);
            return;
        }
    }
    enter(load);
}

void Scenes::begin(Pending& load) {
    log::info("Loading scene {}", load.name);
    // The old scene goes before the plan is even asked for. A background load leaves it running
    // until `enter` replaces it.
    if (!load.inBackground)
        running_ = makeRoot(true);
    load.root = makeRoot(false);
    load.screenSize = screen().sizeForNextScene();
    scheduler().guard(nullptr, [&] { load.plan = plans_.at(load.name)(); });
    if (!drawn_)
        std::erase_if(load.plan, [](const SceneStage& stage) { return stage.onlyForShow; });
}

void Scenes::buildNextStage(Pending& load) {
    const Override building{building_, load.root.get()};
    const Override size{screen().size_, load.screenSize};
    scheduler().guard(nullptr, [&] { load.plan[load.built].build(*load.root); });
    // The count goes up first: after the second of four stages, progress is 2 / 4 = 0.5.
    load.status->progress = static_cast<float>(++load.built) / static_cast<float>(load.plan.size());
}

void Scenes::enter(Pending& load) {
    running_ = std::move(load.root);
    current_ = load.name;
    screen().size_ = load.screenSize;
    // Comes after the root and screen size are in place, so whatever this sets off already finds
    // the new scene.
    running_->setActive(true);
    *load.status = {.progress = 1, .done = true};
    log::debug("Entered scene {}", current_);
}

void Scenes::enlist(Object& object) {
    // Appending keeps each list oldest first, which is the order that `find` relies on.
    byName_[object.name()].push_back(&object);
}

void Scenes::delist(Object& object) {
    // The object must still have the name under which it was enlisted, since the entry is used
    // without a test.
    const auto entry = byName_.find(object.name());
    std::erase(entry->second, &object);
    if (entry->second.empty())
        byName_.erase(entry);
}

Object* Scenes::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto entry = byName_.find(path.substr(0, slash));
    if (entry == byName_.end())
        return nullptr;
    // For "Gate/Lamp", each object named Gate is tried in turn until one has a Lamp below it.
    for (Object* first : entry->second) {
        // The index spans all scenes at once. During a background build it holds the running
        // scene's objects too, and this test passes them over.
        if (const Object* top = topOf(first); top != &root() && top != lasting_.get())
            continue;
        if (slash == std::string_view::npos)
            return first;
        if (Object* found = first->findChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

} // namespace zv
