/*
 * Wraps std::filesystem and stdio with error codes so no call throws; failures come back as false,
 * -1 or an empty list. List filters a folder's entries through WildcardMatch and sorts the names.
 * Delete, Size and ReadAll first check Exists, so each acts only on ordinary files.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Files {

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    // Iterative match with one backtrack point for the last '*'.
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // After a mismatch the last '*' takes one more name character and matching resumes
            // just past it; e.g. "a*c" against "abc": 'c' fails on 'b', the star takes 'b', then
            // 'c' matches 'c'.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> List(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Dot-files are skipped; the empty check guards the index.
        if (name.empty() || name[0] == '.') continue;
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        if (WildcardMatch(pattern, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Delete(const std::string& path) {
    if (!Exists(path)) return false;
    std::error_code ec;
    return fs::remove(path, ec);
}

long long Size(const std::string& path) {
    if (!Exists(path)) return -1;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit) {
    const long long size = Size(path);
    // A missing or over-limit file is rejected before it is opened.
    if (size < 0 || static_cast<unsigned long long>(size) > limit) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // An empty file skips fread, and out becomes empty with true returned.
    const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    // A file that grew while we read is cut at the size we saw.
    const bool ok = got == bytes.size() && !std::ferror(f);
    std::fclose(f);
    if (!ok) return false;
    out = std::move(bytes);
    return true;
}

} // namespace Files
