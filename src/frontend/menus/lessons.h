/// The tutorial, shown before the first shift, and the four pages of instructions.
#pragma once

#include "engine/component.h"

#include <string_view>

namespace zv {

inline constexpr std::string_view tutorialShownKey = "tutorial_shown";

/// Counts as shown from the moment it opens.
class UIControl_tutorial : public Component {
public:
    void GotIt();
    void selectIntro();

private:
    void start() override;
};

/// The scenes to which a page's buttons lead; empty for a button that it lacks.
struct PageLinks {
    std::string_view next{};
    /// The main menu from the first and the last page, and the page before from those between.
    std::string_view intro{};
    std::string_view previous{};
};

inline constexpr PageLinks Instructions{.next = "Instructions2", .intro = "Intro"};
inline constexpr PageLinks Instructions2{.next = "Instructions3", .intro = "Instructions"};
inline constexpr PageLinks Instructions3{.next = "Instructions4", .intro = "Instructions2"};
inline constexpr PageLinks Instructions4{.intro = "Intro", .previous = "Instructions3"};

class InstructionPage : public Component {
public:
    explicit InstructionPage(const PageLinks& links) : links_(links) {}

    void selectNext();
    void selectIntro();
    void selectPrevious();

private:
    PageLinks links_;
};

} // namespace zv
