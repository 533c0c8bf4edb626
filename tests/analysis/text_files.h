/*
 * Reads a written file whole into one string and splits text into its lines for the tests' checks.
 */
#pragma once
// Reading back the files the analyses write.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TextFiles {

inline std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    // Binary mode keeps "\r\n" as written; an unopened file yields an empty string.
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    // A final newline adds no empty line, so "a\n" gives one line.
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
}

}  // namespace TextFiles
