#pragma once

#include <string>

#include <QString>

class QComboBox;
class TEditsPanel;

// Takes an option out of an editor row's drop-down list for the life of the guard and puts it back at
// its place afterwards, whatever way the scope is left; a row left without options is hidden meanwhile.
// A row that is no drop-down list, or a value it does not offer, is left alone.
class OptionOutOfCombo {
public:
    OptionOutOfCombo(TEditsPanel& editor, int row, const std::string& value);
    ~OptionOutOfCombo();
    OptionOutOfCombo(const OptionOutOfCombo&) = delete;
    OptionOutOfCombo& operator=(const OptionOutOfCombo&) = delete;

private:
    TEditsPanel& editor_;
    int row_ = -1;
    QComboBox* combo_ = nullptr;
    QString text_;
    int position_ = -1;
};
