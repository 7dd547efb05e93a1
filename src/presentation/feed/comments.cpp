/*
 * Picks a packaged file by the kind of comment and reads its posts into a list, leaving out blank
 * lines.
 */
#include "presentation/feed/comments.h"

#include "engine/resources.h"
#include "state/game_manager.h"

#include <sstream>

namespace zv {
namespace {

std::string_view fileOf(CommentType type) {
    switch (type) {
    case CommentType::happy: return "text/comments_happy.txt";
    case CommentType::angry: return "text/comments_angry.txt";
    case CommentType::scared: return "text/comments_scared.txt";
    case CommentType::news: break;
    }
    // Looked up at the moment of the call, so airport and mode must be chosen by then. Both must
    // match: another airport in a fire mode has the ordinary news.
    const bool forestFire = GameManager::airport == Airport::Castlegar && isFireMode(GameManager::gameMode);
    return forestFire ? "text/comments_fire_news.txt" : "text/comments_news.txt";
}

} // namespace

std::vector<std::string> readComments(CommentType type) {
    std::istringstream file(resources().require(fileOf(type)));
    std::vector<std::string> comments;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            comments.push_back(line);
    if (comments.empty())
        throwMissing(fileOf(type));
    return comments;
}

} // namespace zv
