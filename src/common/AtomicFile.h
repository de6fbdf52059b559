#pragma once
#include <string>

namespace zentrova {

// Replaces the whole content of `path`. The text goes to a temporary file
// of a name no other file has, created exclusively in the same folder
// (never through an existing name, so a planted link is never followed),
// flushed to the disk and then renamed over the old file: a reader sees
// the old content or the new, never an empty or half-written file, and
// several programs saving at once do not share a temporary file.
// A `path` that is a symbolic link is written through: the file it names
// gets the new content and the link stays. A link that leads nowhere or in
// a loop, or a target that is not a regular file, is refused; so is a file
// that nobody may write (read-only for everyone), whoever runs the program.
// Returns why it failed, in plain words ("the disk is full"), or an empty
// text when the file was replaced.
std::string ReplaceFile(const std::string& path, const std::string& content);

// The same, true when the file was replaced.
inline bool ReplaceFileAtomically(const std::string& path, const std::string& content)
{
    return ReplaceFile(path, content).empty();
}

// True when `path` is a regular file the program could rewrite and holds
// exactly `content`: saving it again would change nothing, so a caller can
// leave it alone and not wait for the disk.
bool FileHoldsAlready(const std::string& path, const std::string& content);

} // namespace zentrova
