#pragma once

#include <string>
#include <string_view>
#include <vector>

// The seven message tables of the library. Each starts out with its built-in texts and can be
// replaced, line by line, from a plain text file at start-up.
class VkMessageTable {
public:
    explicit VkMessageTable(std::vector<std::string> builtIn);

    // Line n of the table in force. When a file replaced the table with fewer lines than n, the built-in
    // text of line n is used; a line beyond both is empty. Never reads past a table.
    const std::string& Line(int n) const;

    int Count() const { return static_cast<int>(lines_.size()); }
    bool IsFromFile() const { return fromFile_; }
    const std::vector<std::string>& BuiltIn() const { return builtIn_; }

    // Replaces the lines with those of a file (see LoadMessageFile); back to the built-in texts with
    // Reset.
    void Replace(std::vector<std::string> lines);
    void Reset();

private:
    std::vector<std::string> builtIn_;
    std::vector<std::string> lines_;
    bool fromFile_ = false;
};

extern VkMessageTable CommonMessages;
extern VkMessageTable SnmpErrorMessages;
extern VkMessageTable SnmpV3Messages;
extern VkMessageTable UsmMessages;
extern VkMessageTable SnmpClassMessages;
extern VkMessageTable LibraryMessages;
extern VkMessageTable StatusTemplates;

// Replaces the table with the messages of the file when it has any: every line that is not blank
// (after blanks and control characters are trimmed) becomes one message, unchanged but for its line
// end. Lines are read in pieces of at most 1,023 characters, each piece a line of its own. The file is
// read as the program's text files are (platform/textfile.h: a leading UTF-8 byte order mark is no part
// of the first line, UTF-16 with its mark reads as UTF-8). A missing, unreadable or all-blank file, or
// one that is no text, leaves the table as it was.
void LoadMessageFile(VkMessageTable& table, const std::string& path);

// The same, on text in memory (for tests and fuzzing).
void LoadMessageText(VkMessageTable& table, std::string_view text);

// The seven file names, relative to the working directory, in loading order, paired with their tables.
struct MessageFileEntry {
    VkMessageTable* table;
    const char* path;
};
const std::vector<MessageFileEntry>& MessageFiles();

// Maps an SNMP status (agent error status, or a status of the SNMP layer in its own numbering) to the
// library code and its message text. The SNMP layer's refusal by the agent's host (nothing listens at the
// agent's port) is the library's own -529, line 29 of LibraryMessages.
void MapSnmpError(int status, int& code, std::string& text);

// The message of a library code -500 - n (line n of LibraryMessages; 0 is "Ok!").
const std::string& LibraryMessage(int code);

// Raises the library's exception for one of its own codes (-501 .. -529): the message of the code and
// the code as help context.
[[noreturn]] void RaiseLibraryError(int code);

// Raises the exception of a line of CommonMessages, help context -line. The text is passed through
// `text` when the caller has filled its placeholders.
[[noreturn]] void RaiseCommonError(int line, const std::string& text);
[[noreturn]] void RaiseCommonError(int line);
