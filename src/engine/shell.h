/// What the game asks of the system around it.
#pragma once

#include "engine/facility.h"

#include <string>

namespace zv {

/// This base has no browser and no on-screen keyboard.
class Shell {
public:
    virtual ~Shell() = default;

    /// Is only ever given an http or https address.
    virtual void browse(const std::string& /*address*/) {}
    virtual void setTyping(bool /*typing*/) {}
    /// Seconds since 1970-01-01 00:00:00 UTC.
    virtual double utcSeconds() const;
};

class Application : public Facility<Application> {
public:
    explicit Application(Shell& shell) : shell_(shell) {}

    /// Opens an http or https address in the system browser, and refuses anything else.
    bool openInBrowser(const std::string& address);
    /// Tells the system that a text field wants keys, so that a touch device shows its keyboard.
    void setTyping(bool typing) { shell_.setTyping(typing); }
    double utcSeconds() const { return shell_.utcSeconds(); }

    /// The program ends after this step.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    Shell& shell_;
    bool quitting_ = false;
};

inline Application& application() {
    return Application::instance();
}

} // namespace zv
