/// What is posted in the passenger feed. The texts are packaged files, one post a line.
#pragma once

#include <string>
#include <vector>

namespace zv {

enum class CommentType { happy, angry, scared, news };

/// The news is of the forest fire if the chosen shift has one. Throws `MissingObject` rather than give an
/// empty list.
std::vector<std::string> readComments(CommentType type);

} // namespace zv
