/*
 * Makes a subcommand of each entry of allCommands(), fills its options from the command line and
 * runs the one chosen. The exit status is 0 if that returns true, 1 if it returns false, and 2 if
 * an exception gets as far as main.
 */
#include "engine/log.h"
#include "lab/commands.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) try {
    using namespace zv::lab;

    CLI::App app{"Runs Zorvane Tower without playing it by hand.", "lab"};
    app.require_subcommand(1);
    app.add_flag_callback(
        "--verbose", [] { zv::log::threshold = zv::log::Level::debug; }, "Log everything");

    const std::vector<Command> commands = allCommands();
    std::map<std::string, Arguments> arguments;
    for (const Command& command : commands) {
        CLI::App* parser = app.add_subcommand(command.name, command.purpose)->fallthrough();
        for (const Command::Option& option : command.options) {
            // CLI11 writes through this reference during the parse. The map does not move one
            // command's Arguments when those of later commands are added.
            std::string& value = arguments[command.name].values[option.name] =
                option.fallback ? option.fallback : "";
            parser->add_option(std::string{"--"} + option.name, value, option.purpose)
                ->required(!option.fallback)
                ->capture_default_str();
        }
    }
    CLI11_PARSE(app, argc, argv);

    const std::string chosen = app.get_subcommands().front()->get_name();
    return std::ranges::find(commands, chosen, &Command::name)->run(arguments[chosen]) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "lab: {}\n", error.what());
    return 2;
}
