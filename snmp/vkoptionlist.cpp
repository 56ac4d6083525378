#include "snmp/vkoptionlist.h"

#include "platform/asciitext.h"
#include "platform/radiogroup.h"
#include "platform/widgettext.h"

#include <charconv>

#include <QComboBox>

int CountOptionPairs(const OptionPair* pairs) {
    int n = 0;
    if (pairs != nullptr) {
        while (pairs[n].label != nullptr) {
            ++n;
        }
    }
    return n;
}

VkOptionList::VkOptionList(const OptionPair* pairs, int32_t kind, uint8_t caseFlag)
    : kind_(kind), caseFlag_(caseFlag) {
    Append(pairs);
}

void VkOptionList::Append(const OptionPair* pairs) {
    const int n = CountOptionPairs(pairs);
    entries_.reserve(entries_.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Entry e;
        if (kind_ == 1) {
            e.value = pairs[i].value;
        } else {
            e.textValue = pairs[i].textValue != nullptr ? pairs[i].textValue : "";
        }
        e.label = pairs[i].label;
        entries_.push_back(std::move(e));
    }
}

void VkOptionList::Clear() {
    entries_.clear();
}

// Whole match for kinds 1 and 2, prefix match for kind 3; without regard to case for case flag 0.
bool VkOptionList::Matches(std::string_view text, std::string_view entry) const {
    if (kind_ == 3) {
        if (text.size() < entry.size()) {
            return false;
        }
        text = text.substr(0, entry.size());
    }
    return caseFlag_ == 0 ? EqualsNoCase(text, entry) : text == entry;
}

int VkOptionList::FindByLabel(std::string_view text) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (Matches(text, entries_[i].label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int VkOptionList::FindByValue(std::string_view text) const {
    if (kind_ == 1) {
        if (text == "(NULL)" || text.empty()) {
            return -1;
        }
        int32_t number = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || end != last) {
            return -1;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].value == number) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (Matches(text, entries_[i].textValue)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string VkOptionList::ValueToLabel(std::string_view text) const {
    const int index = FindByValue(text);
    if (index < 0) {
        return std::string(text);
    }
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    if (kind_ == 3) {
        return e.label + std::string(text.substr(e.textValue.size()));
    }
    return e.label;
}

std::string VkOptionList::LabelToValue(std::string_view text) const {
    const int index = FindByLabel(text);
    if (index < 0) {
        return std::string(text);
    }
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    switch (kind_) {
    case 1:
        return std::to_string(e.value);
    case 3:
        return e.textValue + std::string(text.substr(e.label.size()));
    default:
        return e.textValue;
    }
}

void VkOptionList::FillComboBox(QComboBox* combo) const {
    combo->clear();
    for (const Entry& e : entries_) {
        combo->addItem(ToWidgetText(e.label));
    }
    combo->setCurrentIndex(-1);
}

void VkOptionList::SelectInComboBox(QComboBox* combo, std::string_view text) const {
    int index = FindByLabel(text);
    if (index < 0) {
        index = FindByValue(text);
    }
    if (index >= combo->count()) {
        index = -1;
    }
    // The placeholder first: a combo box without one selects its first item when it loses it.
    if (index >= 0 || text.empty()) {
        combo->setPlaceholderText(QString());
    } else if (text.front() == '(') {
        combo->setPlaceholderText(ToWidgetText(text)); // "(NULL)", "(NOTDONE)": as they read
    } else {
        combo->setPlaceholderText(QStringLiteral("(") + ToWidgetText(text) + QStringLiteral(")"));
    }
    combo->setCurrentIndex(index);
}

bool ShowsValueOutOfList(const QComboBox* combo) {
    return combo->currentIndex() < 0 && !combo->placeholderText().isEmpty();
}

void ClearComboSelection(QComboBox* combo) {
    combo->setPlaceholderText(QString());
    combo->setCurrentIndex(-1);
}

void VkOptionList::FillRadioGroup(RadioGroup* group) const {
    QStringList labels;
    for (const Entry& e : entries_) {
        labels.append(ToWidgetText(e.label));
    }
    group->SetItems(labels);
}

void VkOptionList::SelectInRadioGroup(RadioGroup* group, std::string_view text) const {
    int index = FindByLabel(text);
    if (index < 0) {
        index = FindByValue(text);
    }
    group->SetItemIndex(index < group->Count() ? index : -1);
}
