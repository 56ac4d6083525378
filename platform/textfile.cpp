#include "platform/textfile.h"

#include "platform/appexception.h"
#include "platform/paths.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

constexpr const char* kNulBytes =
    "it holds NUL bytes, as a file saved as UTF-16 without a byte order mark does";
constexpr const char* kNoUtf16 = "it starts with the byte order mark of UTF-16 but holds no UTF-16 text";

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The UTF-8 text of UTF-16 code units (after the mark); nothing for an odd byte count or a surrogate
// without its partner.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto unitAt = [&](std::size_t k) {
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        return static_cast<uint32_t>(littleEndian ? (second << 8) | first : (first << 8) | second);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
        const uint32_t unit = unitAt(k);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return std::nullopt;
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            AppendUtf8(out, unit);
            continue;
        }
        if (k + 2 >= bytes.size()) {
            return std::nullopt;
        }
        const uint32_t low = unitAt(k + 2);
        if (low < 0xDC00 || low > 0xDFFF) {
            return std::nullopt;
        }
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        k += 2;
    }
    return out;
}

// The UTF-16 code units of a UTF-8 text, as bytes.
std::string Utf8ToUtf16(std::string_view utf8, bool littleEndian) {
    QStringEncoder encoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QByteArray bytes =
        encoder.encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    return text;
}

TextFileContent DecodeTextFile(std::string_view bytes) {
    TextFileContent content;
    const bool little = bytes.starts_with(kUtf16LittleEndianMark);
    if (little || bytes.starts_with(kUtf16BigEndianMark)) {
        content.Encoding = little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
        std::optional<std::string> text = Utf16ToUtf8(bytes.substr(2), little);
        if (!text) {
            content.NotText = kNoUtf16;
            return content;
        }
        content.Text = std::move(*text);
    } else {
        content.Text = std::string(WithoutByteOrderMark(bytes));
    }
    if (content.Text.find('\0') != std::string::npos) {
        // UTF-32 with a mark reads as UTF-16 whose characters are NULs.
        content.NotText = content.Encoding == TextEncoding::Utf8 ? kNulBytes : kNoUtf16;
        content.Text.clear();
    }
    return content;
}

std::string NotTextMessage(const std::string& path, std::string_view why) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), ec);
    return "The file " + (ec ? NativePath(path) : absolute.string()) +
           " is not UTF-8 text: " + std::string(why) + ". Save it as UTF-8.";
}

std::optional<TextFileContent> ReadTextFileContent(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TextFileContent content = DecodeTextFile(bytes);
    if (!content.NotText.empty()) {
        throw AppException(NotTextMessage(path, content.NotText));
    }
    return content;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::optional<TextFileContent> content = ReadTextFileContent(path);
    if (!content) {
        return std::nullopt;
    }
    return std::move(content->Text);
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
        return Utf8ToUtf16(utf8, true);
    case TextEncoding::Utf16BigEndian:
        return Utf8ToUtf16(utf8, false);
    case TextEncoding::Utf8:
        break;
    }
    return std::string(utf8);
}
