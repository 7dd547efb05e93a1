/*
 * Runs the tree of objects. Each parent owns its children and components, so moving an object
 * means handing over its pointer, and destroying one takes its whole branch along. Whether an
 * object shows depends on its own flag and its parent's state, and changes are passed down the
 * tree. Objects with a parent are also listed with `scenes()`, and delayed destruction is queued
 * with the scheduler.
 */
#include "engine/object.h"

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/type_name.h"

#include <algorithm>

namespace zv {
namespace {

/// Takes `item` out of a list that owns it.
template <class T>
std::unique_ptr<T> extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // `item` must be in the list, as the result is not checked. Ownership is moved out before the
    // erase, which would otherwise destroy it.
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    list.erase(place);
    return owned;
}

} // namespace

Object::Object(std::string name, Object* parent) : name_(std::move(name)), parent_(parent) {
    // Without a parent this is the top of a tree, and it is not enlisted.
    if (parent_) {
        transform_.attachTo(&parent_->transform_, false);
        shown_ = parent_->shown_;
        scenes().enlist(*this);
    }
}

Object::~Object() {
    // No destructor below may find a half-destroyed neighbour through a Ref.
    if (lifeline().alive())
        expireAll();
    while (!children_.empty())
        children_.pop_back();
    while (!components_.empty())
        components_.pop_back();
    if (parent_)
        scenes().delist(*this);
}

void Object::expireAll() {
    expire();
    for (const auto& component : components_)
        component->expire();
    for (const auto& below : children_)
        below->expireAll();
}

std::string Object::path() const {
    // The top object's name is left out: `Crane` under `Harbour` under the top gives
    // `Harbour/Crane`.
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    refreshShown();
}

void Object::refreshShown() {
    const bool shown = active_ && (!parent_ || parent_->shown_);
    // Those below depend on this state alone, so if it has not changed the walk can end here.
    if (shown == shown_)
        return;
    // Set before the children are refreshed, because they read it.
    shown_ = shown;
    for (const auto& component : components_)
        component->setShown(shown);
    for (const auto& below : children_)
        below->refreshShown();
}

std::unique_ptr<Object> Object::leaveParent() {
    // The caller must keep the result, or the object is destroyed. There must be a parent to
    // leave.
    return extract(parent_->children_, *this);
}

void Object::setParent(Object& parent, Keep keep) {
    // `leaveParent` looks in the old parent, so `parent_` may change only afterwards. The new
    // parent must not lie in this object's own branch, which would then own itself.
    parent.children_.push_back(leaveParent());
    parent_ = &parent;
    transform_.attachTo(&parent.transform_, keep == Keep::world);
    refreshShown();
}

Object& Object::addChild(std::string name) {
    return *children_.emplace_back(new Object(std::move(name), this));
}

Object& Object::addChild(std::string name, Vec3 localPosition, Vec3 localEulerAngles) {
    Object& added = addChild(std::move(name));
    added.transform_.setLocalPosition(localPosition);
    added.transform_.setLocalEulerAngles(localEulerAngles);
    return added;
}

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& below : children_) {
        if (below->name_ != first)
            continue;
        if (slash == std::string_view::npos)
            return below.get();
        // Siblings may share a name. If the rest of the path is not below this one, the search
        // goes on to the next.
        if (Object* found = below->findChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object& Object::child(std::string_view path) const {
    Object* found = findChild(path);
    if (!found)
        throwMissing(this->path() + '/' + std::string{path});
    return *found;
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The component gets its object and transform before it is shown or woken, so both calls can
    // rely on them.
    added.object_ = this;
    added.transform_ = &transform_;
    added.setShown(shown_);
    scheduler().wake(added);
}

void Object::remove(Component& component) {
    // Expired first, so that no `Ref` finds it while it is being destroyed. The pointer returned
    // by `extract` is dropped, which does the destroying.
    component.expire();
    extract(components_, component);
}

void Object::throwMissingComponent(const std::type_info& type) const {
    throwMissing(typeName(type) + " on " + path());
}

void Object::destroy(float delay) {
    // Only queues the request. At clock time 10 with a delay of 2, it falls due at 12.
    scheduler().condemned_.push_back({.object = this, .due = gameClock().preciseTime() + delay});
}

void Object::keepAcrossScenes() {
    setParent(*scenes().lasting_, Keep::world);
}

Object* findObject(std::string_view path) {
    return scenes().find(path);
}

Object& requireObject(std::string_view path) {
    Object* found = findObject(path);
    if (!found)
        throwMissing(path);
    return *found;
}

Object& createObject(std::string name) {
    return scenes().root().addChild(std::move(name));
}

Object& instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
    // Checked before anything is created, so a failure leaves no empty object behind.
    if (!prefab.furnish)
        throwMissing("template " + prefab.name);
    Object& clone = createObject(prefab.name);
    clone.transform().setPosition(position);
    clone.transform().setRotation(rotation);
    // Comes after the placing, so `furnish` works on an object that already stands where it
    // belongs.
    prefab.furnish(clone);
    return clone;
}

Object& instantiate(const Prefab& prefab, Object& parent) {
    if (!prefab.furnish)
        throwMissing("template " + prefab.name);
    Object& clone = parent.addChild(prefab.name);
    prefab.furnish(clone);
    return clone;
}

} // namespace zv
