#include "platform/textfile.h"

#include "platform/appexception.h"
#include "platform/paths.h"

#include <algorithm>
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

constexpr const char* kNoUtf16 = "it starts with the byte order mark of UTF-16 but holds no UTF-16 text";

// The line (from 1) on which the byte at `offset` stands.
std::size_t LineOf(std::string_view text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// What the NUL bytes of a text are: how many, and where the first stands. Text holds none; a file in
// which they make a quarter or more of the bytes is most likely UTF-16 (or UTF-32) without its byte
// order mark, whose every character of ASCII holds one, and that is said as a possibility.
std::string NulBytesFound(std::string_view text) {
    const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
    const std::size_t line = LineOf(text, text.find('\0'));
    std::string found = "it holds " + std::to_string(count) +
                        (count == 1 ? " NUL byte (on line " : " NUL bytes (the first on line ") +
                        std::to_string(line) + ")";
    if (count * 4 >= text.size()) {
        found += "; it may have been saved as UTF-16 without a byte order mark";
    }
    return found;
}

// The lead bytes of UTF-8 sequences of two to four bytes: the lead's mark (under `mask`), the sequence's
// length, and the least code point of that length (a smaller one would be an overlong form).
struct Utf8Lead {
    unsigned char mask;
    unsigned char mark;
    std::size_t length;
    uint32_t least;
};
constexpr Utf8Lead kUtf8Leads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The length of the UTF-8 sequence at the start of `text`; 0 when it is none (a byte that cannot start
// one, a sequence cut short, an overlong form, a surrogate or a code point beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (byte(0) < 0x80) {
        return 1;
    }
    const auto* lead = std::ranges::find_if(
        kUtf8Leads, [&](const Utf8Lead& candidate) { return (byte(0) & candidate.mask) == candidate.mark; });
    if (lead == std::ranges::end(kUtf8Leads) || text.size() < lead->length) {
        return 0;
    }
    uint32_t code = byte(0) & static_cast<unsigned char>(~lead->mask);
    for (std::size_t k = 1; k < lead->length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(k) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lead->least || surrogate || code > 0x10FFFF ? 0 : lead->length;
}

// The offset of the first byte that is not part of valid UTF-8; npos when every byte is.
std::size_t FirstNonUtf8Byte(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size()) {
        const std::size_t length = Utf8SequenceLength(text.substr(k));
        if (length == 0) {
            return k;
        }
        k += length;
    }
    return std::string_view::npos;
}

// What a byte that is no UTF-8 is: its value and line, and the likely cause as a possibility.
std::string NonUtf8ByteFound(std::string_view text, std::size_t offset) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(text[offset]);
    const std::string value{kDigits[byte >> 4], kDigits[byte & 0x0F]};
    return "it holds a byte that is no UTF-8 (hexadecimal " + value + " on line " +
           std::to_string(LineOf(text, offset)) +
           "); it may have been saved in a legacy encoding such as Latin-1 or Windows-1252";
}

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
        content.NotText = content.Encoding == TextEncoding::Utf8 ? NulBytesFound(content.Text) : kNoUtf16;
        content.Text.clear();
    } else if (const std::size_t bad = FirstNonUtf8Byte(content.Text); bad != std::string::npos) {
        // Text decoded from UTF-16 is valid UTF-8 by construction.
        content.NotText = NonUtf8ByteFound(content.Text, bad);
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
