#include "platform/textfile.h"

#include "platform/paths.h"

#include <fstream>
#include <iterator>

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    text.erase(0, text.size() - WithoutByteOrderMark(text).size());
    return text;
}
