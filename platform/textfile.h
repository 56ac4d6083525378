#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text files the program reads (a device file, the registry file, a message file) as editors save
// them:
// - UTF-8: the bytes as they are, without a leading UTF-8 byte order mark (editors on Windows put one at
//   the start of a file; it would otherwise be read as part of the first line). Only one mark, at the
//   very start, is dropped; every other byte, line ends included, stays as it is.
// - UTF-16 with its byte order mark (little- or big-endian, as Windows editors save "Unicode"): the text
//   as UTF-8, so that a file reads the same whichever of the two it was saved in; a character beyond
//   ASCII becomes its UTF-8 bytes.
// Bytes that are no such text are never guessed at: a file that holds NUL bytes (UTF-16 without a byte
// order mark, UTF-32, a binary file), that holds bytes that are no UTF-8 (a legacy encoding such as
// Latin-1, whose "é" would otherwise turn into a name that reads like another yet differs from it), or
// that starts with a UTF-16 mark but is no UTF-16 text is refused: the reason says what was found, and
// the likely cause only as a possibility.

// How a text file is encoded: what a program that adds to it must write.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct TextFileContent {
    // The text (see above).
    std::string Text;
    TextEncoding Encoding = TextEncoding::Utf8;
    // Why the bytes are no text the program reads ("it holds 1 NUL byte (on line 3)"); empty when they
    // are.
    std::string NotText;
};

// The content of a file's bytes.
TextFileContent DecodeTextFile(std::string_view bytes);

// The content of the file; nothing when it cannot be read. A file that is no text raises the
// application exception NotTextMessage. Backslash paths are accepted (NativePath).
std::optional<TextFileContent> ReadTextFileContent(const std::string& path);

// The text of the file (ReadTextFileContent's Text).
std::optional<std::string> ReadTextFile(const std::string& path);

// "The file /home/me/conf/10.90.90.90.cfg is not UTF-8 text: <why>. Save it as UTF-8." The file is named
// by its absolute path.
std::string NotTextMessage(const std::string& path, std::string_view why);

// The bytes that add a UTF-8 text to a file of the encoding (no byte order mark: the file has its own).
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

// The text without one leading UTF-8 byte order mark (EF BB BF).
std::string_view WithoutByteOrderMark(std::string_view text);
