/// A named thing in a scene: a transform, components and children. A parent owns its children and an object
/// its components; keep a `Ref` to any that may be destroyed before you are.
///
/// A path is a chain of names joined by slashes. Every lookup finds hidden objects too. The forms that return
/// a reference throw `MissingObject` where the forms that return a pointer give null.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zv {

/// A camera draws only the layers that it is given.
enum class Layer { standard, Radar, ASDE };

/// Which placement an object keeps when it changes parent.
enum class Keep { world, local };

class Object final : public Tracked {
public:
    ~Object();

    const std::string& name() const { return name_; }
    /// From the top of the scene; for logs.
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// The object's own switch.
    bool active() const { return active_; }
    /// Active, with every parent active, in the running scene.
    bool shown() const { return shown_; }
    void setActive(bool active);

    Layer layer = Layer::standard;

    /// Null only for the root of a scene.
    Object* parent() const { return parent_; }
    /// Becomes the last child of `parent`.
    void setParent(Object& parent, Keep keep);
    Object& addChild(std::string name);
    Object& addChild(std::string name, Vec3 localPosition, Vec3 localEulerAngles = Vec3{0});

    /// The direct children in order, as `Object&`.
    auto children() const {
        return children_ | std::views::transform([](const auto& child) -> Object& { return *child; });
    }
    Object* findChild(std::string_view path) const;
    Object& child(std::string_view path) const;

    /// Makes a component from these constructor arguments, and calls its `awake` before returning.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& require() const {
        T* match = get<T>();
        if (!match)
            throwMissingComponent(typeid(T));
        return *match;
    }

    /// Every component that is a `T`, in the order in which they were added.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> matches;
        collect(matches, false);
        return matches;
    }

    /// The same, from this object and its active descendants, depth first.
    template <class T>
    std::vector<T*> getAllBelow() const {
        std::vector<T*> matches;
        collect(matches, true);
        return matches;
    }

    /// All the components in order, as `Component&`.
    auto components() const {
        return components_ | std::views::transform([](const auto& each) -> Component& { return *each; });
    }

    /// Removes the object and all below it at the end of the step, or of the step in which `delay` seconds of
    /// the game clock are over.
    void destroy(float delay = 0);

    /// From now on the object outlives scene loads.
    void keepAcrossScenes();

private:
    friend class Scenes;
    friend class Scheduler;

    Object(std::string name, Object* parent);

    template <class T>
    void collect(std::vector<T*>& matches, bool descend) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        if (descend)
            for (const auto& below : children_)
                if (below->active_)
                    below->collect(matches, true);
    }

    void attach(std::unique_ptr<Component> component);
    void remove(Component& component);
    std::unique_ptr<Object> leaveParent();
    void refreshShown();
    void expireAll();
    [[noreturn]] void throwMissingComponent(const std::type_info& type) const;

    std::string name_;
    Transform transform_;
    Object* parent_;
    bool active_ = true;
    bool shown_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

/// The path's first name may be that of any object in the scene, at any depth; the oldest match wins.
Object* findObject(std::string_view path);
Object& requireObject(std::string_view path);

/// A template object, kept as the recipe that furnishes it. Every clone is furnished afresh, so its
/// components refer to its own children.
struct Prefab {
    std::string name;
    std::function<void(Object&)> furnish;
};

/// Clones a template at the top of the scene. It is in place before its components wake.
Object& instantiate(const Prefab& prefab, Vec3 position = Vec3{0}, Quat rotation = noRotation);

/// Clones a template as the last child of `parent`, with the template's own local placement.
Object& instantiate(const Prefab& prefab, Object& parent);

/// A new, empty object at the top of the scene.
Object& createObject(std::string name);

} // namespace zv
