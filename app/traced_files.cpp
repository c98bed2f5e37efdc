/*
 * Passes file lookups, reads and writes to another lookup and traces how they came out, returning
 * its results unchanged. Misses go through notFound(), and both ways of writing end in written(),
 * which traces a success and adds a failure to failed_.
 */
#include "traced_files.h"

#include "platform/file_path.h"

namespace player {

std::string TracedFileLookup::fullPathForFilename(const std::string& name) const {
    std::string path = files_.fullPathForFilename(name);
    if (path.empty()) notFound(name);
    return path;
}

bool TracedFileLookup::isFileExist(const std::string& name) const {
    bool exists = files_.isFileExist(name);
    if (!exists) notFound(name);
    return exists;
}

std::optional<std::string> TracedFileLookup::readFile(const std::string& name) const {
    std::optional<std::string> bytes = files_.readFile(name);
    // An empty file still holds a value, so it is traced as a read of 0 bytes and not as missing.
    if (!bytes) {
        // The log line of the lookup beneath says why a file that is there was not read.
        if (files_.isFileExist(name)) {
            trace_.event("unreadable").text("file", name);
        } else {
            notFound(name);
        }
    } else {
        trace_.event("read").text("file", name).number("bytes", static_cast<double>(bytes->size()));
    }
    return bytes;
}

void TracedFileLookup::notFound(const std::string& name) const { trace_.event("not-found").text("file", name); }

// Relative paths are taken from the writable folder; absolute ones stay as they are.
std::string TracedFileLookup::fullPathOf(const std::string& path) const {
    return tide::isAbsolutePath(path) ? path : tide::joinPath(files_.writablePath(), path);
}

void TracedFileLookup::written(const std::string& path, const std::string& bytes, bool done) {
    // A failed write is recorded under its full path and leaves no event here.
    if (!done) return failed_.add(fullPathOf(path));
    trace_.event("saved").text("file", path).text("path", fullPathOf(path))
        .number("bytes", static_cast<double>(bytes.size()));
}

bool TracedFileLookup::writeFileAtomically(const std::string& path, const std::string& bytes) {
    bool done = files_.writeFileAtomically(path, bytes);
    written(path, bytes, done);
    return done;
}

tide::FreeName TracedFileLookup::writeFileUnderFreeName(const std::string& path, const std::string& bytes) {
    tide::FreeName outcome = files_.writeFileUnderFreeName(path, bytes);
    // A taken name counts as neither saved nor failed, so it leaves no mark. Claimed is a success,
    // and whatever else comes back is recorded as a failure.
    if (outcome != tide::FreeName::Taken) written(path, bytes, outcome == tide::FreeName::Claimed);
    return outcome;
}

}  // namespace player
