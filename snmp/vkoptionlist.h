#pragma once

#include "snmp/mibvardef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class RadioGroup;

// The named values of one enumerated variable: turns the value an agent sends into the word a user
// sees and back. Kind 1: 32-bit integer values; kind 2: text values, matched whole; kind 3: text
// prefixes, matched at the start of a text. Case flag 0 matches texts without regard to letter case.
class VkOptionList {
public:
    struct Entry {
        int32_t value = 0;     // kind 1
        std::string textValue; // kinds 2 and 3
        std::string label;
    };

    VkOptionList(const OptionPair* pairs, int32_t kind, uint8_t caseFlag);
    VkOptionList(const VkOptionList&) = delete;
    VkOptionList& operator=(const VkOptionList&) = delete;

    void Append(const OptionPair* pairs);
    void Clear();

    int32_t Kind() const { return kind_; }
    uint8_t CaseFlag() const { return caseFlag_; }
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // The entry at index; an index outside 0 .. Count() - 1 raises std::out_of_range.
    const Entry& Item(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

    int FindByLabel(std::string_view text) const;
    int FindByValue(std::string_view text) const;
    std::string ValueToLabel(std::string_view text) const;
    std::string LabelToValue(std::string_view text) const;

    void FillComboBox(QComboBox* combo) const;
    // Selects the item of a label (or of a value). A value the list does not name (a state of a newer
    // firmware, "7") leaves the combo box without a selection, showing the value itself in brackets,
    // "(7)" (a placeholder text such as "(NULL)" as it reads).
    void SelectInComboBox(QComboBox* combo, std::string_view text) const;
    void FillRadioGroup(RadioGroup* group) const;
    void SelectInRadioGroup(RadioGroup* group, std::string_view text) const;

private:
    bool Matches(std::string_view text, std::string_view entry) const;

    int32_t kind_ = 1;
    uint8_t caseFlag_ = 0;
    std::vector<Entry> entries_;
};

// Number of pairs before the end pair; 0 for a null array.
int CountOptionPairs(const OptionPair* pairs);

// Whether the combo box shows a value its list does not name (SelectInComboBox): no item chosen, so a
// write leaves the variable out until the user picks one.
bool ShowsValueOutOfList(const QComboBox* combo);
// No item selected and no value shown: an emptied combo box.
void ClearComboSelection(QComboBox* combo);
