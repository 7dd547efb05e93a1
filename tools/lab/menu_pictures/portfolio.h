/// Where `lab menu-pictures` puts the pictures that the menus show of the game, and `lab readme-pictures`
/// those that the README shows.
#pragma once

#include "engine/picture.h"
#include "engine/screen.h"

#include <map>
#include <string>

namespace zv::lab {

/// Things on the screen that a lesson points to, by name, in screen pixels.
using Spots = std::map<std::string, Area>;

class Portfolio {
public:
    explicit Portfolio(std::string folder) : folder_(std::move(folder)) {}

    /// Each writes "<name>.jpg", scaled to `width`, and throws `std::runtime_error` if it cannot.
    void add(const std::string& name, const Picture& picture, int width);
    /// Only `crop` of a picture of the screen.
    void add(const std::string& name, const Picture& picture, Area crop, int width);
    /// The same, with the spots that a lesson points to. Throws too if a spot lies outside it.
    void addLesson(const std::string& name, const Picture& picture, Area crop, int width, const Spots& spots);
    void addBlurred(const std::string& name, const Picture& picture);

    /// Writes "spots.json" for the lessons added so far.
    void saveSpots() const;
    int count() const { return count_; }

private:
    std::string folder_;
    std::string spots_;
    int count_ = 0;
};

/// The title picture, and a view of each airport.
void takeViews(Portfolio& portfolio);
/// Moments of a shift, for the tutorial and the instructions.
void takeLessons(Portfolio& portfolio);

} // namespace zv::lab
