#pragma once

#include "framework/featureform.h"
#include "framework/validationlist.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>

// The user-defined byte dialogs of the packet content ACL: the offsets of a profile (reference point,
// offset and byte mask) and the data and mask of each offset of a rule. Each lists the whole offset
// table, is opened from its list dialog for the row selected there, whose index values it is given, and
// adds or deletes entries; an entry is never changed. Its ID fields show the row it was opened for and
// take no input.
struct PktCntOffsetSpec {
    FormSpec Form;
    const MibArray* Array = nullptr;
    // The ID fields first (the index of the row it was opened for), then the entry's fields.
    std::vector<Field> Fields;
    int IdCount = 1;
    int Status = -1;
    // The SNMP values an emptied editor's combo boxes show.
    std::map<int, int32_t> Defaults;
};

class TPktCntOffsetForm : public TFeatureForm {
    Q_OBJECT
public:
    TPktCntOffsetForm(QWidget* owner, const PktCntOffsetSpec& spec);

    FeatureRequest* OffsetRequest = nullptr;
    // The checks of Add, in order.
    std::vector<ValidationRule> Validation;

protected:
    // The IDs of the row the dialog was opened for, shown from now on.
    void SetIds(const std::vector<QString>& ids);
    // A check that fails when the edit is empty.
    ValidationRule Required(const char* edit, const char* message) const;
    // A check that fails when the edit holds three or more characters.
    ValidationRule AtMostTwo(const char* edit, const char* message) const;

private:
    void AddClick();
    void AfterModeChange(bool editMode);

    PktCntOffsetSpec spec_;
    std::vector<QString> ids_;
};

// The offsets of a packet content profile: an offset number, its reference point (l2, l3, l4), the
// offset from it and the byte mask.
class TPktCntOption3OffsetForm : public TPktCntOffsetForm {
    Q_OBJECT
public:
    explicit TPktCntOption3OffsetForm(QWidget* owner);

    void SetProfileId(const QString& profile);

private:
    // An offset number any listed entry has, or the reference, offset and mask of one.
    bool RefuseListedOffset();
};

// The data and mask of each offset of a packet content rule.
class TPktCntOption3OffsetRuleForm : public TPktCntOffsetForm {
    Q_OBJECT
public:
    explicit TPktCntOption3OffsetRuleForm(QWidget* owner);

    void SetRuleIds(const QString& profile, const QString& access);
};

// A dialog that edits a second table keyed by the row selected in its list dialog: made when its button
// is pressed, given the row's index values, shown modally over the list dialog and deleted when it closes.
template <typename Dialog>
void OpenDependentDialog(QWidget* listDialog, const QString& caption,
                         const std::function<void(Dialog&)>& give) {
    const std::unique_ptr<Dialog> dialog = std::make_unique<Dialog>(listDialog);
    dialog->setWindowTitle(caption);
    give(*dialog);
    dialog->exec();
}
